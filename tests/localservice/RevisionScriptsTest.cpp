#include "support/Printers.h"
#include "support/TestService.h"

namespace {

struct RevisionScriptsTest : testing::Test {
    static Variables with(Variables more)
    {
        more.insert({{"userid", "1"}, {"subject", "MATHS"}, {"classname", "10A"}});
        return more;
    }

    std::string upload(const std::string& name, const std::string& bytes)
    {
        const school::HttpRequest request{school::Method::post, "save_img.php", "name=" + name, bytes, true};
        return service.school().answer(request).body;
    }
    school::Reply picture(const std::string& name)
    {
        return service.school().answer({school::Method::get, name});
    }

    TestService service;
};

TEST_F(RevisionScriptsTest, AnotherCentreSharesOnlyTheGlobalScopeAndMapsOnlyTheirYear)
{
    service.sql(
        "INSERT INTO accounts (id, role, centre, name, password) VALUES (9000, 'teacher', 'FAR', 'T', '1')");
    service.sql(
        "INSERT INTO teaching_groups (teacher, subject, class, year) VALUES (9000, 'MATHS', '10A', '10')");
    for (const char* year : {"10", "11"}) {
        const Variables added = with({{"userid", "9000"},
                                      {"yeargroup", year},
                                      {"titletext", "T"},
                                      {"revisionqu", ""},
                                      {"revisionans", ""}});
        service.status("savedpicture2.php", added);
        service.status("revisionadd3.php", added);
    }

    for (const auto& [choice, count] : {std::pair("1", "7"), {"2", "9"}, {"3", "12"}})
        EXPECT_EQ(service.status("revisioncount3.php", with({{"cardchoice", choice}})), count);
    EXPECT_EQ(service.status("mindmaptotala.php", with({})), "5");
    EXPECT_EQ(service.status("mindmaptotal3.php", with({{"yeargroup", "STAFF"}})), "6");
    EXPECT_EQ(service.status("mindmaptotal3b.php", with({{"yeargroup", "10"}})), "8");
}

TEST_F(RevisionScriptsTest, KeepsOnePictureForEachRegisteredName)
{
    const std::string name =
        service.status("savedpicture2.php", with({{"titletext", "T"}, {"yeargroup", "10"}})) + ".jpeg";
    EXPECT_EQ(picture(name).httpStatus, 404);
    EXPECT_EQ(upload("unknown.jpeg", "x"), "success=false");

    const std::string bytes("a\0b", 3);
    upload(name, "first");
    upload(name, bytes);
    EXPECT_EQ(picture(name).body, bytes);

    service.status("mindmapdeletea.php", with({{"mindmapnumber", "6"}}));
    EXPECT_EQ(picture(name).httpStatus, 404);
}

TEST_F(RevisionScriptsTest, RefusesWhatIsMalformedOrNotTheTeachersOwn)
{
    const std::pair<const char*, Variables> calls[] = {
        {"revisionadd3.php", {{"yeargroup", "10"}, {"revisionqu", "a,b"}, {"revisionans", ""}}},
        {"revisionedit2.php", {{"revisionedit", "8"}, {"revisionqu", ""}, {"revisionans", ""}}},
        {"revisiondelete3.php", {{"delnumber", "0"}}},
        {"revisiondelete3.php", {{"delnumber", "1"}, {"classname", "10B"}}},
        {"revisioncount3.php", {{"cardchoice", "4"}}},
        {"mindmapdeletea.php", {{"mindmapnumber", "6"}}},
        {"mindmaptotal3.php", {}},
        {"mindmapreport.php", {{"revisionqu", "unknown"}}},
    };
    for (const auto& [script, variables] : calls)
        EXPECT_EQ(service.status(script, with(variables)), "false") << script;
}

} // namespace
