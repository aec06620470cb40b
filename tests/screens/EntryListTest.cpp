/*
 * Drives the lists of targets and triumphs through the app and checks both what is on screen and
 * what reaches the test service. The first suite runs its tests once for each list, since the two
 * page, add and delete alike and differ in names and totals. The second fixture covers the ticks
 * and delete buttons of targets. Page 1 holds five cards, so card 1 of page 2 is entry 6. Checks
 * between a press and settle look at the app while a reply or slide is still under way.
 */
#include "ProfileTest.h"

namespace {

/// The names of one of the two lists, and how many entries ADAMSK has in it.
struct Names {
    QString noun;
    QString card;
    QString back;
    std::string listScript;
    QString home;
    int total;
};

// Members are initialised in the order of declaration, so noun has to stay ahead of list and
// adder, which are built from it. All three are ready when the constructor body opens the list.
struct EntryListTest : ProfileTest, testing::WithParamInterface<Names> {
    EntryListTest()
    {
        const bool isTargets = noun == "target";
        isTargets ? openRecord() : openTutorRecord();
        tap(isTargets ? "record.targets" : "tutorrecord.tutortriumph");
    }

    QString card(int number, const QString& part)
    {
        return numbered(list + '.' + GetParam().card, number) + '.' + part;
    }
    QString comment(int number) { return text(card(number, noun + "comment")); }
    std::string script(const char* action) { return noun.toStdString() + action + ".php"; }

    void add(const QString& typed)
    {
        tap(list + ".addtolist.addsubject");
        app.type(adder + '.' + noun + "comment", typed);
        tap(adder + ".savesubject");
    }

    const QString noun = GetParam().noun;
    const QString list = noun + 's';
    const QString adder = "add" + noun;
    const QString next = "forward2.forwardbutton2";
    /// How many cards page 2 shows.
    const int onSecondPage = GetParam().total - 5;
};

INSTANTIATE_TEST_SUITE_P(
    , EntryListTest,
    testing::Values(Names{"target", "smarttarget", "backbutton2.back2", "targetspeedy.php", "record", 7},
                    Names{"triumph", "triumph", "backtriumph", "triumphauthorc.php", "tutorrecord", 6}),
    [](const auto& names) { return names.param.noun.toStdString(); });

TEST_P(EntryListTest, PagesForwardAndBackToItsRecord)
{
    EXPECT_EQ(text(list + ".recordfocusname"), "ADAMSK");
    EXPECT_EQ(entranceAfter(next, list), 800);
    // Slot 5 of page 2 asks for entry 5 + 5 = 10, although the lists end at 7 and 6.
    EXPECT_EQ(service.last(GetParam().listScript).at("targetnumber5"), "10");
    EXPECT_EQ(text(list + ".targetpage"), "Screen 2");
    EXPECT_TRUE(inView(card(onSecondPage, "targetenlarge")));
    EXPECT_FALSE(inView(card(onSecondPage + 1, "targetenlarge")));
    EXPECT_FALSE(inView(next));

    EXPECT_EQ(entranceAfter(GetParam().back, list), -800);
    EXPECT_EQ(entranceAfter(GetParam().back, GetParam().home), -800);
}

TEST_P(EntryListTest, AnAddKeepsThePageAndEveryCharacter)
{
    const QString typed = "Aim for 90%, \"A+\" & <b>don't</b> stop";
    tap(next);
    add("");
    EXPECT_EQ(service.count(script("add")), 0);
    add(typed);
    // The new entry goes behind the last one on page 2: after 7 targets it is the eighth, which is
    // card 3.
    EXPECT_EQ(comment(onSecondPage + 1), typed);

    tap(card(onSecondPage + 1, "targetenlarge"));
    EXPECT_EQ(text(noun + "viewer.targetcomment"), typed);
    EXPECT_EQ(text(noun + "viewer.targetdate").toStdString(), school::today());
    tap(noun + "viewer.savesubject");
    EXPECT_FALSE(app.isBlocked());
}

TEST_P(EntryListTest, AFailedAddComesBackWithItsText)
{
    service.fail(script("add"));
    add("Try again");
    app.press("errorconnectionmessage.okbutton");
    EXPECT_EQ(app.get("loadingbar").alpha, 0);
    app.settle();
    EXPECT_TRUE(app.isBlocked());

    service.restore(script("add"));
    // Pressing twice must send once: the two requests counted below are the failed one and a
    // single retry.
    app.press(adder + ".savesubject");
    tap(adder + ".savesubject");
    EXPECT_EQ(service.count(script("add")), 2);
    tap(next);
    EXPECT_EQ(comment(onSecondPage + 1), "Try again");
}

TEST_P(EntryListTest, AConfirmedDeleteReturnsToTheFirstPage)
{
    const QString message = noun + "deletemessage.";
    tap(next);
    const QString doomed = comment(1);
    tap(card(1, "deletesubject"));
    EXPECT_EQ(text(message + "targetnumber"), "6");
    EXPECT_EQ(text(message + "targetdate"), text(card(1, noun + "created")));
    app.press(message + "nobutton");
    // The message has already been answered with no, so this late yes must delete nothing.
    tap(message + "yesbutton");
    EXPECT_EQ(service.count(script("delete")), 0);

    tap(card(1, "deletesubject"));
    app.press(message + "yesbutton");
    EXPECT_EQ(text(list + ".targetpage"), "Screen 1");
    app.settle();
    EXPECT_EQ(service.last(GetParam().listScript).at("targetnumber1"), "1");
    // Of 7 targets 6 remain and still need a second page; of 6 triumphs 5 remain and fit on one.
    ASSERT_EQ(inView(next), onSecondPage > 1);
    if (onSecondPage > 1) {
        tap(next);
        EXPECT_NE(comment(1), doomed);
    }
}

TEST_P(EntryListTest, ATotalThatIsNoNumberShowsNoCard)
{
    service.answerList(GetParam().listScript, {"01/01/26", "Cut short"});
    tap("crashed");
    EXPECT_FALSE(inView(card(1, "targetenlarge")));
    EXPECT_FALSE(inView(next));
    EXPECT_TRUE(inView(list + ".emptynotice"));
}

struct TargetListTest : ProfileTest {
    TargetListTest()
    {
        openRecord();
        tap("record.targets");
    }

