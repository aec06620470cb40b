/*
 * Drives the student record screen, its grade graph and its grade help against a service whose
 * replies the tests choose. A reply has to be set before the record is opened or recovered,
 * because that is when it is fetched; boxes() then reads back the fields of the year in view.
 * Saves are judged by the variables that reached the service, and the cache by how often the
 * record was fetched. Moves between screens are also checked by their entrance offset, 800 for a
 * change of year and -800 for a way back.
 */
#include "ProfileTest.h"

namespace {

struct StudentRecordTest : ProfileTest {
    /// Answers with these grades from year 7's first term on, and no others.
    void answerRecord(QStringList grades, const QString& year, const QString& ks2)
    {
        // Seven years of eight boxes make 56 grades, so a shorter list is filled up with empty
        // ones. The password, the year and the KS2 level have to follow at places 56, 57 and 58.
        grades.resize(56);
        service.answerList("retrieverecordf.php", grades << "SECRET" << year << ks2);
    }

    // The boxes come in the order of a year's eight grades in the reply, so the box at place n,
    // counted from 0, shows grade (year - 7) * 8 + n. target2 is the exception: it shows the KS2
    // level, which the years share.
    QStringList boxes()
    {
        QStringList texts;
        for (const QString box : {"aut1", "aut2", "spr1", "spr2", "sum1", "sum2", "target1", "target2"})
            texts += text("record." + box);
        return texts;
    }

