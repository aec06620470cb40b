# The few kinds of target that the project is made of.

include(GoogleTest)

function(apply_project_rules target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
                                             -Wno-missing-field-initializers -Werror)
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# add_layer(NAME SOURCES ... [LAYOUTS ...] [USES ...] [URI uri]): a library, with its QML compiled in.
# The layouts are found at qrc:/ followed by the folder's path below src/.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "SOURCES;LAYOUTS;USES")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES})
    apply_project_rules(${name})
    if(NOT arg_LAYOUTS)
        return()
    endif()

    if(NOT arg_URI)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
        string(REPLACE "/" "." arg_URI ${folder})
    endif()
    set_target_properties(${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${name} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX / QML_FILES ${arg_LAYOUTS}
                      NO_PLUGIN NO_GENERATE_QMLTYPES NO_LINT NO_IMPORT_SCAN)
endfunction()

# add_feature(SOURCES ... LAYOUTS ... [USES ...]): the folder of one feature under src/screens/.
function(add_feature)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "SOURCES;LAYOUTS;USES")
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    add_layer(screens_${folder} SOURCES ${arg_SOURCES} LAYOUTS ${arg_LAYOUTS} USES app ${arg_USES})
    target_link_libraries(screens PUBLIC screens_${folder})
endfunction()

# add_program(NAME SOURCES ... USES ...): an executable at the top of the build folder.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    apply_project_rules(${name})
endfunction()

# add_suite(NAME FILE ...): the test program build/tests/NAME_tests.
function(add_suite name)
    add_executable(${name}_tests ${ARGN})
    target_link_libraries(${name}_tests PRIVATE testmain)
    apply_project_rules(${name}_tests)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