    static QString card(int number, const QString& part)
    {
        return numbered("targets.smarttarget", number) + '.' + part;
    }
    int background(int number) { return picture(card(number, "targetbackground")); }

    /// Lets the held ticks through to a service that has broken down in the meantime.
    void loseHeldTicks()
    {
        // The table has to go before the requests are released, or the ticks would be stored and
        // none would be lost.
        service.sql("DROP TABLE targets");
        service.restore(tickScript);
        app.settle();
    }

    const std::string tickScript = "targetachievedornot.php";
};

TEST_F(TargetListTest, TicksAreStoredAndOnlyATeachersTargetsCanBeDeleted)
{
    EXPECT_TRUE(inView(card(3, "deletesubject")));
    EXPECT_FALSE(inView(card(4, "deletesubject")));
    EXPECT_EQ(background(3), 2);
    tap(card(3, "targettick"));

    tap("forward2.forwardbutton2");
    app.press(card(2, "targettick"));
    EXPECT_EQ(background(2), 2);
    EXPECT_FALSE(app.isBlocked());
    app.settle();
    // The target's number runs on across pages: card 2 of page 2 is 5 + 2 = 7.
    EXPECT_EQ(service.last(tickScript),
              (Variables{
                  {"userid", student}, {"subject", "MATHS"}, {"targetachieved", "7"}, {"targetvalue", "1"}}));

    tap("backbutton2.back2");
    EXPECT_EQ(background(2), 1);
    EXPECT_EQ(background(3), 1);
}

TEST_F(TargetListTest, LostTicksAreTakenBackHoweverManyWereOut)
{
    // This tick is stored before the hold starts, so the loss must bring card 5 back to the state
    // after this tap, not before it.
    tap(card(5, "targettick"));
    service.hold(tickScript);
    // Card 2 is pressed twice, so two lost requests for the same card have to be undone.
    for (const int number : {1, 2, 2, 5})
        app.press(card(number, "targettick"));
    loseHeldTicks();
    EXPECT_EQ(background(1), 2);
    EXPECT_EQ(background(2), 1);
    EXPECT_EQ(background(5), 2);
}

TEST_F(TargetListTest, ALostTickLeavesTheNextPageAlone)
{
    service.hold(tickScript);
    app.press(card(1, "targettick"));
    app.press("forward2.forwardbutton2");
    app.advance(1s);
    // Page 2 must be in place before the tick is lost. Its card 1 has the same path as the card
    // ticked on page 1, so undoing by path alone would change the wrong target.
    app.waitUntil([&] { return !app.isBlocked(); });
    loseHeldTicks();
    EXPECT_EQ(background(1), 1);
}

} // namespace