    const QString save = "record.savesubjectprofile.saveprofile";
};

TEST_F(StudentRecordTest, OpensOnTheCurrentYearAndDropsUnsavedTypingOnAChange)
{
    QStringList positions;
    while (positions.size() < 56)
        positions += QString::number(positions.size());
    answerRecord(positions, "9", "0");
    openRecord();
    EXPECT_EQ(service.last("retrieverecordf.php"), (Variables{{"userid", student}, {"subject", "MATHS"}}));
    // Year 9 starts at (9 - 7) * 8 = 16. The blank at the end is target2, which shows a KS2 level
    // of "0" as nothing and does not show grade 23.
    EXPECT_EQ(boxes().join(' '), "16 17 18 19 20 21 22 ");
    EXPECT_EQ(text("record.userpassword"), "SECRET");
    EXPECT_EQ(picture("record.yearselected3.graphyearselect"), 2);

    // A press on the year already in view starts no change, so the screen is not blocked and
    // typing can go on at once.
    app.press("record.yearselected3");
    EXPECT_FALSE(app.isBlocked());
    app.type("record.aut1", "A");
    EXPECT_EQ(entranceAfter("record.yearselected7", "record"), 800);
    EXPECT_EQ(boxes().join(' '), "48 49 50 51 52 53 54 ");
    EXPECT_EQ(picture("record.yearselected3.graphyearselect"), 1);
    // The typed A is gone and 16 is back while the fetch count stays at 1, so the stored grades
    // were put back without asking the service again.
    tap("record.yearselected3");
    EXPECT_EQ(text("record.aut1"), "16");
    EXPECT_EQ(service.count("retrieverecordf.php"), 1);
}

TEST_F(StudentRecordTest, ASaveKeepsItsYearAndTheKs2AverageOfEveryYear)
{
    openRecord();
    tap("record.yearselected5");
    app.type("record.aut1", "m,MER+");
    app.type("record.sum2", "U.3");
    app.type("record.target1", "UA*");
    app.type("record.target2", "5C");
    tap(save);
    EXPECT_FALSE(app.isBlocked());
    // Characters that a box refuses are skipped and the rest is kept: "m,MER+" leaves MER and
    // "UA*" leaves A*.
    const QStringList saved{"MER", "", "", "", "", "U.3", "A*", "5C"};
    EXPECT_EQ(service.last("saverecord5.php").size(), 13u);

    // The KS2 level typed under the fifth year shows under the first as well, while the other
    // boxes keep to their own year.
    tap("record.yearselected1");
    EXPECT_EQ(text("record.target2"), "5C");
    tap("record.yearselected5");
    EXPECT_EQ(boxes(), saved);

    tap("record.graph");
    EXPECT_NEAR(app.get("graphtool.KS2result").y, 366.85, 1e-9);
    EXPECT_EQ(entranceAfter("graphtoolbackbutton", "record"), -800);
    EXPECT_EQ(picture("record.yearselected4.graphyearselect"), 2) << "loaded afresh";
    tap("record.yearselected5");
    EXPECT_EQ(boxes(), saved);
}

TEST_F(StudentRecordTest, TheCacheServesTheReturnFromTheTargetsButNotARecovery)
{
    openRecord();
    const QStringList stored = boxes();
    tap("record.targets");
    EXPECT_EQ(entranceAfter("backbutton2.back2", "record"), -800);
    EXPECT_EQ(boxes(), stored);
    EXPECT_EQ(service.count("retrieverecordf.php"), 1);

    service.answerStatus("saverecord5.php", "false");
    app.type("record.aut1", "G");
    tap(save);
    EXPECT_TRUE(app.isBlocked());
    // The recovery brings the stored grades back, so the G of the refused save must not linger in
    // its box.
    tap("crashed");
    EXPECT_EQ(boxes(), stored);
}

TEST_F(StudentRecordTest, AShortReplyShowsNothingAndAnOddYearNoGrades)
{
    service.answerList("retrieverecordf.php", {"A", "B"});
    openRecord();
    EXPECT_TRUE(app.isBlocked());
    EXPECT_FALSE(inView("record"));

    // Year 14 lies past the seven years of the record, so no grades belong to it. The 4B of year 7
    // must not slip in, and the KS2 level is all that is left to show.
    answerRecord({"4B"}, "14", "4A");
    tap("crashed");
    EXPECT_EQ(boxes().join(""), "4A");
    tap(save);
    EXPECT_EQ(service.last("saverecord5.php").at("yeargroup"), "14");
}

TEST_F(StudentRecordTest, BackLeadsToWhereTheRecordWasOpened)
{
    openRecord();
    EXPECT_EQ(entranceAfter("backbutton.back", "progresstrackerhome"), -800);

    tap("progresstrackerhome.student2.highlightstudent");
    state().cadrelclass.set();
    service.fail("retrieverecordf.php"); // so that nothing but the way back can reset the flag
    tap("backbutton.back");
    EXPECT_NE(app.screen(), 22);
    EXPECT_FALSE(state().teacherbackvalue.isSet());
}

TEST_F(StudentRecordTest, TheGradeHelpOpensOverTheDimmerAlone)
{
    openRecord();
    tap("record.websites");
    EXPECT_TRUE(app.isBlocked());
    EXPECT_FALSE(inView("loadingbar"));
    tap("gradesdescribed.submitwebsite");
    EXPECT_EQ(app.get("gradesdescribed").x, -800);

    tap("record.graph");
    tap("graphtool.websites");
    EXPECT_TRUE(inView("gradesdescribed"));
    // A recovery with the help still open has to clear both the help and the dimmer.
    tap("crashed");
    EXPECT_EQ(app.screen(), 13);
    EXPECT_FALSE(inView("gradesdescribed"));
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(StudentRecordTest, TheGraphShowsAMarkerForEachGradeWithAValue)
{
    answerRecord({"A*", "U1", "U.4", "B.0", "7", "5.5M", "A*", "", "", "U", "MIR", "1E308", "G", "1E300"},
                 "7", "");
    openRecord();
    tap("record.graph");
    EXPECT_FALSE(inView("graphtool.year7i"));
    tap("graphtool.yearselected1.yearselect");
    tap("graphtool.yearselected2.yearselect");
    app.shot(); // draws the marker that is far off the axis

    // A mark lies 30 higher for each point above 510.85: "7" gives 510.85 - 7 * 30 = 300.85 and
    // "5.5M" gives 345.85. An A* counts as 10 points, so 210.85, but as a target it is drawn 12
    // lower, at 222.85.
    const std::pair<QString, double> placed[] = {
        {"year7i", 210.85},     {"year7ii", 443.35},     {"year7iii", 510.85},    {"year7iiii", 270.85},
        {"year7iiiii", 300.85}, {"year7iiiiii", 345.85}, {"year7target", 222.85}, {"year8iiiii", 420.85}};
    for (const auto& [marker, y] : placed) {
        EXPECT_NEAR(app.get("graphtool." + marker).y, y, 1e-9) << qPrintable(marker);
        EXPECT_TRUE(inView("graphtool." + marker)) << qPrintable(marker);
    }
    // Empty grades have no marker, and neither have a bare U, MIR or a number as large as 1E308.
    for (const QString marker : {"year8i", "year8ii", "year8iii", "year8iiii", "year8target", "KS2result"})
        EXPECT_FALSE(app.get("graphtool." + marker).visible) << qPrintable(marker);

    tap("graphtool.yearselected1.yearselect");
    EXPECT_EQ(picture("graphtool.yearselected1.graphyearselect"), 1);
    EXPECT_FALSE(inView("graphtool.year7target"));
    EXPECT_TRUE(inView("graphtool.year8iiiii"));
}

} // namespace
