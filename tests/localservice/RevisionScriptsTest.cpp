/*
 * Runs the revision and mind map scripts against a TestService and checks their replies, their
 * counts and the pictures kept. Scripts are called through service.status with variables that
 * with() completes, while pictures travel as HTTP requests: a POST to save_img.php stores one and
 * a GET of its file name reads it back. An upload under an unregistered name is refused, so the
 * picture tests first call savedpicture2.php and build the file name from its reply.
 */
#include "support/Printers.h"
#include "support/TestService.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

namespace {

struct RevisionScriptsTest : testing::Test {
    static Variables with(Variables more)
    {
        // Insertion leaves a key that is already there alone, so a test's own userid or classname
        // wins over these defaults.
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

    // GoogleTest builds a new fixture for each test, so every test starts with a TestService of
    // its own.
    TestService service;
};

TEST_F(RevisionScriptsTest, AnotherCentreSharesOnlyTheGlobalScopeAndMapsOnlyTheirYear)
{
    service.sql(
        "INSERT INTO accounts (id, role, centre, name, password) VALUES (9000, 'teacher', 'FAR', 'T', '1')");
    service.sql(
        "INSERT INTO teaching_groups (teacher, subject, class, year) VALUES (9000, 'MATHS', '10A', '10')");
    // Both years are sent, though the new teacher's one group is in year 10. The counts further
    // down are asked for teacher 1, whose id with() supplies.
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

/// A picture as the app sends it.
std::string jpeg(QImage picture, bool isProgressive = false)
{
    QBuffer buffer;
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(100);
    writer.setProgressiveScanWrite(isProgressive);
    EXPECT_TRUE(writer.write(picture));
    return buffer.data().toStdString();
}

QImage board(QSize size = {430, 666})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // picture is returned.
    QPainter(&picture).drawLine(20, 600, 420, 600);
    return picture;
}

TEST_F(RevisionScriptsTest, KeepsOnePictureForEachRegisteredName)
{
    const std::string name =
        service.status("savedpicture2.php", with({{"titletext", "T"}, {"yeargroup", "10"}})) + ".jpeg";
    EXPECT_EQ(picture(name).httpStatus, 404);
    EXPECT_EQ(upload("unknown.jpeg", jpeg(board())), "success=false");

    // Grey, so that its bytes differ from the first picture's: the comparison below then shows
    // that the second upload replaced the first.
    const std::string second = jpeg(board().convertToFormat(QImage::Format_Grayscale8));
    EXPECT_EQ(upload(name, jpeg(board())), "success=true");
    EXPECT_EQ(upload(name, second), "success=true");
    EXPECT_EQ(picture(name).contentType, "image/jpeg");
    EXPECT_EQ(picture(name).body, second);

    // Number 6 is the map registered above. The same call is refused in the last test, where no
    // map has been added.
    service.status("mindmapdeletea.php", with({{"mindmapnumber", "6"}}));
    EXPECT_EQ(picture(name).httpStatus, 404);
}

TEST_F(RevisionScriptsTest, StoresOnlyWhatIsAWholeJpegPicture)
{
    const std::string name =
        service.status("savedpicture2.php", with({{"titletext", "T"}, {"yeargroup", "10"}})) + ".jpeg";
    for (const auto& stored : service.sql("SELECT jpeg FROM mind_map_pictures"))
        EXPECT_EQ(upload(name, stored.at(0)), "success=true") << "a picture of the sample school";
    const std::string progressive = jpeg(board(), true);
    EXPECT_EQ(upload(name, progressive), "success=true");

    // This local hides the fixture's picture(), which is why the last check has to go through
    // this->.
    const std::string picture = jpeg(board());
    // A marker in the middle of the coded data.
    const std::string damaged = std::string(picture).replace(picture.size() / 2, 2, "\xff\xd0");
    QBuffer png;
    board().save(&png, "PNG");
    // Each row is refused on its own account. The damaged picture keeps its length and both its
    // ends, since two bytes replace two, so checking the size or the first and last bytes would
    // not find it. The progressive picture stored just before must outlast them all.
    const std::pair<const char*, std::string> refused[] = {
        {"nothing", ""},
        {"its first bytes alone", "\xff\xd8\xff\xe0 a picture"},
        {"a page", "<html><script>alert(1)</script></html>"},
        {"another kind of picture", png.data().toStdString()},
        {"a picture cut short", picture.substr(0, picture.size() - 100)},
        {"a picture with more after it", picture + "<html>"},
        {"a damaged picture", damaged},
        {"a picture wider than any board", jpeg(board({2049, 16}))},
    };
    for (const auto& [what, bytes] : refused)
        EXPECT_EQ(upload(name, bytes), "success=false") << what;
    EXPECT_TRUE(this->picture(name).body == progressive) << "each refusal kept the picture before it";
}

TEST_F(RevisionScriptsTest, RefusesWhatIsMalformedOrNotTheTeachersOwn)
{
    // Each row holds only what differs from the defaults of with(): the empty one therefore asks
    // for a total with no yeargroup, and the one with 10B replaces the default class.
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
