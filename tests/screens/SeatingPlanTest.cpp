/*
 * Works the seating plan through presses, drags and keys, and checks the desks on the screen, the
 * form that a save sends and the rows in the database. A test sets up the rows or a canned reply
 * first, because the plan reads them only when it loads. To load again, it has the service send a
 * reply that is too short, or uses the "crashed" button that such a state offers. Picking a row
 * and then tapping a desk seats that student. Whole forms are compared to show that nothing else
 * has changed.
 */
#include "app/AppController.h"
#include "platform/Items.h"
#include "support/Colours.h"
#include "support/ScreenTest.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

using school::Database;

/// The share of the pixels of one picture that are plainly of another colour than those at the same place of
/// another picture, or a pixel to either side of it: a moving picture may stand a fraction of a pixel off.
double differingShare(const QImage& one, const QImage& other)
{
    // One format for both, so that `pixel` gives comparable values. Pictures of unequal size count
    // as wholly different.
    const QImage first = one.convertToFormat(QImage::Format_RGB32);
    const QImage second = other.convertToFormat(QImage::Format_RGB32);
    if (first.size() != second.size())
        return 1;
    const auto isLike = [](QRgb a, QRgb b) { return colourDistance(a, b) <= 96; };
    long differing = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            bool isMatched = false;
            // The neighbours are cut off at the edges: in column 0 only columns 0 and 1 are
            // compared.
            for (int beside = std::max(0, x - 1); beside <= std::min(first.width() - 1, x + 1); ++beside)
                isMatched = isMatched || isLike(first.pixel(x, y), second.pixel(beside, y));
            differing += !isMatched;
        }
    }
    return double(differing) / double(first.width() * first.height());
}

struct SeatingPlanTest : ScreenTest {
    void openPlan(const QString& subject = "MATHS", const QString& className = "10A")
    {
        openGroup(subject, className);
        tap("classmenu.seatingplan");
    }

    static QString seat(int desk) { return QString("seatingplan.seat%1").arg(desk); }
    static QString body(int desk) { return seat(desk) + ".seatcontrol"; }
    static QString row(int number) { return QString("seatingplan.sitstudenthighlight%1").arg(number); }
    QString listed(int number) { return text(QString("seatingplan.studentname%1").arg(number)); }
    QString seated(int desk) { return text(seat(desk) + ".nameseat"); }
    QPointF position(int desk) { return {app.get(seat(desk)).x, app.get(seat(desk)).y}; }
    int picture(const QString& path) { return app.get(path).picture; }

    void drag(const QString& path, QPointF to)
    {
        // The grab is at the centre of the item, so a desk dragged by its body ends with its
        // position at `to`, unless a wall stops it. The release is at `to` even then, and may thus
        // miss the desk.
        app.down(app.centreOf(path));
        app.move(to);
        app.up(to);
    }

    Variables save()
    {
        tap("seatingplan.savesubjectprofile.saveprofile");
        return service.last("seatingplansave3.php");
    }
};

TEST_F(SeatingPlanTest, WaitsForAWholeReplyAndThenSlidesInFilled)
{
    // One item fewer than a whole reply, which has 430.
    service.answerList("studentnamec6.php", QStringList(429));
    openPlan();
    EXPECT_TRUE(app.isBlocked());
    EXPECT_EQ(position(33), QPointF(438, 352));
    const Variables asked = service.last("studentnamec6.php");
    EXPECT_EQ(asked.size(), 38u);
    EXPECT_EQ(asked.at("yeargroup"), "10");

    service.restore("studentnamec6.php");
    app.press("crashed");
    app.awaitReplies();
    // The plan still waits 800 to the right of its place at 4.7, yet its desks are filled already:
    // the reply is taken in before the slide starts.
    EXPECT_EQ(app.get("seatingplan").x, 804.7);
    EXPECT_EQ(seated(1), listed(1));
    app.advance(1s);
    EXPECT_DOUBLE_EQ(app.get("seatingplan").x, 4.7);
    EXPECT_TRUE(inView(row(32)));
    // The group has 32 students, so row 33 is unused. Row 34 is there for every group, as picking
    // it clears a desk.
    EXPECT_FALSE(inView(row(33)));
    EXPECT_TRUE(inView(row(34)));
}

