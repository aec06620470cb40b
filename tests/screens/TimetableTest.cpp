/*
 * Drives the timetable screen: the grid of two weeks, its settings, the editor of a single cell,
 * the quick fill list and the save. Most tests set a reply whose texts carry their cell's number,
 * open the screen on it, and then compare what a cell shows or what a save sends with that number.
 * The reply must be set before the screen opens or recovers, since that is when it is loaded.
 * Edits and settings stay on the device until save() sends them, so several tests also count the
 * save requests.
 */
#include "app/AppController.h"
#include "platform/Items.h"
#include "support/ScreenTest.h"

#include <QQuickItem>

namespace {

constexpr char loadScript[] = "timetablegetc.php";
constexpr char saveScript[] = "timetablesave.php";

/// A reply in which every lesson and room tells its cell's number, and the colours go round the palette.
QStringList numberedReply(const QString& weeks = "2", const QString& periods = "6",
                          const QString& weekend = "1")
{
    // The settings take places 0 to 2, the lessons start at 3, the rooms at 87, the colours at 171
    // and the subjects at 255, with their count at 270. Cells run down a day's six periods, then
    // through seven days, then two weeks: Thursday period 2 of the first week is 3 * 6 + 2 = 20,
    // and Monday period 1 of the second is 43.
    QStringList list{weeks, periods, weekend};
    for (const char* stem : {"L", "R"}) {
        for (int cell = 1; cell <= 84; ++cell)
            list += numbered(stem, cell);
    }
    // Colours stay within 1 to 16: cell 15 gets 16 and cell 16 starts again at 1.
    for (int cell = 1; cell <= 84; ++cell)
        list += QString::number(cell % 16 + 1);
    for (int row = 1; row <= 15; ++row)
        list += numbered("SUBJECT", row);
    return list << "15";
}

struct TimetableTest : ScreenTest {
    void open()
    {
        signIn();
        tap("editprofileextras.timetable");
    }
    // The reply has to be in place before the tap that opens the screen, as that tap triggers the
    // load.
    void open(const QStringList& reply)
    {
        service.answerList(loadScript, reply);
        open();
    }
    // Loads the timetable once more without signing in again: a tap on the recovery item makes the
    // screen fetch the new reply.
    void reload(const QStringList& reply)
    {
        service.answerList(loadScript, reply);
        tap("crashed");
    }

