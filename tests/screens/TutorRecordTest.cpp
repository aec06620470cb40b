#include "screens/profile/TutorRecord.h"
#include "ProfileTest.h"

namespace {

struct TutorRecordTest : ProfileTest {
    const QString save = "tutorrecord.savesubjectprofile.saveprofile";
};

TEST_F(TutorRecordTest, NoCommaShiftsTheSavedRecord)
{
    service.sql("UPDATE tutor_records SET ambition = 'VET@@@@@@@@@@ OR PILOT' WHERE student = ?", {student});
    openTutorRecord();
    EXPECT_EQ(service.last("retrievetutorrecorde.php"),
              (Variables{{"userid", student}, {"classname", "10T"}}));
    const QString password = text("tutorrecord.userpassword");
    EXPECT_EQ(password.toStdString(),
              service.sql("SELECT password FROM accounts WHERE id = ?", {student})[0][0]);

    app.type("tutorrecord.attendance", "96,5%");
    for (int number = 1; number <= 5; ++number)
        app.type(numbered("tutorrecord.sanction", number), numbered("1,", number));
    tap(save);
    EXPECT_FALSE(app.isBlocked());
    EXPECT_EQ(
        service.sql("SELECT * FROM tutor_records WHERE student = ?", {student})[0],
        (school::Database::Row{student, "11", "12", "13", "14", "15", "965%", "VET@@@@@@@@@@ OR PILOT"}));

    tap("crashed");
    EXPECT_EQ(text("tutorrecord.attendance"), "965%");
    EXPECT_EQ(text("tutorrecord.sanction4"), "14");
    EXPECT_EQ(text("tutorrecord.ambitions"), "VET, OR PILOT");
    app.type("tutorrecord.ambitions", "Be A DR. 2");
    EXPECT_EQ(text("tutorrecord.ambitions"), "B A DR. ");
}

TEST_F(TutorRecordTest, TheFeedSwingsOnOneLineBetweenItsEnds)
{
    service.sql("DELETE FROM feed_notices");
    service.sql(R"(INSERT INTO feed_notices (centre, class, dated, notice) VALUES
        ('DEMO', '10T', '', 'Bring planners@@@@@@@@@@' || char(10) || 'pens and PE kit'), ('DEMO', '10T', '', 'Sports day is on Friday'),
        ('DEMO', '9T', '', 'Another class'), ('HILL', '10T', '', 'Another school'))");
    openTutorRecord();
    const auto feed = [&] { return app.get("tutorrecord.housefeed"); };
    EXPECT_EQ(feed().text, "Sports day is on Friday  •  Bring planners, pens and PE kit");

    // The slide in has used up the first pause.
    const Duration leg = feedLegDuration(feed().width);
    for (const double end : {330 - feed().width, 10.0, 330 - feed().width}) {
        app.advance(leg - 100ms);
        EXPECT_NE(feed().x, end);
        app.advance(100ms);
        EXPECT_EQ(feed().x, end);
        app.advance(1s);
        EXPECT_EQ(feed().x, end);
    }
}

TEST(HouseFeed, AWiderTextSwingsForLonger)
{
    const std::pair<double, Duration> legs[] = {{0, 3s},     {199.9, 3s}, {200, 5s},  {2199, 23s},
                                                {2200, 25s}, {2499, 25s}, {2500, 30s}};
    for (const auto& [width, duration] : legs)
        EXPECT_EQ(feedLegDuration(width), duration) << width;
}

TEST_F(TutorRecordTest, ItsTargetsAreThoseOfTheSubjectTutor)
{
    openTutorRecord();
    state().subjectfocus = "TUTORIAL";
    tap("tutorrecord.tutortarget");
    EXPECT_EQ(text("targets.targetsubjectname"), "TUTOR");
    EXPECT_EQ(service.last("targetspeedy.php").at("subject"), "TUTOR");
    EXPECT_EQ(entranceAfter("backbutton2.back2", "tutorrecord"), -800);
    EXPECT_EQ(entranceAfter("logout.logoutbutton", "progresstrackerhome"), -800);
    EXPECT_EQ(entranceAfter("progresstrackerhome.student2.highlightstudent", "tutorrecord"), 800);

    app.press("tutorrecord.tutoroverview");
    EXPECT_TRUE(state().teacherbackvalue.isSet());
    app.advance(500ms);
    EXPECT_NEAR(app.get("tutorrecord").x, -400, 0.01);
}

TEST_F(TutorRecordTest, ShieldsShowOnlyThisTuteesCountsAboveZero)
{
    openTutorRecord();
    EXPECT_EQ(entranceAfter("tutorrecord.tutorshield", "rewards"), 794.4);
    EXPECT_EQ(app.get("rewards").x, -3.6);
    EXPECT_EQ(text("rewards.targetcount"), "10");
    EXPECT_EQ(text("rewards.triumphcount"), "6");
    EXPECT_EQ(entranceAfter("shieldback", "tutorrecord"), -800);

    service.answerList("rewardcollection.php", {"3", "", "2", "x", "5", "1", "0", "4"});
    tap("tutorrecord.tutorshield");
    EXPECT_EQ(text("rewards.current"), "ADAMSK: 15 points");
    for (int shield = 1; const int expected : {2, 1, 4, 1, 6, 7, 1, 9, 1})
        EXPECT_EQ(picture(numbered("rewards.shield", shield++)), expected);
    EXPECT_EQ(text("rewards.timetablecount"), "50");
    EXPECT_EQ(text("rewards.homeworkcount"), "");
    EXPECT_FALSE(inView("rewards.homeworkcount"));
    EXPECT_EQ(text("rewards.subjectrecordcount"), "x");
    EXPECT_FALSE(inView("rewards.subjectrecordcount"));
    EXPECT_TRUE(inView("rewards.revisioncardcount"));

    service.answerList("rewardcollection.php", QStringList(9, "1000000000"));
    tap("crashed");
    EXPECT_EQ(text("rewards.current"), "ADAMSK: 9000000000 points");
}

TEST_F(TutorRecordTest, ACountShowsAsReceivedWhileThePointsReadItAsAWholeNumber)
{
    const QStringList counts{"1", "2000000001", "007", " 4", "98765432109876543210", "1e3", "-2", "0", "9x"};
    service.answerList("rewardcollection.php", counts);
    openTutorRecord();
    tap("tutorrecord.tutorshield");
    EXPECT_EQ(text("rewards.current"), "ADAMSK: 2000000020 points");

    const char* const fields[] = {"homeworkcount",     "tutorrecordcount", "subjectrecordcount",
                                  "revisioncardcount", "targetcount",      "websitecount",
                                  "triumphcount",      "datecount"};
    for (int slot = 1; const char* field : fields) {
        const QString path = QString("rewards.") + field;
        EXPECT_EQ(text(path), counts[slot]) << field;
        EXPECT_EQ(inView(path), slot != 6 && slot != 7) << field;
        ++slot;
    }
}

} // namespace
