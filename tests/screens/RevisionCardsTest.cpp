/*
 * Drives the revision menu, the paged list of cards and the deck that deals them one by one. The
 * first group of tests follows a class's cards through adding, editing, deleting, dealing and
 * reporting, and checks both the display and the requests or rows left at the service. The second
 * group looks at the deck's texts alone: it measures where they are drawn, compares pictures of
 * the display and scrolls by drag and by key. Replies are prepared before the tap that asks for
 * them, since a card is fetched as the deck moves on.
 */
#include "RevisionFixture.h"
#include "app/AppController.h"
#include "platform/Items.h"

#include <QQuickItem>

#include <functional>
#include <map>
#include <set>

namespace {

struct RevisionCardsTest : RevisionFixture {
    static QString row(int number, const QString& part)
    {
        return QString("revisioncardedit.revisioncard%1.%2").arg(number).arg(part);
    }

    // Two different buttons: next turns the page of the list, nextCard deals another card in the
    // deck.
    const QString next = "revisionforward.forwardbutton3";
    const QString nextCard = "revisioncard.forward3.forwardbutton3";
};

TEST_F(RevisionCardsTest, TheMenuIsWordedForItsGroupAndLeadsBackToTheGroupMenu)
{
    EXPECT_EQ(text("revisionmenu.globalorclass"), "Revise from your class's cards");
    EXPECT_EQ(text("revisionmenu.recordfocusname"), "10A");
    app.press("revisionback");
    app.advance(1s);
    // Looks at the group menu before its slide is over, while it still stands at -800, which shows
    // the side it comes from. Settling first would lose that.
    EXPECT_EQ(app.get("classmenu").x, -800);
    app.settle();

    for (const char* path : {"backclassmenu", "tutor1.tutor", "classmenu.classrevision"})
        tap(path);
    EXPECT_EQ(text("revisionmenu.globalorclass"), "Revise from all tutor cards");
    EXPECT_EQ(text("revisionmenu.recordfocusname"), "");
}

TEST_F(RevisionCardsTest, PagesThroughTheCardsAndBackToTheMenu)
{
    tap("revisionmenu.addrevision");
    EXPECT_EQ(text(row(3, "revisioncardanswer")), "(x − 3)(x + 3)");
    tap(next);
    EXPECT_EQ(
        service.last("revisionquestion2d.php"),
        (Variables{{"userid", "1"}, {"subject", "MATHS"}, {"classfocus", "10A"}, {"revisionnumber", "6"}}));
    EXPECT_EQ(text("revisioncardedit.revisionpage"), "Screen 2");
    EXPECT_TRUE(inView(row(2, "editrevisioncard")));
    EXPECT_FALSE(inView(row(3, "editrevisioncard")));
    // The button stands outside the list, so it has to be hidden on the last page, brought back on
    // the first, and hidden again at the menu.
    EXPECT_FALSE(inView(next));

    tap("revisionback");
    EXPECT_TRUE(inView(next));
    app.press("revisionback");
    app.advance(1s);
    EXPECT_EQ(app.get("revisionmenu").x, -800);
    app.settle();
    EXPECT_FALSE(inView(next));
    tap("revisionback");
    EXPECT_EQ(app.screen(), 21);
}

TEST_F(RevisionCardsTest, ACardWithoutAQuestionCanBeAddedEditedAndDeleted)
{
    tap("revisionmenu.addrevision");
    tap(next);
    tap("revisioncardedit.addtolist.addsubject");
    // The text holds characters with a meaning of their own in lists, requests and SQL. It has to
    // come back unchanged when the card is opened for editing.
    app.type("addrevision.revisionans", "1,2 & 'x' + 5%");
    // Saves twice in a row: the second press must not add a second card, which the count below
    // checks.
    app.press("addrevision.savesubject");
    tap("addrevision.savesubject");
    EXPECT_EQ(service.count("revisionadd3.php"), 1);
    EXPECT_EQ(service.last("revisionadd3.php").at("yeargroup"), "10");

    tap(row(3, "editrevisioncard"));
    EXPECT_EQ(text("editrevision.revisionans"), "1,2 & 'x' + 5%");
    app.type("editrevision.revisionans", "a,b");
    tap("editrevision.saverevision");
    // A comma in a text is sent as a run of @ signs and shown as a comma again in the list. The
    // empty question is sent too, as an empty value.
    EXPECT_EQ(service.last("revisionedit2.php"),
              ofGroup({{"revisionedit", "8"}, {"revisionqu", ""}, {"revisionans", "a@@@@@@@@@@b"}}));
    EXPECT_EQ(text(row(3, "revisioncardanswer")), "a,b");

    tap(row(1, "deleterevisioncard"));
    EXPECT_EQ(text("revisiondeletemessage.targetdate"), text(row(1, "revisioncardquestion")));
    tap("revisiondeletemessage.nobutton");
    // This card has no question to show in the message, so its number is what tells which card is
    // about to go.
    tap(row(3, "deleterevisioncard"));
    EXPECT_EQ(text("revisiondeletemessage.targetnumber"), "8");
    tap("revisiondeletemessage.yesbutton");
    // One request in all, so the earlier No sent none. Deleting from the second page leads back to
    // the first.
    EXPECT_EQ(service.count("revisiondelete3.php"), 1);
    EXPECT_TRUE(service.sql("SELECT id FROM revision_cards WHERE question = ''").empty());
    EXPECT_EQ(text("revisioncardedit.revisionpage"), "Screen 1");
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(RevisionCardsTest, TheDeckDealsEveryCardOnceInEachRoundWithItsAnswerCovered)
{
    // Stops the clock one second into the slide, so that the menu is still there to be tapped but
    // on its way out.
    app.press("revisionmenu.classrevision");
    app.advance(1s);
    app.awaitReplies();
    tap("revisionmenu.addrevision");
    EXPECT_FALSE(app.has("revisioncardedit")) << "a menu that is sliding away takes no press";
    EXPECT_EQ(service.last("revisioncount3.php"), ofGroup({{"cardchoice", "2"}}));
    for (int round = 0; round < 2; ++round) {
        // A set drops repeats, so nine deals make nine questions only if no card came twice. The
        // second round shows that the deck starts over with all of them.
        std::set<QString> questions;
        for (int card = 0; card < 9; ++card) {
            questions.insert(text("revisioncard.revisionqu"));
            // Pressing the cover on each card also relies on it being back in place after every
            // deal.
            app.press("revisioncard.revealans");
            EXPECT_FALSE(inView("revisioncard.revealans"));
            tap(nextCard);
        }
        EXPECT_EQ(questions.size(), 9u);
        EXPECT_FALSE(questions.contains(""));
    }

    const auto answer = app.get("revisioncard.revisionans");
    // Puts the middle of the answer on the line (232.15 + 402.7) / 2 + 10 = 327.425, whatever its
    // height: a text 100 high starts at 277.425.
    EXPECT_DOUBLE_EQ(answer.y, (232.15 + 402.7 - answer.height) / 2 + 10);
    tap("revisionback");
    EXPECT_TRUE(inView("revisionmenu"));
}

TEST_F(RevisionCardsTest, ACardIsReportedOnce)
{
    service.answerList("revisionmycard5b.php", {"a@@@@@@@@@@b", "c"});
    tap("revisionmenu.globalrevision");
    tap("revisioncard.reportcard");
    tap("revisioncard.reportcard");
    EXPECT_TRUE(inView("revisioncard.targettick"));
    EXPECT_EQ(service.sql("SELECT reporter, subject, year, question, answer FROM card_reports"),
              (school::Database::Rows{{"1", "MATHS", "STAFF", "a@@@@@@@@@@b", "c"}}));

    tap(nextCard);
    EXPECT_FALSE(inView("revisioncard.targettick"));
    tap("revisioncard.reportcard");
    // Three taps but two requests: the second tap on the first card sent nothing. The next card
    // has the same words, so it is the deal, not the text, that allows a new report.
    EXPECT_EQ(service.count("revisioncardreport.php"), 2);
}

TEST_F(RevisionCardsTest, OnlyAWholeCountOfAtLeastOneStartsADeckHoweverLarge)
{
    // A whole number far beyond any built-in integer type still has to start a deck.
    service.answerStatus("revisioncount3.php", "1e30");
    tap("revisionmenu.myrevision");
    EXPECT_TRUE(inView("revisioncard"));
    tap("revisionback");

    // After each refused count the menu must be free again, or the next tap in this loop would not
    // get through.
    for (const char* count : {"0", "", "false", "-3", "2.5"}) {
        service.answerStatus("revisioncount3.php", count);
        tap("revisionmenu.myrevision");
        EXPECT_FALSE(app.isBlocked()) << count;
    }
    // The one card asked for belongs to the deck of 1e30; none of the refused counts got as far as
    // asking.
    EXPECT_EQ(service.count("revisionmycard5b.php"), 1);
    tap("revisionback");
    EXPECT_EQ(app.screen(), 21);
}

TEST_F(RevisionCardsTest, TheCoverHandsTheKeyboardToTheNextCardAsItCame)
{
    tap("revisionmenu.myrevision");
    // Bounded, so that a cover the keyboard cannot reach fails the assertion below instead of
    // hanging the test.
    for (int tab = 0; tab < 8 && app.focus() != "revisioncard.revealans"; ++tab)
        app.key(Qt::Key_Tab);
    ASSERT_EQ(app.focus(), "revisioncard.revealans");
    app.key(Qt::Key_Space);
    EXPECT_FALSE(inView("revisioncard.revealans"));
    // Hides the fixture's next within this test. The pointer is read again after another card is
    // dealt, so the button has to be the same item from card to card.
    const QQuickItem* const next = findItem(app.app().display().stage().quickItem(), nextCard);
    EXPECT_EQ(app.focus(), nextCard);
    EXPECT_TRUE(next->property("visualFocus").toBool()) << "with its ring, after a key";

    tap(nextCard);
    tap("revisioncard.revealans");
    EXPECT_EQ(app.focus(), nextCard);
    EXPECT_FALSE(next->property("visualFocus").toBool()) << "and none after a press";
}

// Measures the deck's texts in two systems: app.get tells of the layout in the card's own units,
// drawnAt of the place on the display, with scrolling included. onDisplay turns the first into the
// second.
struct DeckTextsTest : RevisionCardsTest {
    static constexpr QRgb accent = 0x2450b8;
    const QString question = "revisioncard.revisionqu";
    const QString answer = "revisioncard.revisionans";

    QQuickItem* display() { return app.app().display().stage().quickItem(); }

    /// The caption of a side of the card, found by its words.
    const QQuickItem* caption(const QString& words)
    {
        // Searches depth first. It is a std::function because the lambda has to call itself by
        // name.
        const std::function<const QQuickItem*(const QQuickItem*)> find = [&](const QQuickItem* in) {
            if (in->property("text").toString() == words)
                return in;
            for (const QQuickItem* child : in->childItems()) {
                if (const QQuickItem* found = find(child))
                    return found;
            }
            // The cast gives this return the same type as the others, which a lambda without a
            // stated return type needs.
            return static_cast<const QQuickItem*>(nullptr);
        };
        const QQuickItem* const found = find(findItem(display(), u"revisioncard"));
        if (!found)
            throw Driver::Error(words + " is not on the card");
        return found;
    }
    /// Where a side's text may show: the side below its caption.
    QRectF roomOf(const QString& side)
    {
        const QQuickItem* const label = caption(side);
        const QRectF whole = drawnAt(*label->parentItem());
        // Only the top edge moves: with the side starting at 100 and its caption ending at 130, it
        // goes down by 30.
        return whole.adjusted(0, drawnAt(*label).bottom() - whole.top(), 0, 0);
    }
    /// A height of the card, on the display.
    double onDisplay(double height)
    {
        const QQuickItem* const card = caption("Question")->parentItem()->parentItem();
        return card->mapToItem(display(), QPointF(0, height)).y();
    }
    // The assertion ends only this helper, so a caller that must not go on without the focus has
    // to wrap the call in ASSERT_NO_FATAL_FAILURE.
    void tabTo(const QString& path)
    {
        for (int tab = 0; tab < 12 && !scrollsByKeyboard(path); ++tab)
            app.key(Qt::Key_Tab);
        ASSERT_TRUE(scrollsByKeyboard(path)) << path.toStdString();
    }
    /// Drags up from a point until the text moves no further.
    void dragToTheEnd(const QString& path, QPointF start)
    {
        // Each drag goes up 200 in ten steps, and one that changes nothing ends the loop. Running
        // out of drags is not reported here; the caller's check of the end finds it.
        for (int drag = 0; drag < 100; ++drag) {
            const double before = drawnAt(path).bottom();
            app.down(start);
            for (int step = 1; step <= 10; ++step)
                app.move(start - QPointF(0, 20 * step));
            app.up(start - QPointF(0, 200));
            // Lets any movement after the release finish, as the position is compared exactly.
            app.settle();
            if (drawnAt(path).bottom() == before)
                return;
        }
    }
    // Serves both directions, since the top of the text moves with every scroll. It stops at the
    // first key that moves nothing.
    void keyUntilStill(Qt::Key key, const QString& path)
    {
        for (int press = 0; press < 500; ++press) {
            const double before = drawnAt(path).top();
            app.key(key);
            if (drawnAt(path).top() == before)
                return;
        }
    }
};

TEST_F(DeckTextsTest, EachTextShowsInItsBoxAboutItsLineAndScrollsWholeTheAnswerUnderItsCover)
{
    // An empty card, to compare with.
    service.answerList("revisionmycard5b.php", {"", ""});
    tap("revisionmenu.myrevision");
    tap(nextCard);
    // Taken after a tap on nextCard, just as the later pictures are, so that focus and hand are
    // the same in both.
    const QImage emptyCovered = app.shot();
    tap("revisioncard.revealans");
    const QImage emptyRevealed = app.shot();
    const std::map<QString, QRectF> rooms = {{question, roomOf("Question")}, {answer, roomOf("Answer")}};
    // The lines the texts are centred about, 120.725 and 327.425 on the card, turned into display
    // positions.
    const std::map<QString, double> lines = {{question, onDisplay((18.75 + 202.7) / 2 + 10)},
                                             {answer, onDisplay((232.15 + 402.7) / 2 + 10)}};
    // The box tops found with one long text, kept to compare with the next length and with the
    // last card.
    std::map<QString, double> boxTops;

    // The first length fits in its box; the other two have to scroll.
    for (const qsizetype length : {29, 1500, 20000}) {
        SCOPED_TRACE(length);
        const QStringList card = {plainText(length, "What is the question"),
                                  plainText(length, "This is the answer")};
        service.answerList("revisionmycard5b.php", card);
        tap(nextCard);
        ASSERT_EQ(text(question), card[0]);
        ASSERT_EQ(text(answer), card[1]);
        for (const auto& [path, line] :
             {std::pair(question, (18.75 + 202.7) / 2 + 10), {answer, (232.15 + 402.7) / 2 + 10}}) {
            const auto laidOut = app.get(path);
            // Holds for long texts too: they are laid out about the line and only drawn from the
            // top of the box by scrolling.
            EXPECT_NEAR(laidOut.y + laidOut.height / 2, line, 1e-9) << path.toStdString();
        }

        // Nothing shows over the bar, a caption, the cover or the buttons, and nothing of the answer, though
        // the last answer was scrolled; neither a drag nor the keyboard on the cover shows or moves it.
        EXPECT_EQ(differencesOutside(emptyCovered, app.shot(), {rooms.at(question)}), 0) << "covered";
        const QPointF onCover = drawnAt("revisioncard.revealans").center();
        app.down(onCover);
        for (int step = 1; step <= 10; ++step)
            app.move(onCover - QPointF(0, 12 * step));
        app.up(onCover - QPointF(0, 120));
        app.settle();
        EXPECT_TRUE(inView("revisioncard.revealans")) << "a drag is no press";
        // Off the cover, between the sides, as a hand leaves it.
        app.move(QPointF(onCover.x(),
                         (rooms.at(question).bottom() + drawnAt("revisioncard.revealans").top()) / 2));
        for (int tab = 0; tab < 12; ++tab) {
            app.key(Qt::Key_Tab);
            EXPECT_FALSE(scrollsByKeyboard(answer)) << "the keyboard reaches the covered answer";
            // Down goes to whatever has the focus except the question, which it would scroll away
            // from the beginning that is checked further on.
            if (!scrollsByKeyboard(question))
                app.key(Qt::Key_Down);
        }
        EXPECT_TRUE(inView("revisioncard.revealans"));

        tap("revisioncard.revealans");
        EXPECT_EQ(differencesOutside(emptyRevealed, app.shot(), {rooms.at(question), rooms.at(answer)}), 0)
            << "revealed";

        for (const QString& path : {question, answer}) {
            SCOPED_TRACE(path.toStdString());
            // Measured before any scrolling, so its top is the top of the box.
            const QRectF start = drawnAt(path);
            const QRectF room = rooms.at(path);
            const double line = lines.at(path);
            if (length < 100) {
                EXPECT_DOUBLE_EQ(start.center().y(), line);
                EXPECT_TRUE(room.contains(start)) << "a short text fits";
                continue;
            }
            // A long text is laid out whole and starts at its beginning, at the top of a box about its line
            // that takes most of its room, and scrolls to its end by drag and by the keyboard.
            EXPECT_GT(start.height(), room.height());
            const double boxTop = start.top();
            // The box lies evenly about its line, so its bottom is the mirror of its top: with the
            // line at 300 and the top at 220, it ends at 380.
            const double boxBottom = 2 * line - boxTop;
            EXPECT_GE(boxTop, room.top());
            EXPECT_LE(boxBottom, room.bottom());
            EXPECT_GT(boxBottom - boxTop, 0.7 * room.height());
            // The box must not depend on the length of its text: 20000 characters start where 1500
            // did.
            if (boxTops.contains(path)) {
                EXPECT_DOUBLE_EQ(boxTop, boxTops.at(path));
            }
            boxTops[path] = boxTop;

            dragToTheEnd(path, QPointF(room.center().x(), line));
            EXPECT_NEAR(drawnAt(path).bottom(), boxBottom, 0.01) << "dragged to the end";

            // With the keyboard, it wears the ring.
            ASSERT_NO_FATAL_FAILURE(tabTo(path));
            const QRect aboveTheBox(int(start.left()), int(boxTop) - 5, int(start.width()), 5);
            // The strip is five pixels high just above the box. More accent pixels than the text
            // is wide means more than one full row of them.
            EXPECT_GT(pixelsOf(app.shot(), aboveTheBox, accent), start.width()) << "the focus ring";
            keyUntilStill(Qt::Key_Up, path);
            EXPECT_NEAR(drawnAt(path).top(), boxTop, 0.01) << "the keys bring back its beginning";
            // Leaves the text at its end, so the next card has something to undo when it starts at
            // the beginning.
            keyUntilStill(Qt::Key_Down, path);
            EXPECT_NEAR(drawnAt(path).bottom(), boxBottom, 0.01) << "and its end";
        }
    }

    // The next card starts each text at its beginning, with the answer covered, though the texts are the
    // same.
    tap(nextCard);
    EXPECT_TRUE(inView("revisioncard.revealans"));
    tap("revisioncard.revealans");
    // The same words come again, so the return to the top cannot hang on a change of text.
    EXPECT_DOUBLE_EQ(drawnAt(question).top(), boxTops.at(question));
    EXPECT_DOUBLE_EQ(drawnAt(answer).top(), boxTops.at(answer));
}

} // namespace
