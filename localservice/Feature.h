#pragma once

#include "localservice/Call.h"
#include "localservice/Reply.h"

namespace school {

enum class Method { post, get };

struct Script {
    /// The path under the base address. "*.jpeg" stands for every path with that ending.
    std::string_view path;
    Reply (*answer)(Call&);
    Method method = Method::post;
    /// The app asks again as soon as it is answered.
    bool isPolled = false;
};

/// Something that a student's own device would do. Its options arrive as the call's variables.
struct StudentCommand {
    std::string_view name;
    std::string_view exampleOptions;
    void (*run)(Call&);
};

/// What one feature of the app needs of the service.
struct Feature {
    std::vector<Script> scripts;
    std::vector<StudentCommand> studentCommands;
    /// Adds the feature's share to the sample school, after those of the features before it.
    void (*addSample)(Database&) = nullptr;
};

const std::vector<Feature>& allFeatures();

} // namespace school