    /// A shown cell as "lesson room colour".
    QString shown(const QString& cell)
    {
        return QString("%1 %2 %3")
            .arg(text(cell + ".subjectname"), text(cell + ".room"))
            .arg(app.get(cell + ".backgroundcolour").picture);
    }
    // Returns a list and not one number, so that a test notices two marked colours as well as
    // none.
    QList<int> markedColours()
    {
        QList<int> marked;
        for (int colour = 1; colour <= 16; ++colour) {
            if (app.get(numbered("timetablemagnify.colourh", colour)).picture == 2)
                marked += colour;
        }
        return marked;
    }
    // weekend1 switches the weekend on and weekend2 switches it off. The new settings show in the
    // grid at once but reach the service only with the next save().
    void changeSettings(const QString& weeks, const QString& periods, const QString& weekendButton)
    {
        tap("timetable.settings1");
        app.type("timetablesettings.noweeks", weeks);
        app.type("timetablesettings.noperiods", periods);
        app.press("timetablesettings." + weekendButton);
        tap("timetablesettings.submitsettings");
    }
    // Gives the variables of the latest save request, for the tests to compare by name.
    Variables save()
    {
        tap("timetable.savesubjectprofile");
        return service.last(saveScript);
    }
};

TEST_F(TimetableTest, EveryCellIsSavedUnderItsOwnNamesAndComesBackInItsPlace)
{
    const QStringList reply = numberedReply("1", "3", "0");
    open(reply);
    EXPECT_EQ(service.last(loadScript), (Variables{{"userid", "1"}}));
    EXPECT_EQ(shown("period2.periodthurs"), "L20 R20 5");
    EXPECT_EQ(shown("period6.periodsun"), "L42 R42 11") << "hidden cells are filled too";

    const Variables sent = save();
    // 3 settings, 84 cells with a lesson, a room and a colour each, and the user: 3 + 84 * 3 + 1 =
    // 256. Cells of the hidden week, periods and days are sent too.
    EXPECT_EQ(sent.size(), 256u);
    // The names lead back to the cell numbers: Wednesday period 3 is 2 * 6 + 3 = 15, and Sunday
    // period 6 of the second week is 42 + 6 * 6 + 6 = 84. Cell 31 has colour 31 % 16 + 1 = 16.
    EXPECT_THAT(sent, testing::IsSupersetOf(Variables{{"weeks", "1"},
                                                      {"lessons", "3"},
                                                      {"weekend", "0"},
                                                      {"week1p3wed", "L15"},
                                                      {"week2p1mon", "L43"},
                                                      {"week2p6sunroom", "R84"},
                                                      {"colour31", "16"}}));
    EXPECT_FALSE(app.isBlocked());
    // The comparison ends before place 255, because the subjects and their count are no part of a
    // save.
    EXPECT_EQ(service.list(loadScript, {{"userid", "1"}}).first(255), reply.first(255));
}

TEST_F(TimetableTest, LaysTheGridOutByItsSettings)
{
    // None of these three settings is valid, so the grid keeps its full layout of two weeks, six
    // periods and a weekend.
    open(numberedReply("3", "34", ""));
    for (const char* asPlaced : {"timetable.weekclip2", "period6.periodsun"})
        EXPECT_TRUE(inView(asPlaced)) << asPlaced;

    // The order of this table matters, because a hidden row stays where it last was. After 3
    // periods, rows 4 to 6 still have their full-layout places; after 5 and then 4, row 5 is left
    // at 480.58 from the layout before.
    const std::pair<int, QList<double>> tops[] = {{3, {252.8, 347.9, 439.55, 389.5, 447.2, 505.7}},
                                                  {5, {222.08, 286.45, 351.83, 416.2, 480.58, 505.7}},
                                                  {4, {235.2, 312.72, 391.24, 468.75, 480.58, 505.7}},
                                                  {6, {215.4, 273.1, 331.8, 389.5, 447.2, 505.7}}};
    for (const auto& [periods, ys] : tops) {
        changeSettings("1", QString::number(periods), "weekend2");
        for (int period = 1; period <= 6; ++period) {
            const auto row = app.get(numbered("period", period));
            EXPECT_EQ(row.y, ys[period - 1]) << periods;
            EXPECT_EQ(row.inview, period <= periods) << periods;
        }
    }
    EXPECT_FALSE(inView("timetable.weekclip1"));
    EXPECT_FALSE(inView("period1.periodsat"));
    // Friday moves with the weekend: five wider columns put it at 403.5, seven put it at 274.4.
    EXPECT_EQ(app.get("period4.periodfri").x, 403.5);

    changeSettings("2", "6", "weekend1");
    EXPECT_TRUE(inView("timetable.weekclip1"));
    EXPECT_TRUE(inView("period1.periodsat"));
    EXPECT_EQ(app.get("period4.periodfri").x, 274.4);

    // The grid is first shrunk to three rows so that the reload has something to undo. With
    // settings that are not valid it must return to the full layout, not keep the small one.
    changeSettings("1", "3", "weekend2");
    reload(numberedReply("1", "34", ""));
    EXPECT_EQ(app.get("period6").y, 505.7) << "each visit starts from the full layout";
    EXPECT_TRUE(inView("period6.periodsun"));
    EXPECT_EQ(service.count(saveScript), 0);
}

TEST_F(TimetableTest, ASettingIsOneValidDigitOrStaysAsItWas)
{
    open();
    tap("timetable.weekclip2");
    // An empty field keeps the 2 weeks that were set. Of "7245" the 7 and the 2 are passed over,
    // the 4 is taken, and the 5 finds the one place filled.
    changeSettings("", "7245", "weekend1");
    EXPECT_EQ(app.get("timetable.weekclip1").picture, 2) << "Week A is in view after the settings";
    EXPECT_THAT(save(), testing::IsSupersetOf(Variables{{"weeks", "2"}, {"lessons", "4"}, {"weekend", "1"}}));

    tap("timetable.settings1");
    EXPECT_EQ(app.get("timetablesettings.weekend1").picture, 2);
    app.press("timetablesettings.noperiods");
    app.key(Qt::Key_5, {}, "5");
    EXPECT_EQ(text("timetablesettings.noperiods"), "5") << "a digit types over the one that is there";
    app.press("timetablesettings.noperiods");
    app.key(Qt::Key_6, {}, "6");
    EXPECT_EQ(text("timetablesettings.noperiods"), "6")
        << "and so after a press on the field that has the keyboard";
}

TEST_F(TimetableTest, TheWeekChangesWhileTheRowsAreAway)
{
    open(numberedReply());
    // Week A is in view already, so this press starts no movement and blocks nothing.
    app.press("timetable.weekclip1");
    EXPECT_FALSE(app.isBlocked());

    app.press("timetable.weekclip2");
    EXPECT_EQ(app.get("timetable.weekclip2").picture, 2);
    app.advance(500ms);
    EXPECT_TRUE(app.isBlocked());
    // Halfway out, the row is 400 to the left of its resting place at 4.2. The cells still show
    // the first week, since the texts may change only when no row can be seen.
    EXPECT_NEAR(app.get("period3").x, -395.8, 0.01);
    EXPECT_EQ(shown("period1.periodmon"), "L1 R1 2");

    // Two seconds after the press the second week is filled in and the first row is back in place.
    // The rows arrive one after another, so the sixth is still on its way at 2.4 seconds and rests
    // at 2.5.
    app.advance(1500ms);
    EXPECT_EQ(shown("period1.periodmon"), "L43 R43 12");
    EXPECT_NEAR(app.get("schedulesublist").x, 0.6, 0.01);
    EXPECT_NEAR(app.get("period1").x, 4.2, 0.01);
    app.advance(400ms);
    EXPECT_GT(app.get("period6").x, 5);
    app.advance(100ms);
    EXPECT_NEAR(app.get("period6").x, 4.2, 0.01);
}

TEST_F(TimetableTest, ARoomShowsWholeInItsCell)
{
    const QString rooms[] = {"R1",
                             "SCIENCE LAB 3",
                             "HUMANITIESBLOCKROOM14",
                             "SPORTS HALL CHANGING ROOM B",
                             "MUSIC PRACTICE ROOM 12 UPSTAIRS",
                             QString(120, 'W')};
    // The period doubles as the cell number here, because Monday of the first week holds cells 1
    // to 6. Period 1 is written to 3 + 84 + 1 - 1 = 87, the first room of the reply.
    QStringList reply = numberedReply("1", "6", "1");
    for (int period = 1; const QString& room : rooms)
        reply[3 + 84 + period++ - 1] = room;
    open(reply);

    for (int period = 1; const QString& room : rooms) {
        const QString path = QString("period%1.periodmon.room").arg(period++);
        EXPECT_EQ(text(path), room);
        // The checks need the text item itself, since contentHeight and truncated are properties
        // of Qt Quick's Text. The height is measured against the parent, so a room that wraps has
        // to stay within its cell.
        const QQuickItem& shown = *findItem(app.app().display().stage().quickItem(), path);
        const QQuickItem& face = *shown.parentItem();
        EXPECT_LE(shown.y() + shown.property("contentHeight").toReal(), face.height()) << room.toStdString();
        EXPECT_GE(shown.y(), 0) << room.toStdString();
        // Only the room of 120 letters may be cut off; the longest of the others has 31. Even then
        // the item keeps the whole text, as checked above.
        EXPECT_EQ(shown.property("truncated").toBool(), room.size() > 100) << room.toStdString();
    }
}

TEST_F(TimetableTest, TheEditorChangesOneCellOfTheWeekInView)
{
    open(numberedReply());
    tap("timetable.weekclip2");
    // Thursday period 6 of the second week is cell 42 + 3 * 6 + 6 = 66, with colour 66 % 16 + 1 =
    // 3.
    tap("period6.periodthurs.room");
    EXPECT_EQ(text("timetablemagnify.titlemagnify"), "THURS Period 6: Week B");
    EXPECT_EQ(text("timetablemagnify.Subject"), "L66");
    EXPECT_EQ(markedColours(), QList{3});

    app.type("timetablemagnify.Subject", "GEO GRAPHY,1x");
    app.type("timetablemagnify.Room", "HALL-12345");
    app.press("timetablemagnify.colour12");
    // A second colour replaces the first, and the cell behind the editor stays as it was until the
    // yes button is pressed.
    app.press("timetablemagnify.colour16");
    EXPECT_EQ(markedColours(), QList{16});
    EXPECT_EQ(shown("period6.periodthurs"), "L66 R66 3");
    tap("timetablemagnify.yesbutton");

    // The cell shows the first five letters of the subject, but the save carries all of GEOGRAPHY.
    // Spaces, commas, digits and small letters are dropped from a subject while typing; a room
    // keeps its digits.
    EXPECT_EQ(shown("period6.periodthurs"), "GEOGR HALL12345 16");
    EXPECT_THAT(save(), testing::IsSupersetOf(Variables{{"week2p6thurs", "GEOGRAPHY"},
                                                        {"week2p6thursroom", "HALL12345"},
                                                        {"colour66", "16"},
                                                        {"week1p6thurs", "L24"}}));
}

TEST_F(TimetableTest, WhatCouldNotBeTypedSurvivesTheEditor)
{
    QStringList reply = numberedReply();
    // Place 3 is the lesson of cell 1 and place 171 its colour. Small letters and "&" cannot be
    // typed, and 17 is one past the palette.
    reply[3] = " Art & 3D";
    reply[171] = "17";
    open(reply);
    EXPECT_EQ(shown("period1.periodmon"), " Art  R1 1");

    tap("period1.periodmon");
    // Colour 17 is drawn as picture 1, yet no colour is marked. Confirming the editor untouched
    // must send the stored text and number, not the ones drawn.
    EXPECT_EQ(markedColours(), QList<int>{});
    tap("timetablemagnify.yesbutton");
    EXPECT_THAT(save(), testing::IsSupersetOf(Variables{{"week1p1mon", " Art & 3D"}, {"colour1", "17"}}));
}

TEST_F(TimetableTest, QuickFillPutsTheLastSubjectPressedIntoOneCell)
{
    open(numberedReply());
    // The second press replaces the first subject, and a press on the title inside a row arms that
    // row too.
    app.press("schedulesublist.revsub1");
    app.press("schedulesublist.revsub15.scheduletitle15");
    tap("timetable.weekclip2");
    app.press("period6.periodfri");
    EXPECT_FALSE(app.isBlocked());
    // The fill takes the subject and the colour of the row and clears the room. The cell is number
    // 72, whose own colour was 72 % 16 + 1 = 9, so the 16 comes from row 15.
    EXPECT_EQ(shown("period6.periodfri"), "SUBJE  16");

    // The armed subject is used up by one cell, so the next tap on that cell opens the editor
    // again.
    tap("period6.periodfri");
    EXPECT_EQ(text("timetablemagnify.Subject"), "SUBJECT15");
    EXPECT_EQ(text("timetablemagnify.titlemagnify"), "FRI Period 6: Week B");
}

TEST_F(TimetableTest, QuickFillShowsAsManyRowsAsAreCounted)
{
    open();
    QStringList reply = numberedReply();
    // The first element names the pair type for the braces after it. A count beyond the 15 rows,
    // even one too large for an int, shows them all; a negative one or a word shows none.
    for (const auto& [count, rows] : {std::pair("7", 7), {"99999999999", 15}, {"-1", 0}, {"x", 0}}) {
        reply.last() = count;
        reload(reply);
        for (int row = 1; row <= 15; ++row)
            EXPECT_EQ(inView(numbered("schedulesublist.revsub", row)), row <= rows) << count;
    }
}

TEST_F(TimetableTest, BackDropsEditsTheWeekAndTheArmedSubject)
{
    open();
    const QString saved = shown("period1.periodmon");
    // Leaves three things behind for the way back to drop: a filled cell, a second armed subject
    // and the second week in view.
    app.press("schedulesublist.revsub3");
    app.press("period1.periodmon");
    app.press("schedulesublist.revsub2");
    tap("timetable.weekclip2");

    app.press("timetableback");
    app.advance(500ms);
    for (const char* fading : {"timetable", "period6", "timetableback", "schedulesublist"})
        EXPECT_NEAR(app.get(fading).alpha, 0.5, 0.01) << fading;
    app.settle();
    EXPECT_EQ(app.screen(), 10);

    tap("editprofileextras.timetable");
    EXPECT_EQ(shown("period1.periodmon"), saved);
    // If the subject were still armed, this tap would fill the cell and no editor would open to
    // give a title.
    tap("period1.periodmon");
    EXPECT_EQ(text("timetablemagnify.titlemagnify"), "MON Period 1: Week A");
    EXPECT_EQ(service.count(saveScript), 0);
}

TEST_F(TimetableTest, AShortReplyIsNoReply)
{
    // A whole reply has 271 entries. One fewer is treated as a failure and shows nothing, while
    // one more is accepted and the extra ignored.
    open(numberedReply().first(270));
    EXPECT_TRUE(app.isBlocked());
    for (const char* waiting : {"timetable", "period1", "schedulesublist"})
        EXPECT_FALSE(inView(waiting)) << waiting;

    reload(numberedReply() << "one too many");
    EXPECT_EQ(shown("period1.periodmon"), "L1 R1 2");
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(TimetableTest, AFailedSaveKeepsTheEditsAndARefusedOneNeverLooksDone)
{
    open();
    app.press("schedulesublist.revsub3");
    app.press("period4.periodmon");
    service.fail(saveScript);
    save();
    EXPECT_TRUE(app.isBlocked());
    tap("errorconnectionmessage.okbutton");

    // The edit has to outlive the failed request, so the second save sends it again. A refusal
    // leaves the screen blocked, so it cannot pass for a finished save.
    service.answerStatus(saveScript, "false");
    EXPECT_EQ(save().at("week1p4mon"), "PHYSICS");
    EXPECT_EQ(service.count(saveScript), 2);
    EXPECT_TRUE(app.isBlocked());
}

TEST_F(TimetableTest, TheServiceStartsATeacherBlankAndRefusesAFaultySaveWhole)
{
    // 3 settings, 168 empty lessons and rooms, 84 colours of 1, 15 subject rows of which two are
    // filled, and the count of 2: 271 entries, like any whole reply.
    const QStringList blank = QStringList{"2", "6", "0"} + QStringList(168, "") + QStringList(84, "1") +
                              QStringList{"TUTOR", "MATHS"} + QStringList(13, "") + QStringList{"2"};
    open();
    const Variables sound = save();
    for (const auto& [name, value] :
         {std::pair("weeks", ""), {"lessons", "34"}, {"weekend", "2"}, {"week2p6sunroom", "A,B"}}) {
        // Starts each time from a save that was accepted, moves it to the second teacher and
        // spoils one value, so that the refusal can only come from that value.
        Variables faulty = sound;
        faulty["userid"] = "2";
        faulty[name] = value;
        EXPECT_EQ(service.status(saveScript, faulty), "false") << name;
    }
    // Had even one faulty save been stored in part, this teacher's timetable would no longer be
    // blank.
    EXPECT_EQ(service.list(loadScript, {{"userid", "2"}}), blank);
}

} // namespace
