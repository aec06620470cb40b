/*
 * Drives the paged list of groups and the dialogs opened from it, then checks what is on screen
 * and which variables the scripts were sent. The fixture signs in before each test, so a test
 * starts on the first page and must go forward to reach later groups. Where a test looks into a
 * move, or presses again during it, it uses app.press and advances the clock itself. Steps within
 * a test build on each other: a group added or a year saved early on is what later taps act upon.
 */
#include "support/ScreenTest.h"

namespace {

struct GroupListTest : ScreenTest {
    void SetUp() override { signIn(); }

    // The dialog's path is only a prefix, so the same three fields can be filled in addnewsubject
    // and in edittutor.
    void fillGroup(const QString& dialog, const QString& subject, const QString& className,
                   const QString& year)
    {
        app.type(dialog + ".subjectadd", subject);
        app.type(dialog + ".classadd", className);
        app.type(dialog + ".yearadd", year);
    }

    // Does not check that the group was accepted, so a test can also use it for input that must
    // send nothing.
    void addGroup(const QString& subject, const QString& className, const QString& year)
    {
        tap("addtolist.addsubject");
        fillGroup("addnewsubject", subject, className, year);
        tap("addnewsubject.subjectsubmit");
    }
};

TEST_F(GroupListTest, PagesForwardAndBackWithStaggeredSlots)
{
    EXPECT_TRUE(inView("tutor1"));
    EXPECT_FALSE(inView("subject1"));
    EXPECT_EQ(text("subject4.subjectname"), "PHYSICS");

    tap("forward.forwardbutton");
    // The second page asks for five numbers, 5 to 9, whether or not groups exist for them.
    EXPECT_EQ(service.last("subjectnamee.php"), (Variables{{"userid", "1"},
                                                           {"subjectnumber1", "5"},
                                                           {"subjectnumber2", "6"},
                                                           {"subjectnumber3", "7"},
                                                           {"subjectnumber4", "8"},
                                                           {"subjectnumber5", "9"}}));
    EXPECT_EQ(text("pagenumber"), "Screen 2");
    EXPECT_EQ(text("subject1.classname"), "13F");
    // Only two groups stand on the second page, so its third slot stays empty and there is nothing
    // to go forward to.
    for (const char* gone : {"tutor1", "subject3", "forward"})
        EXPECT_FALSE(inView(gone)) << gone;

    // On the second page the logout button is the way back to the first, not out of the app.
    app.press("logout.logoutbutton");
    app.advance(1s);
    app.awaitReplies();
    // The start is read right after the replies, before the clock moves on. From there tutor1
    // needs 600 ms to reach 7.15, subject2 is still on its way at that moment, and subject5 has
    // arrived after 1000 ms in all.
    EXPECT_EQ(app.get("tutor1").x, -807.15);
    app.advance(600ms);
    EXPECT_EQ(app.get("tutor1").x, 7.15);
    EXPECT_LT(app.get("subject2").x, 7.15);
    app.advance(400ms);
    EXPECT_EQ(app.get("subject5").x, 7.15);
}

TEST_F(GroupListTest, AddsAGroupOnThePageInViewAndCancelsByAnEmptyField)
{
    tap("forward.forwardbutton");
    // An empty year closes the dialog without a request, whatever the other two fields hold.
    addGroup("ART", "9Z", "");
    EXPECT_EQ(service.count("addclass2.php"), 0);

    // The comma typed after the year is dropped: "9," is sent as "9".
    addGroup("ART2", "9Z", "9,");
    EXPECT_EQ(service.last("addclass2.php"),
              (Variables{{"userid", "1"}, {"addsubject", "ART2"}, {"addclass", "9Z"}, {"addyear", "9"}}));
    // The new group takes the first free slot of the second page, which stays in view rather than
    // giving way to the first.
    EXPECT_EQ(text("subject3.subjectname"), "ART2");
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(GroupListTest, TheLeavingListTakesNoPress)
{
    for (const char* opener : {"addtolist.addsubject", "edityourprofile"}) {
        app.press(opener);
        // These presses fall while the list is sliding out. If one were taken, the screen number
        // or the page label would differ once everything has settled.
        for (const char* control : {"logout.logoutbutton", "forward.forwardbutton", "subject2.subject"})
            app.press(control);
        app.settle();
        EXPECT_FALSE(app.isBlocked()) << opener;
        EXPECT_EQ(app.screen(), 10);
        EXPECT_EQ(text("pagenumber"), "Screen 1");
        // Recovery brings the list back, so the second opener starts from the same state as the
        // first.
        tap("crashed");
    }
}

TEST_F(GroupListTest, ThePageLabelLeavesAndComesWithTheList)
{
    const auto shows = [this] { return app.get("pagenumber").alpha; };
    // Only the first pair names its type. A bare braced pair gives nothing to deduce from, so the
    // second takes the type of the first.
    for (const auto& [opener, closer] : {std::pair("edityourprofile", "editprofile.saveprofile"),
                                         {"addtolist.addsubject", "addnewsubject.subjectsubmit"}}) {
        app.press(opener);
        app.advance(500ms);
        EXPECT_NEAR(shows(), 0.5, 0.05) << opener << ": halfway out with the list";
        app.settle();
        EXPECT_EQ(shows(), 0) << opener << ": the dialog stands on an emptied page";
        tap(closer);
        EXPECT_EQ(shows(), 1) << opener;
    }

    tap("subject2.subject");
    app.press("backclassmenu");
    // Looks at the frames drawn during the way back, since the end state alone would not show a
    // label that appeared too early.
    EXPECT_EQ(framesShownWhileDimmed("pagenumber"), 0) << "alone on the dimmed page, before the list";
    app.settle();
    EXPECT_EQ(shows(), 1);
}

TEST_F(GroupListTest, AGroupWithoutAYearOpensItsOwnEditorWhateverItsSubject)
{
    tap("forward.forwardbutton");
    // A year of "00" counts as no year, so tapping the group opens its editor instead of its menu.
    // The subject begins with TUTOR to show that the name does not make it a tutor group.
    addGroup("TUTORIAL", "X", "00");
    tap("subject3.subject");
    ASSERT_TRUE(inView("editsubject"));
    EXPECT_EQ(text("editsubject.yearadd"), "00");

    app.type("editsubject.yearadd", "12");
    tap("editsubject.savesubject");
    // Here classname carries the subject and classname2 the class; in the tutor group's script
    // classname is the class itself.
    EXPECT_EQ(
        service.last("editclasssavec.php"),
        (Variables{{"userid", "1"}, {"classname", "TUTORIAL"}, {"classname2", "X"}, {"yeargroup", "12"}}));
    EXPECT_EQ(service.count("edittutorsave2.php"), 0);
    // With a year of 12 saved, the same tap now leads on to the group's menu.
    tap("subject3.subject");
    EXPECT_EQ(app.screen(), 21);
}

TEST_F(GroupListTest, TheTutorGroupAsksForItsYearFirst)
{
    // A tutor year of "0" counts as not set, and the editor shows it as an empty field rather than
    // as a zero.
    service.sql("UPDATE teaching_groups SET year = '0' WHERE is_tutor");
    tap("tutor1.tutor");
    EXPECT_EQ(text("edittutor.classadd"), "10T");
    EXPECT_EQ(text("edittutor.yearadd"), "");

    // The subject typed here goes nowhere: the request below holds only the class and the year.
    fillGroup("edittutor", "IGNORED", "9T", "9");
    tap("edittutor.savesubject");
    EXPECT_EQ(service.last("edittutorsave2.php"),
              (Variables{{"userid", "1"}, {"classname", "9T"}, {"yeargroup", "9"}}));
    tap("tutor1.tutor");
    EXPECT_EQ(text("subjectname.subjectname"), "TUTOR");
    EXPECT_EQ(text("classmenu.classy"), "9T");
}

TEST_F(GroupListTest, DeletesOnceAndOnlyAfterYes)
{
    tap("forward.forwardbutton");
    tap("subject1.deletesubject");
    EXPECT_EQ(text("deletemessage.deletetitle"), "DELETING A GROUP");
    EXPECT_EQ(text("deletemessage.deletesubject"), "13F");
    // No is pressed without waiting for the question to leave, so the yes that follows meets it on
    // its way out and must not delete.
    app.press("deletemessage.nobutton");
    tap("deletemessage.yesbutton");
    EXPECT_EQ(service.count("delclass.php"), 0);

    tap("subject1.deletesubject");
    // Two presses of yes make one request. The group is named by subject and class, not by its
    // slot or number.
    app.press("deletemessage.yesbutton");
    tap("deletemessage.yesbutton");
    EXPECT_EQ(service.count("delclass.php"), 1);
    EXPECT_EQ(service.last("delclass.php"),
              (Variables{{"userid", "1"}, {"subject", "MATHS"}, {"classname", "13F"}}));
    // Deleting from the second page returns to the first.
    EXPECT_EQ(text("pagenumber"), "Screen 1");
    EXPECT_TRUE(inView("tutor1"));
}

TEST_F(GroupListTest, ARefusedWriteWaitsForRecovery)
{
    tap("subject2.editsubject");
    app.type("editsubject.classadd", "10Q");
    tap("editsubject.savesubject");
    // The first save was refused and left the app blocked, so this second one sends nothing and
    // the count stays at one.
    tap("editsubject.savesubject");
    EXPECT_TRUE(app.isBlocked());
    EXPECT_EQ(service.count("editclasssavec.php"), 1);

    tap("crashed");
    // The list shows the class as the service still has it, not the 10Q that was typed.
    EXPECT_EQ(text("subject2.classname"), "10A");
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(GroupListTest, TheProfileSavesOnlyWhatCanSignInAgain)
{
    tap("edityourprofile");
    EXPECT_EQ(text("editprofile.updatepassword"), "1234");
    EXPECT_EQ(text("editprofile.yeargroup"), "STAFF");

    // A centre in small letters is not sent at all; the same letters as capitals are accepted
    // below.
    app.type("editprofile.centreid", "hill");
    tap("editprofile.saveprofile");
    EXPECT_EQ(service.count("checkprofile4.php"), 0);

    app.type("editprofile.centreid", "HILL");
    app.type("editprofile.yeargroup", "7");
    tap("editprofile.saveprofile");
    EXPECT_EQ(service.last("checkprofile4.php"), (Variables{{"idvalue", "1"},
                                                            {"updatecentreid", "HILL"},
                                                            {"userid", "TEACHER"},
                                                            {"updatepassword", "1234"},
                                                            {"updateyear", "7"}}));

    tap("subject2.subject");
    tap("classmenu.myrevision");
    EXPECT_EQ(service.last("studentnamebb.php").at("centrevalue"), "DEMO")
        << "a changed centre counts from the next sign-in";
}

TEST_F(GroupListTest, AFactStandsWholeAboutTheCentreOfItsBandAndScrollsWhereItWouldPassTheScreen)
{
    QStringList lines;
    for (int line = 1; line <= 40; ++line)
        lines += QString::number(line);
    double lineHeight = 0;
    // The first fact holds a tag, a line break and an ampersand, which must appear as typed and
    // not be read as markup. The one-line fact comes before the long one because its height serves
    // as the measure for the forty lines.
    for (const QString& fact : {QString("<b>Two</b>\nlines, & more"), QString("1"), lines.join('\n')}) {
        service.answerStatus("interestingfact.php", fact.toStdString());
        tap("editprofileextras.interestingfacts");
        const auto shown = app.get("factviewer.factcomment");
        EXPECT_EQ(shown.text, fact);
        // The band runs from 100 to 439.5. A fact 39.5 high stands at (339.5 - 39.5) / 2 + 100 =
        // 250; one 739.5 high gets -100, above the band, which is why a long fact has to be
        // shifted when drawn.
        EXPECT_DOUBLE_EQ(shown.y, (339.5 - shown.height) / 2 + 100);
        EXPECT_TRUE(inView("factviewer.factdone"));
        if (fact == "1")
            lineHeight = shown.height;
        tap("factviewer.factdone");
    }
    EXPECT_NEAR(app.get("factviewer.factcomment").height, lines.size() * lineHeight, lineHeight);

    // Too long for the display, it starts at its beginning, below the bar, and dragging brings in its end.
    tap("editprofileextras.interestingfacts");
    const QString fact = "factviewer.factcomment";
    // Gives the drawn top edge for -1 and the bottom edge for +1, scrolling included, unlike the
    // plain y checked above.
    const auto edge = [this, &fact](double side) {
        return drawnAt(fact).center().y() + side * drawnAt(fact).height() / 2;
    };
    EXPECT_GT(edge(-1), 88);
    EXPECT_GT(edge(+1), 800);
    for (int drag = 0; drag < 4; ++drag) {
        // The drag starts 100 above the done button so that it does not press it. Each of the four
        // drags moves up 300 in ten steps of 30.
        const QPointF start = app.centreOf("factviewer.factdone") - QPointF(0, 100);
        app.down(start);
        for (int step = 1; step <= 10; ++step)
            app.move(start - QPointF(0, 30 * step));
        app.up(start - QPointF(0, 300));
        app.settle();
    }
    EXPECT_LT(edge(+1), app.centreOf("factviewer.factdone").y() - 22);
    EXPECT_LT(edge(-1), 0);
    tap("factviewer.factdone");
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(GroupListTest, ThePasswordFinderPagesAndStartsAfreshOnFocus)
{
    tap("editprofileextras.passwordfinder");
    // A search without a name still shows the waiting message but sends no request.
    tap("findprofile.findprofile");
    EXPECT_EQ(text("findprofile.message"), "Please wait...");
    EXPECT_EQ(service.count("passwordfinder4.php"), 0);

    EXPECT_TRUE(inView("findprofile.emptynotice"));
    app.type("findprofile.userid", "ZZZ");
    tap("findprofile.findprofile");
    EXPECT_EQ(text("findprofile.message"), "Search completed. 0 student/s found.");
    EXPECT_TRUE(inView("findprofile.emptynotice"));

    app.type("findprofile.userid", "A");
    tap("findprofile.findprofile");
    EXPECT_EQ(text("findprofile.message"), "Search completed. 10 student/s found.");
    EXPECT_FALSE(inView("findprofile.emptynotice"));
    EXPECT_EQ(text("findprofile.email2"), text("findprofile.userid2").toLower() + "@demo.example");
    EXPECT_FALSE(inView("findprofile.back"));

    tap("findprofile.forward");
    EXPECT_EQ(service.last("passwordfinder4.php"),
              (Variables{{"idvalue", "1"}, {"userid", "A"}, {"centreid", "DEMO"}, {"screennumber", "2"}}));
    // Ten students were found and the second page has three of them, so the fourth row is empty
    // and there is no further page.
    EXPECT_TRUE(inView("findprofile.password3"));
    EXPECT_FALSE(inView("findprofile.password4"));
    EXPECT_FALSE(inView("findprofile.forward"));

    // The reply to the back press is held until the name field has been pressed. Arriving late, it
    // must not refill the rows or the message that the press cleared.
    service.hold("passwordfinder4.php");
    app.press("findprofile.back");
    app.press("findprofile.userid");
    service.restore("passwordfinder4.php");
    app.settle();
    EXPECT_EQ(text("findprofile.userid"), "");
    EXPECT_EQ(text("findprofile.message"), "");
}

} // namespace