TEST_F(SeatingPlanTest, SlidesAsOnePictureOfItsDesksThatGoesOnceAllIsStill)
{
    openGroup("MATHS", "10A");
    for (const QSize size : {QSize(800, 800), QSize(1200, 1000)}) {
        app.app().display().window().resize(size);
        app.settle();
        // The short reply holds the plan back, so that the slide starts at the press below and the
        // test can stop it at a known moment.
        service.answerList("studentnamec6.php", QStringList(429));
        tap("classmenu.seatingplan");
        service.restore("studentnamec6.php");
        app.press("crashed");
        app.awaitReplies();
        // A window draws the slide's first frame before its clock moves on, and the picture is first drawn in
        // that frame. Until then the plan shows where the window last drew it.
        app.shot();
        // Partway through the slide, which is over within a second.
        app.advance(600ms);
        QQuickItem* plan = findItem(app.app().display().stage().quickItem(), u"seatingplan");
        const auto isOnePicture = [plan] { return QQmlProperty::read(plan, "layer.enabled").toBool(); };
        ASSERT_TRUE(isOnePicture());
        const QImage asOnePicture = app.shot();
        // The clock stands still between the two shots, so they differ only in how the same moment
        // is drawn.
        QQmlProperty::write(plan, "layer.enabled", false);
        const QImage pieceByPiece = app.shot();
        // Text that stands on half a pixel may round to the other side in the picture.
        EXPECT_LT(differingShare(asOnePicture, pieceByPiece), 0.015) << "in a window of " << size.width();
        // Put back, so that it is the plan itself that must drop the picture at the end.
        QQmlProperty::write(plan, "layer.enabled", true);

        app.settle();
        EXPECT_TRUE(isOnePicture()) << "no frame has been drawn since the slide ended";
        app.drawFrame();
        app.waitUntil([&] { return !isOnePicture(); });
        tap("seatinglogout.logoutbutton");
    }
}

TEST_F(SeatingPlanTest, SavesWhatTheTeacherArrangedAndDropsWhatCameAfter)
{
    // With all marks at zero, the query after the save can find only the student that the two
    // tools change.
    service.sql("UPDATE students SET eal = 0, sen = 0, fsm = 0, pp = 0, gender = 0");
    openPlan("MATHS", "13F");
    app.press(row(4));
    EXPECT_EQ(picture(row(4)), 2);
    // The release falls on the body of the dragged desk, so it is also a tap and seats the student
    // picked in row 4.
    drag(body(2), {500.5, 600});
    EXPECT_EQ(picture(row(4)), 1) << "the release seats the student";
    for (const QString tool : {"seatingplan.sen", "seatingplan.girl"}) {
        app.press(tool);
        EXPECT_EQ(picture(tool + "behind"), 2);
        // A tool serves for one tap and is then laid down, which its picture 1 shows.
        app.press(seat(2) + ".nameseat");
        EXPECT_EQ(picture(tool + "behind"), 1);
    }
    // The grip hangs below an upright desk. Pulled to the left of it, at the same height, it turns
    // the desk by a quarter, which is kept as 360 + 90 = 450.
    drag(seat(2) + ".rotateseat", {400, 600});

    const Variables saved = save();
    EXPECT_EQ(saved.size(), 333u);
    EXPECT_EQ(saved.at("seatname2"), service.idOf(listed(4).toStdString()));
    // Marks are sent by the student's place in the list and not by the desk: the fourth student
    // sits at desk 2, but the mark is in `seat4sen`.
    EXPECT_EQ(saved.at("seat4sen"), "1");
    EXPECT_EQ(service.sql("SELECT id FROM students WHERE sen OR gender"),
              Database::Rows{{saved.at("seatname2")}});

    // Moved after the save and not saved again, so the reopened plan must have the desk back at
    // (500.5, 600).
    drag(body(2), {200, 200});
    app.press("seatinglogout");
    app.advance(1s);
    EXPECT_EQ(app.get("classmenu").x, -800);
    app.settle();
    tap("classmenu.seatingplan");
    EXPECT_EQ(seated(2), listed(4));
    EXPECT_EQ(position(2), QPointF(500.5, 600));
    EXPECT_EQ(app.get(seat(2)).rotation, 450);
    EXPECT_TRUE(inView(seat(2) + ".SEN"));
    EXPECT_FALSE(inView(seat(2) + ".EAL"));
    EXPECT_EQ(picture(seat(2) + ".gender"), 3);
}

TEST_F(SeatingPlanTest, TheDeskInHandLiesOnTopAndOnlyAReleaseOnItsBodyIsATap)
{
    openPlan("MATHS", "13F");
    app.press(row(1));
    // The pointer is let go over the desk's body, but it is the grip that is in hand, so this is
    // no tap.
    drag(seat(1) + ".rotateseat", app.centreOf(body(1)));
    // The wall stops the desk while the pointer goes on, so the release is not on its body and row
    // 1 stays picked.
    drag(body(3), {5000, -300});
    EXPECT_EQ(picture(row(1)), 2) << "neither release was on the body of the desk in hand";
    EXPECT_TRUE(QRectF(24, 88, 630, 620).contains(position(3))) << "the desk stays in the room";

    drag(body(2), position(9));
    EXPECT_EQ(position(2), position(9));
    EXPECT_EQ(seated(2), listed(1)) << "the desk dragged onto another lies on top of it";
    app.move({300, 300});
    EXPECT_EQ(position(2), position(9)) << "the release ended the drag";

    app.press(row(3));
    // Desks 2 and 9 now share one place, so a press at the centre of desk 9 meets the one on top.
    app.press(body(9));
    EXPECT_EQ(seated(2), listed(3)) << "and stays on top";
    EXPECT_NE(seated(9), listed(3));

    app.press(row(2));
    // Two steps back from the picked row lead to desk 33, the last of the desks.
    app.key(Qt::Key_Backtab);
    app.key(Qt::Key_Backtab);
    app.key(Qt::Key_Space);
    EXPECT_EQ(seated(33), listed(2)) << "the keyboard taps too";
}

TEST_F(SeatingPlanTest, EveryPlaceADeskStoodOnIsReachedAgainAndATapMovesNoDesk)
{
    openPlan();
    const auto dragAwayAndBack = [&](int desk) {
        // The way leads over the middle of the room, clear of the walls. The place must come back
        // exactly, with no tolerance, because the forms compared below hold it as text.
        const QPointF place = position(desk);
        drag(body(desk), {336, 400});
        drag(body(desk), place);
        EXPECT_EQ(position(desk), place)
            << "desk " << desk << " at " << position(desk).x() << ", " << position(desk).y();
    };
    const Variables loaded = save();
    for (int desk = 1; desk <= 33; ++desk)
        app.press(body(desk));
    EXPECT_EQ(save(), loaded) << "a tap moves no desk";
    for (int desk = 1; desk <= 33; ++desk)
        dragAwayAndBack(desk);
    EXPECT_EQ(save(), loaded) << "the sample plan goes back as it came";

    // Where an upright desk's body meets two walls, at the sample plan's turns and at others.
    service.sql("UPDATE desks SET x = '336', y = '400' WHERE subject = 'MATHS' AND class = '10A'");
    // An upright desk can stand from 70 to 602 across and from 131 to 673 down, so these are the
    // outermost places of its body.
    const std::array<std::pair<const char*, const char*>, 4> corners{
        {{"70", "131"}, {"602", "131"}, {"70", "673"}, {"602", "673"}}};
    for (const char* angle : {"0", "370", "350", "45", "450", "180", "270"}) {
        // Desks 1 to 4 take one corner each; `desk++` in the values below moves on to the next.
        for (int desk = 1; const auto& [x, y] : corners) {
            service.sql("UPDATE desks SET x = ?, y = ?, angle = ? WHERE subject = 'MATHS' AND class = '10A'"
                        " AND desk = ?",
                        {x, y, angle, std::int64_t(desk++)});
        }
        // Loads the plan again with the changed rows.
        tap("crashed");
        const Variables cornered = save();
        for (int desk = 1; desk <= int(corners.size()); ++desk) {
            SCOPED_TRACE(testing::Message() << "turned to " << angle);
            dragAwayAndBack(desk);
        }
        EXPECT_EQ(save(), cornered) << "turned to " << angle;
    }
}

TEST_F(SeatingPlanTest, ADeskTurnedSidewaysStandsAgainstTheWallAwayFromItsGrip)
{
    openPlan();
    // A hundredth is allowed on each side, so that rounding does not put a desk that touches the
    // wall outside.
    const QRectF room = drawnAt("seatingplan.room").adjusted(-0.01, -0.01, 0.01, 0.01);
    struct Case {
        const char* angle;
        QPointF towards;
        QPointF lands;
        bool isWhollyInTheRoom;
    };
    // The targets lie far beyond the walls, so the desk is stopped there, while a 300 is within
    // reach and is kept. Turned sideways, the desk comes 15 nearer the wall behind it than an
    // upright one: 617 against 602 on the right, 55 against 70 on the left.
    for (const auto& [angle, towards, lands, isWhollyInTheRoom] : {
             // Upright, or with its grip above, it goes as far as its body may, though the grip then hangs
             // out.
             Case{"0", {-1000, 5000}, {70, 673}, false},
             {"0", {5000, -1000}, {602, 131}, true},
             {"180", {300, -1000}, {300, 131}, false},
             // Turned sideways it comes nearer the wall behind it, grip and all in the room, and as near the
             // wall that its grip points to as an upright desk.
             {"450", {5000, 300}, {617, 300}, true},
             {"270", {-1000, 300}, {55, 300}, true},
             {"450", {-1000, 300}, {70, 300}, false},
             {"270", {5000, 300}, {602, 300}, false},
         }) {
        SCOPED_TRACE(testing::Message()
                     << "turned to " << angle << ", towards " << towards.x() << ", " << towards.y());
        service.sql("UPDATE desks SET angle = ? WHERE subject = 'MATHS' AND class = '10A' AND desk = 33",
                    {angle});
        tap("crashed");
        drag(body(33), towards);
        EXPECT_EQ(position(33), lands) << "at " << position(33).x() << ", " << position(33).y();
        EXPECT_EQ(room.contains(drawnAt(body(33))) && room.contains(drawnAt(seat(33) + ".rotateseat")),
                  isWhollyInTheRoom);
    }
}

TEST_F(SeatingPlanTest, OnlyAGroupCountedEmptySaysThatNobodyIsOnTheRegister)
{
    openPlan();
    // A count of zero and an empty one mean an empty group. One that cannot be read shows no
    // students either, but must not claim that there are none.
    for (const auto& [count, isEmpty] : {std::pair("0", true), {"", true}, {"12x", false}, {"none", false}}) {
        QStringList reply(430);
        reply[0] = "ANN";
        // The count follows the 33 names. The name at 0 is there to show that the count decides
        // which rows appear.
        reply[33] = count;
        service.answerList("studentnamec6.php", reply);
        tap("crashed");
        EXPECT_FALSE(inView(row(1))) << count;
        EXPECT_EQ(inView("seatingplan.emptynotice"), isEmpty) << count;
        EXPECT_TRUE(inView(row(34))) << count;
    }
}

TEST_F(SeatingPlanTest, AFingerDragsADeskInASmallWindow)
{
    openPlan("MATHS", "13F");
    QQuickWindow& window = app.app().display().window();
    // Half the size of the 800 by 800 display, so a point in the window is half the one on the
    // display: the release at (250, 300) puts the desk at (500, 600).
    window.resize(400, 400);
    app.settle();
    app.press(row(1));

    static QPointingDevice* const screen = QTest::createTouchDevice();
    // Each statement sends its own event, as the temporary sequence commits when it is destroyed.
    // In one sequence the press and the moves would not arrive one after the other.
    QTest::touchEvent(&window, screen).press(0, (app.centreOf(body(33)) / 2).toPoint());
    QTest::touchEvent(&window, screen).move(0, {250, 300});
    QTest::touchEvent(&window, screen).release(0, {250, 300});
    EXPECT_EQ(position(33), QPointF(500, 600));
    EXPECT_EQ(seated(33), listed(1));
}

TEST_F(SeatingPlanTest, AClearedDeskOfAFullClassShowsNothing)
{
    // Gives the student a mark and thus something that the clearing must remove.
    service.sql("UPDATE students SET pp = 1");
    openPlan("PHYSICS", "11B");
    app.press(row(33));
    app.press(body(1));
    EXPECT_EQ(seated(1), listed(33));
    EXPECT_GT(picture(body(1)), 1);

    // Row 34 stands for nobody, and tapping a desk with it empties the desk.
    app.press(row(34));
    app.press(body(1));
    for (const char* part : {".nameseat", ".seatcurrent", ".seattarget"})
        EXPECT_EQ(text(seat(1) + part), "");
    EXPECT_FALSE(shows(seat(1) + ".PP"));
    EXPECT_EQ(picture(seat(1) + ".gender"), 1);
    // Picture 1 is the plain desk; the higher ones are its colours.
    EXPECT_EQ(picture(body(1)), 1);
}

TEST_F(SeatingPlanTest, TheTutorGroupsDesksHaveNoGradesAndNoColour)
{
    // The grades must exist, or the desks would be plain and without grades in any group. The text
    // is filled in, as the "A" below shows, and only kept out of view.
    service.sql("INSERT INTO grades (enrolment, year, term1, target)"
                " SELECT id, 10, 'A', 'B' FROM enrolments WHERE subject = 'TUTOR'");
    openPlan("TUTOR");
    EXPECT_EQ(text(seat(1) + ".seatcurrent"), "A");
    EXPECT_EQ(picture(body(1)), 1);
    for (const char* part : {".seatcurrent", ".seattarget", ".currenttitle", ".targettitle"})
        EXPECT_FALSE(inView(seat(1) + part));
}

TEST_F(SeatingPlanTest, DrawsAndTurnsDesksThatAreFarOutOfTheRoom)
{
    // Close to the largest double, so that doubling it would already give infinity. Drawing,
    // dragging another desk and saving must all get by with it, and the value goes back as it
    // came.
    service.sql("UPDATE desks SET x = '1e308', y = '-1e308' WHERE desk = 1");
    service.sql("UPDATE desks SET angle = '1e308' WHERE desk = 2");
    openPlan();
    app.shot();
    drag(body(3), {300, 300});
    EXPECT_EQ(save().at("seat1x"), "1e308");
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(SeatingPlanTest, TheServiceRefusesAMalformedPlanAndSkipsALeaver)
{
    openPlan();
    const Variables plan = save();
    const auto savedWith = [&](Variables changes) {
        changes.insert(plan.begin(), plan.end());
        return service.status("seatingplansave3.php", changes);
    };
    // Each request differs from the saved plan in one value, so a refusal can only be due to that
    // value.
    for (const Variables::value_type& change : Variables{{"seat33x", "1,2"},
                                                         {"seat33angle", "NaN"},
                                                         {"seat1pp", "2"},
                                                         {"seat1gender", "3"},
                                                         {"seatname1", "1"},
                                                         {"seatstudentidno1", "999999"},
                                                         {"classname", "10B"}})
        EXPECT_EQ(savedWith({change}), "false") << change.first;

    // The first student listed also sits at desk 1. Once out of the class, the student is gone
    // from that desk when the plan is loaded again.
    const std::string leaver = plan.at("seatstudentidno1");
    service.sql("UPDATE enrolments SET class = NULL WHERE student = ?", {leaver});
    tap("crashed");
    EXPECT_EQ(save().at("seatname1"), "");

    // `plan` was saved earlier and still names the leaver. The service accepts it, but leaves that
    // student's own row as it was.
    EXPECT_EQ(savedWith({{"seat1gender", "0"}}), "true");
    EXPECT_EQ(service.sql("SELECT gender FROM students WHERE id = ?", {leaver}),
              Database::Rows{{plan.at("seat1gender")}});
}

} // namespace
