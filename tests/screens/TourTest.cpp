/*
 * Walks through the features of a running app and service: each stop saves something with the
 * app's own buttons, then both are started afresh and each thing is looked for again. The test
 * runs the saving methods of the table in order, restarts, and runs the finding ones. Stops after
 * sign-in begin on the subject list, and each stop ends there. Values known only at run time pass
 * between the halves in saved, while tap() collects the screens in entered for a last comparison.
 * Some stops read what others saved, so neither half of a pair can be changed alone.
 */
#include "app/ScreenId.h"
#include "platform/Items.h"
#include "support/Driver.h"
#include "support/Printers.h"
#include "support/TestService.h"

#include <set>

namespace {

/// A teacher's day: something saved in every feature by the app's own buttons, then app and service
/// started afresh on the same stored school, and each thing found again on its screen.
struct Tour : testing::Test {
    Tour() { startApp(); }

    void startApp()
    {
        // The old app has to be gone before the new one is made, because make_unique would
        // otherwise build the second on the same device folder while the first is still alive.
        m_app.reset();
        m_app = std::make_unique<Driver>(service.address(), deviceFolder.path());
    }

    void restart()
    {
        // The app goes first, so that it does not see its service vanish. startApp() asks for the
        // address again after the service is back, and the device folder stays, which is how the
        // login names are remembered.
        m_app.reset();
        service.restart();
        startApp();
    }

    Driver& app() { return *m_app; }

    /// Presses an item, lets all that follows happen, and notes the screen that it ends on.
    void tap(const QString& path)
    {
        app().press(path);
        app().settle();
        // Only the screen at the end counts, not those passed on the way. A plain app().press()
        // notes nothing, so a press that leads to a new screen should go through here.
        entered.insert(ScreenId(app().screen()));
    }
    void type(const QString& path, const QString& typed) { app().type(path, typed); }
    QString text(const QString& path) { return app().get(path).text; }
    // The order matters: asking for an item that does not exist throws, so its presence is settled
    // first.
    bool inView(const QString& path) { return isThere(path) && app().get(path).inview; }
    bool isThere(const QString& path)
    {
        // The driver reports a missing item by an exception. Here that is an expected answer, used
        // to find the end of a numbered row of items; other exceptions pass through.
        try {
            app().get(path);
            return true;
        } catch (const Driver::Error&) {
            return false;
        }
    }

    /// Pages through a list from where it stands until a card shows the text; gives the card's path.
    QString findCard(const QString& stem, const QString& part, const QString& wanted, const QString& forward)
    {
        // The inner loop ends at the first number without an item, so the count of cards on a page
        // need not be known. Cards out of view are skipped, because they may still hold a text. An
        // empty path means that the last page was reached; the caller has to check it. The search
        // never pages back.
        for (;;) {
            for (int number = 1; isThere(numbered(stem, number)); ++number) {
                const QString card = numbered(stem, number);
                if (inView(card + '.' + part) && text(card + '.' + part) == wanted)
                    return card;
            }
            if (!inView(forward))
                return {};
            tap(forward);
        }
    }

    /// Presses the back buttons in view until the screen is reached.
    void backTo(ScreenId screen)
    {
        // When several of these are in view at once, the first in the list is pressed. A new
        // screen with a back button of its own needs its path added here.
        static const QString backs[] = {"websiteback",
                                        "dateback",
                                        "feedback",
                                        "revisionback",
                                        "skillstestback",
                                        "cadrelback",
                                        "cadreltutorback",
                                        "timetableback",
                                        "gapback",
                                        "backtriumph",
                                        "graphtoolbackbutton",
                                        "backbutton.back",
                                        "shieldback",
                                        "backbutton2.back2",
                                        "shuffleback",
                                        "studentback",
                                        "feedbackback",
                                        "quizzesback",
                                        "quizquestionsback",
                                        "poback",
                                        "poback2",
                                        "poback3",
                                        "seatinglogout",
                                        "logout.logoutbutton",
                                        "backclassmenu"};
        // Ten presses are the limit, so two screens that lead back to each other end in a failure
        // and not in an endless loop. An assertion returns from this method only; the test notices
        // it through HasFatalFailure().
        for (int presses = 0; app().screen() != int(screen); ++presses) {
            ASSERT_LT(presses, 10) << "no way back to " << int(screen) << " from " << app().screen();
            const auto back = std::ranges::find_if(backs, [&](const QString& path) { return inView(path); });
            ASSERT_NE(back, std::end(backs)) << "no back button on " << app().screen();
            tap(*back);
        }
    }

    void openGroup(const QString& subject, const QString& className = {})
    {
        // The tutor group has a tile of its own that is tapped directly, so it is not searched for
        // and the class name is not used.
        if (subject == "TUTOR")
            return tap("tutor1.tutor");
        // The search starts from the page in view and goes forward only, so call this on the
        // subject list, as each stop after sign-in does.
        const QString slot = findGroup(subject, className);
        ASSERT_FALSE(slot.isEmpty()) << subject.toStdString() << ' ' << className.toStdString();
        tap(slot + ".subject");
    }
    QString findGroup(const QString& subject, const QString& className)
    {
        // Both the subject and the class have to match, since one subject may be taught to several
        // classes. When no forward button is left the result is an empty path, which openGroup()
        // turns into a failure.
        for (;;) {
            for (int number = 1; number <= 5; ++number) {
                const QString slot = numbered("subject", number);
                if (inView(slot) && text(slot + ".subjectname") == subject &&
                    text(slot + ".classname") == className)
                    return slot;
            }
            if (!inView("forward.forwardbutton"))
                return {};
            tap("forward.forwardbutton");
        }
    }

    /// What a student of MATHS 10A does on their device.
    void student(const char* command, const char* user, school::Variables options)
    {
        // Acts on the service from outside the app, so the app under test learns of it only by
        // asking; let it settle before looking for the effect.
        service.mathsStudent(command, user, std::move(options));
    }

    // Each feature: what the teacher saves, and how it is found again after the restart.
    void signIn();
    void signInAgain();
    void addGroup();
    void findGroupAgain();
    void fillTimetable();
    void findTimetable();
    void addDate();
    void findDate();
    void setHomework();
    void findHomework();
    void removeFromRegister();
    void findRegister();
    void gradeStudent();
    void findGrades();
    void addTarget();
    void findTarget();
    void fillTutorRecord();
    void findTutorRecord();
    void addTriumph();
    void findTriumph();
    void fillStudentOverview();
    void findStudentOverview();
    void fillTutorGroupOverview();
    void findTutorGroupOverview();
    void postNotice();
    void findNotice();
    void fillClassOverview();
    void findClassOverview();
    void fillHomeworkOverview();
    void findHomeworkOverview();
    void seatStudent();
    void findSeat();
    void giveSanction();
    void findSanction();
    void addWebsite();
    void findWebsite();
    void collectFeedback();
    void findFeedbackReset();
    void addQuiz();
    void findQuiz();
    void addSkillsTest();
    void findSkillsTest();
    void postTopic();
    void findTopic();
    void addGapAnalysis();
    void findGapAnalysis();
    void addRevisionCard();
    void findRevisionCard();
    void drawMindMap();
    void findMindMap();

    TestService service;
    QTemporaryDir deviceFolder;
    // Holds the screens of both halves, as it is not cleared by the restart.
    std::set<ScreenId> entered;

    /// What the first half of the tour notes for the second.
    struct {
        QString newcomer;
        QString removedStudent;
        QString seated;
        int sanctions = 0;
        int triumphs = 0;
        int targets = 0;
    } saved;

private:
    // Declared after the service and the folder, so it is destroyed before them and the app never
    // outlives what it works on.
    std::unique_ptr<Driver> m_app;
};

// Signs in and changes the password at once, so the later sign-in can tell whether the change was
// stored. The sign-in names are left to the device folder.
void Tour::signIn()
{
    type("loginmovie.logincentreid", "DEMO");
    type("loginmovie.loginuserid", "TEACHER");
    type("loginmovie.loginpassword", "1234");
    tap("loginmovie.loginbutton");
    EXPECT_EQ(app().screen(), int(ScreenId::subjectlist));

    tap("edityourprofile");
    type("editprofile.updatepassword", "5678");
    tap("editprofile.saveprofile");
}

void Tour::signInAgain()
{
    // The centre and the user are filled in from the device folder, so only passwords are typed
    // here. The old one has to be refused first: once the new one is accepted, the login screen is
    // gone.
    EXPECT_EQ(app().screen(), int(ScreenId::loginhome));
    EXPECT_EQ(text("loginmovie.logincentreid"), "DEMO");
    EXPECT_EQ(text("loginmovie.loginuserid"), "TEACHER");
    type("loginmovie.loginpassword", "1234");
    tap("loginmovie.loginbutton");
    EXPECT_EQ(text("loginmovie.phpmessage"), "Login details not recognised.") << "the old password";

    type("loginmovie.loginpassword", "5678");
    tap("loginmovie.loginbutton");
    EXPECT_EQ(app().screen(), int(ScreenId::subjectlist));
}

// Path of a part of one row in a group's register, counted from 1.
QString registerRow(int number, const QString& part)
{
    return QString("progresstrackerhome.student%1.%2").arg(number).arg(part);
}

// Creates a class and fills it from the student search. The register has to be empty at first, so
// that the student added is sure to be in row 1, where the name is noted for the second half.
void Tour::addGroup()
{
    tap("addtolist.addsubject");
    type("addnewsubject.subjectadd", "DRAMA");
    type("addnewsubject.classadd", "9Z");
    type("addnewsubject.yearadd", "9");
    tap("addnewsubject.subjectsubmit");

    openGroup("DRAMA", "9Z");
    tap("classmenu.myrevision");
    EXPECT_TRUE(inView("progresstrackerhome.emptynotice"));
    tap("progresstrackerhome.addstudent");
    type("addastudentregister.userid", "A");
    tap("addastudentregister.findprofile");
    // Takes the first search result that offers an add button. The loop stops at 7 even if none
    // does, and the checks that follow then fail.
    int offered = 1;
    while (offered < 7 && !inView(numbered("addastudentregister.add", offered)))
        ++offered;
    tap(numbered("addastudentregister.add", offered));
    saved.newcomer = text(registerRow(1, "studentname"));
    EXPECT_FALSE(saved.newcomer.isEmpty());
    backTo(ScreenId::subjectlist);
}

// The class must hold the noted student and nobody else, which is why row 2 is checked to be out
// of view.
void Tour::findGroupAgain()
{
    openGroup("DRAMA", "9Z");
    tap("classmenu.myrevision");
    EXPECT_EQ(text(registerRow(1, "studentname")), saved.newcomer);
    EXPECT_FALSE(inView(registerRow(2, "studentname")));
    backTo(ScreenId::subjectlist);
}

// Fills one cell through the editor. The yes button only changes the grid; the separate save
// button sends it to the service.
void Tour::fillTimetable()
{
    tap("editprofileextras.timetable");
    tap("period2.periodtues");
    type("timetablemagnify.Subject", "DRAMA");
    type("timetablemagnify.Room", "HALL");
    tap("timetablemagnify.yesbutton");
    tap("timetable.savesubjectprofile");
    backTo(ScreenId::subjectlist);
}

void Tour::findTimetable()
{
    tap("editprofileextras.timetable");
    EXPECT_EQ(text("period2.periodtues.subjectname"), "DRAMA");
    EXPECT_EQ(text("period2.periodtues.room"), "HALL");
    backTo(ScreenId::subjectlist);
}

// Adds a date by its subject alone and leaves the other fields as the form offers them.
void Tour::addDate()
{
    tap("editprofileextras.importantdates");
    tap("datecard.addtolist");
    type("dateview.importantsubject", "PARENTS EVENING");
    tap("dateview.submitdate");
    backTo(ScreenId::subjectlist);
}

// Pages through the cards, as the new date need not be on the first page.
void Tour::findDate()
{
    tap("editprofileextras.importantdates");
    EXPECT_FALSE(
        findCard("datecard.importantdate", "importantsubject", "PARENTS EVENING", "forward.forwardbutton")
            .isEmpty());
    backTo(ScreenId::subjectlist);
}

void Tour::setHomework()
{
    openGroup("MATHS", "10A");
    tap("classmenu.gradebutton.tasksetter");
    type("homeworkview.homeworktask", "Finish the worksheet");
    tap("homeworkview.submithomework");
    backTo(ScreenId::subjectlist);
}

// Opening the task setter shows the task that was set. Its form is closed with the submit button,
// which sends the same task once more.
void Tour::findHomework()
{
    openGroup("MATHS", "10A");
    tap("classmenu.gradebutton.tasksetter");
    EXPECT_EQ(text("homeworkview.homeworktask"), "Finish the worksheet");
    tap("homeworkview.submithomework");
    backTo(ScreenId::subjectlist);
}

// Takes the last of 32 students off the register. The press only marks the row; the button above
// the list removes the marked ones, and the name is noted before that.
void Tour::removeFromRegister()
{
    openGroup("MATHS", "10A");
    tap("classmenu.myrevision");
    saved.removedStudent = text(registerRow(32, "studentname"));
    app().press(registerRow(32, "deletestudent"));
    tap("progresstrackerhome.deleteselectedfromabove");
    EXPECT_FALSE(inView(registerRow(32, "studentname")));
    backTo(ScreenId::subjectlist);
}

// Row 31 in view and row 32 out of view fix the number of students, and comparing names shows that
// the right one left. Later checks count on the 31 as well.
void Tour::findRegister()
{
    openGroup("MATHS", "10A");
    tap("classmenu.myrevision");
    EXPECT_TRUE(inView(registerRow(31, "studentname")));
    EXPECT_FALSE(inView(registerRow(32, "studentname")));
    for (int number = 1; number <= 31; ++number)
        EXPECT_NE(text(registerRow(number, "studentname")), saved.removedStudent);
    backTo(ScreenId::subjecthome2);

    // The second list has rows of its own, so it is counted separately. The inView() results add
    // up as 0 or 1 for each row, and 31 of the 32 must be filled.
    tap("classmenu.cadrel");
    int rows = 0;
    for (int row = 1; row <= 32; ++row)
        rows += inView(numbered("cadrel.pupil", row) + ".pupilname");
    EXPECT_EQ(rows, 31);
    backTo(ScreenId::subjectlist);
}

// Grades the first student of MATHS 10A. The B is read again by the class overview and the student
// overview, so a change here has to be made there too. The graph is opened to include its screen
// in the save half.
void Tour::gradeStudent()
{
    openGroup("MATHS", "10A");
    tap("classmenu.myrevision");
    tap(registerRow(1, "highlightstudent"));
    type("record.aut1", "B");
    type("record.target2", "5C");
    tap("record.savesubjectprofile.saveprofile");
    tap("record.graph");
    backTo(ScreenId::subjectlist);
}

void Tour::findGrades()
{
    openGroup("MATHS", "10A");
    tap("classmenu.myrevision");
    tap(registerRow(1, "highlightstudent"));
    EXPECT_EQ(text("record.aut1"), "B");
    EXPECT_EQ(text("record.target2"), "5C");
    tap("record.graph");
    EXPECT_TRUE(inView("graphtool.KS2result"));
    // The KS2 level typed as target2 has to reach the graph as well, at the height that belongs to
    // a 5C.
    EXPECT_NEAR(app().get("graphtool.KS2result").y, 366.85, 1e-9) << "a 5C";
    backTo(ScreenId::subjectlist);
}

// Adds a target to the first student of MATHS 10A. It raises the target count that addTriumph()
// noted, so it has to run after that method.
void Tour::addTarget()
{
    openGroup("MATHS", "10A");
    tap("classmenu.myrevision");
    tap(registerRow(1, "highlightstudent"));
    tap("record.targets");
    tap("targets.addtolist.addsubject");
    type("addtarget.targetcomment", "Show the working, every time: 100%");
    tap("addtarget.savesubject");
    backTo(ScreenId::subjectlist);
}

void Tour::findTarget()
{
    openGroup("MATHS", "10A");
    tap("classmenu.myrevision");
    tap(registerRow(1, "highlightstudent"));
    tap("record.targets");
    // The comma, the colon and the percent sign have to come back unchanged, since the whole text
    // is compared.
    EXPECT_FALSE(findCard("targets.smarttarget", "targetcomment", "Show the working, every time: 100%",
                          "forward2.forwardbutton2")
                     .isEmpty());
    backTo(ScreenId::subjectlist);
}

// Fills two fields of the first student in the tutor group; the percent sign is part of the stored
// text.
void Tour::fillTutorRecord()
{
    openGroup("TUTOR");
    tap("classmenu.myrevision");
    tap(registerRow(1, "highlightstudent"));
    type("tutorrecord.attendance", "96%");
    type("tutorrecord.ambitions", "PILOT");
    tap("tutorrecord.savesubjectprofile.saveprofile");
    backTo(ScreenId::subjectlist);
}

void Tour::findTutorRecord()
{
    openGroup("TUTOR");
    tap("classmenu.myrevision");
    tap(registerRow(1, "highlightstudent"));
    EXPECT_EQ(text("tutorrecord.attendance"), "96%");
    EXPECT_EQ(text("tutorrecord.ambitions"), "PILOT");
    // This text comes from postNotice(), whose stop stands later in the table. It is there by now
    // because the whole save half runs before the first search.
    EXPECT_THAT(text("tutorrecord.housefeed").toStdString(), testing::HasSubstr("BRING YOUR PLANNERS"));
    backTo(ScreenId::subjectlist);
}

// Notes both reward counts before anything is added, then adds one triumph. toInt() gives 0 for a
// text that is no number, so an empty counter counts as none.
void Tour::addTriumph()
{
    openGroup("TUTOR");
    tap("classmenu.myrevision");
    tap(registerRow(1, "highlightstudent"));
    tap("tutorrecord.tutorshield");
    saved.triumphs = text("rewards.triumphcount").toInt();
    saved.targets = text("rewards.targetcount").toInt();
    // The rewards screen is left only as far as the tutor record, because the triumphs are opened
    // from there.
    backTo(ScreenId::tutorhome);
    tap("tutorrecord.tutortriumph");
    tap("triumphs.addtolist.addsubject");
    type("addtriumph.triumphcomment", "Captain of the U15 team & \"player of the year\"");
    tap("addtriumph.savesubject");
    backTo(ScreenId::subjectlist);
}

void Tour::findTriumph()
{
    openGroup("TUTOR");
    tap("classmenu.myrevision");
    tap(registerRow(1, "highlightstudent"));
    tap("tutorrecord.tutorshield");
    // Each count must be exactly one higher than noted. The extra target was saved in MATHS, so
    // the first student of the tutor group and of 10A has to be the same person.
    EXPECT_EQ(text("rewards.triumphcount").toInt(), saved.triumphs + 1);
    EXPECT_EQ(text("rewards.targetcount").toInt(), saved.targets + 1) << "the new target of MATHS";
    backTo(ScreenId::tutorhome);
    tap("tutorrecord.tutortriumph");
    EXPECT_FALSE(findCard("triumphs.triumph", "triumphcomment",
                          "Captain of the U15 team & \"player of the year\"", "forward2.forwardbutton2")
                     .isEmpty());
    backTo(ScreenId::subjectlist);
}

// Reaches the overview through the tutor group's list and its first student, then stores a grade
// in the third column of the first row.
void Tour::fillStudentOverview()
{
    openGroup("TUTOR");
    tap("classmenu.cadrel");
    tap("cadreltutor.pupil1.gotostudent");
    type("performanceoverview.data1iii", "D");
    tap("performanceoverview.savesubjectprofile.saveprofile");
    backTo(ScreenId::subjectlist);
}

void Tour::findStudentOverview()
{
    openGroup("TUTOR");
    tap("classmenu.cadrel");
    tap("cadreltutor.pupil1.gotostudent");
    EXPECT_EQ(text("performanceoverview.data1iii"), "D");
    // The row of MATHS is searched for by name, because its place depends on the student's
    // subjects. If none of the 15 rows matches, the loop stops at the last and the checks below
    // fail.
    int maths = 1;
    while (maths < 15 && text(numbered("performanceoverview.data", maths)) != "MATHS")
        ++maths;
    // Both values were entered on other screens, so this shows that the overview reads the same
    // stored grades: column i from gradeStudent() and column ii from fillClassOverview().
    EXPECT_EQ(text(numbered("performanceoverview.data", maths) + "i"), "B") << "saved in the student record";
    EXPECT_EQ(text(numbered("performanceoverview.data", maths) + "ii"), "C") << "saved in the class overview";
    backTo(ScreenId::subjectlist);
}

// Uses the same overview items as a student or a class does, but reached from the tutor group's
// menu, so the 4 must be kept apart from their values.
void Tour::fillTutorGroupOverview()
{
    openGroup("TUTOR");
    tap("classmenu.classoverview");
    type("performanceoverview.data2i", "4");
    tap("performanceoverview.savesubjectprofile.saveprofile");
    backTo(ScreenId::subjectlist);
}

void Tour::findTutorGroupOverview()
{
    openGroup("TUTOR");
    tap("classmenu.classoverview");
    EXPECT_EQ(text("performanceoverview.data2i"), "4");
    backTo(ScreenId::subjectlist);
}

// Posts to the house feed by title alone. The text is looked for in two places later, on the feed
// itself and in the tutor record.
void Tour::postNotice()
{
    openGroup("TUTOR");
    tap("classmenu.housefeed");
    tap("feedcard.addtolist");
    type("feedview.titletext", "BRING YOUR PLANNERS");
    tap("feedview.yesbutton");
    backTo(ScreenId::subjectlist);
}

void Tour::findNotice()
{
    openGroup("TUTOR");
    tap("classmenu.housefeed");
    // The notice is expected on the first card, so no paging is needed.
    EXPECT_EQ(text("feedcard.importantfeed1.importantsubject"), "BRING YOUR PLANNERS");
    backTo(ScreenId::subjectlist);
}

// Stores a second-column grade for the first student, which the student overview reads later. The
// padlock is pressed after the save, so its state has to be stored by the press itself.
void Tour::fillClassOverview()
{
    openGroup("MATHS", "10A");
    tap("classmenu.classoverview");
    type("performanceoverview.data1ii", "C");
    tap("performanceoverview.savesubjectprofile.saveprofile");
    tap("performanceoverview.padlock3");
    backTo(ScreenId::subjectlist);
}

void Tour::findClassOverview()
{
    openGroup("MATHS", "10A");
    tap("classmenu.classoverview");
    EXPECT_EQ(text("performanceoverview.data1ii"), "C");
    // Column i was never typed on this screen; it has to show the grade from the student record.
    EXPECT_EQ(text("performanceoverview.data1i"), "B") << "saved in the student record";
    // Picture 2 is the state after one press, so the padlock kept its change through the restart.
    EXPECT_EQ(app().get("performanceoverview.padlock3").picture, 2);
    // Both report buttons only bring up a message, which has to be closed before the next press.
    for (const char* report : {"reportprint", "reportwhole"}) {
        tap(QString("performanceoverview.") + report);
        EXPECT_TRUE(inView("availableondesktop")) << report;
        tap("availableondesktop.yesbutton");
    }
    backTo(ScreenId::subjecthome2);
    tap("classmenu.pobutton.comparison");
    EXPECT_EQ(text("performancecomparison.group1"), "10A");
    // The comparison counts students from the register, so it must agree with the 31 that
    // removeFromRegister() left.
    EXPECT_EQ(text("performancecomparison.data1a"), "31") << "students, after one left the register";
    tap("performancecomparison.submithomework");
    backTo(ScreenId::subjectlist);
}

// Stores one mark for the first student on the homework overview, a separate screen from the class
// overview with a save button of its own.
void Tour::fillHomeworkOverview()
{
    openGroup("MATHS", "10A");
    tap("classmenu.gradeoverview");
    type("homeworkoverview.data1i", "7");
    tap("homeworkoverview.savesubjectprofile.saveprofile");
    backTo(ScreenId::subjectlist);
}

void Tour::findHomeworkOverview()
{
    openGroup("MATHS", "10A");
    tap("classmenu.gradeoverview");
    EXPECT_EQ(text("homeworkoverview.data1i"), "7");
    backTo(ScreenId::subjectlist);
}

// Seats a student in two presses: the highlight picks the student, the seat then takes the one
// picked, so the order matters. The name is read before the presses and noted for the second half.
void Tour::seatStudent()
{
    openGroup("MATHS", "10A");
    tap("classmenu.seatingplan");
    saved.seated = text("seatingplan.studentname2");
    app().press("seatingplan.sitstudenthighlight2");
    app().press("seatingplan.seat1.seatcontrol");
    tap("seatingplan.savesubjectprofile.saveprofile");
    backTo(ScreenId::subjectlist);
}

void Tour::findSeat()
{
    openGroup("MATHS", "10A");
    tap("classmenu.seatingplan");
    EXPECT_EQ(text("seatingplan.seat1.nameseat"), saved.seated);
    backTo(ScreenId::subjectlist);
}

// Picks the kind of sanction first and then the seat it goes to. The count at that seat is noted
// beforehand, because the stored school may already hold some.
void Tour::giveSanction()
{
    openGroup("MATHS", "10A");
    tap("classmenu.seatingplan2");
    saved.sanctions = text("seatingplan2.seat1.behaviour").toInt();
    app().press("seatingplan2.bup");
    app().press("seatingplan2.seat1.seatcontrol");
    tap("seatingplan2.savesubjectprofile");
    backTo(ScreenId::subjectlist);
}

void Tour::findSanction()
{
    openGroup("MATHS", "10A");
    tap("classmenu.seatingplan2");
    // Compared with the noted count, not with 1, so sanctions that were there before do no harm.
    EXPECT_EQ(text("seatingplan2.seat1.behaviour").toInt(), saved.sanctions + 1);
    backTo(ScreenId::subjectlist);
}

// The subject carries an ampersand and a pound sign, which have to survive the way to the service
// and back.
void Tour::addWebsite()
{
    openGroup("MATHS", "10A");
    tap("classmenu.usefulwebsite");
    tap("usefulwebsites.addtolist");
    type("websiteview.websitesubject", "Times tables & £1 games");
    type("websiteview.websiteaddress", "https://tables.example");
    tap("websiteview.submitwebsite");
    backTo(ScreenId::subjectlist);
}

void Tour::findWebsite()
{
    openGroup("MATHS", "10A");
    tap("classmenu.usefulwebsite");
    // The whole subject is compared, so a sign that changed on the way would leave the path empty
    // and end the stop here.
    const QString card = findCard("usefulwebsites.importantwebsite", "importantsubject",
                                  "Times tables & £1 games", "forward.forwardbutton");
    ASSERT_FALSE(card.isEmpty());
    app().press(card + ".gotolink");
    // The driver records what the app would open in a browser. value(0) gives an empty address
    // when nothing was opened, so the check fails without reading past the end.
    EXPECT_EQ(app().browsed().value(0), QUrl("https://tables.example"));
    backTo(ScreenId::subjectlist);
}

// Path of a part of one row in the results list, which the feedback and the forum answers both
// use.
QString resultsRow(int number, const QString& part)
{
    return QString("resultsregister.student%1.%2").arg(number).arg(part);
}

// Visits the name spinner, then collects one written answer. The second part plays both sides: the
// teacher opens the pad and the student answers from another device.
void Tour::collectFeedback()
{
    openGroup("MATHS", "10A");
    tap("classmenu.globalrevision");
    tap("feedbackoption.jumpto");
    tap("spinner");
    EXPECT_FALSE(text("world.name1").isEmpty());
    backTo(ScreenId::aflhome);

    tap("feedbackoption.writtenpad");
    // The pad has to be open before the student answers, and the app has to settle afterwards so
    // that it can fetch the answer before the waiting message is closed.
    student("answer", "ADAMSK", {{"pad", "written"}, {"answer", "Seven"}});
    app().settle();
    tap("waitingmessage.nobutton");
    EXPECT_EQ(text(resultsRow(1, "studentresponse")), "Seven");
    backTo(ScreenId::subjectlist);
}

// The opposite of the other stops: what was collected must be gone, not found. The same path is
// walked again so that the empty list is seen on the same screen.
void Tour::findFeedbackReset()
{
    openGroup("MATHS", "10A");
    tap("classmenu.globalrevision");
    tap("feedbackoption.jumpto");
    tap("spinner");
    backTo(ScreenId::aflhome);
    tap("feedbackoption.writtenpad");
    tap("waitingmessage.nobutton");
    EXPECT_FALSE(inView(resultsRow(1, "studentresponse"))) << "the answers were reset on the way out";
    backTo(ScreenId::subjectlist);
}

// Makes a quiz and then a question in it. The quiz has to be found again within this half, because
// its questions are reached only through its own card.
void Tour::addQuiz()
{
    openGroup("MATHS", "10A");
    tap("classmenu.globalrevision");
    tap("feedbackoption.quizpad");
    tap("quizzes.addtolist");
    type("quiznew.quiztitle", "TOUR QUIZ");
    tap("quiznew.savesubject");
    const QString quiz =
        findCard("quizzes.importantwebsite", "importantsubject", "TOUR QUIZ", "forward.forwardbutton");
    ASSERT_FALSE(quiz.isEmpty());
    tap(quiz + ".editsubject");
    tap("quizquestions.addtolistb");
    type("quizquestionnew.question", "How many sides has a hexagon? (6, not 5)");
    type("quizquestionnew.answera", "Six");
    tap("quizquestionnew.savesubject");
    backTo(ScreenId::subjectlist);
}

void Tour::findQuiz()
{
    openGroup("MATHS", "10A");
    tap("classmenu.globalrevision");
    tap("feedbackoption.quizpad");
    const QString quiz =
        findCard("quizzes.importantwebsite", "importantsubject", "TOUR QUIZ", "forward.forwardbutton");
    ASSERT_FALSE(quiz.isEmpty());
    tap(quiz + ".editsubject");
    EXPECT_EQ(text("quizquestions.importantwebsite1.importantsubject"),
              "How many sides has a hexagon? (6, not 5)");
    // Opens the question to read its first answer, which the list does not show here. The form is
    // then closed by hand, because backTo() knows only the back buttons in its list.
    tap("quizquestions.importantwebsite1.gotolink");
    EXPECT_EQ(text("quizquestionnew.answera"), "Six");
    tap("quizquestionnew.closebutton");
    backTo(ScreenId::subjectlist);
}

// Saves a test with a name and a single skill; the name is what the second half searches for, the
// skill shows that the contents were stored too.
void Tour::addSkillsTest()
{
    openGroup("MATHS", "10A");
    tap("classmenu.globalrevision");
    tap("feedbackoption.skillsfeedback");
    tap("skillstest.addtolist");
    type("skillsheet.skillname", "TOUR SKILLS");
    type("skillsheet.skill1", "Draw a pie chart");
    tap("skillsheet.savesubject");
    backTo(ScreenId::subjectlist);
}

void Tour::findSkillsTest()
{
    openGroup("MATHS", "10A");
    tap("classmenu.globalrevision");
    tap("feedbackoption.skillsfeedback");
    const QString test =
        findCard("skillstest.importantwebsite", "importantsubject", "TOUR SKILLS", "forward.forwardbutton");
    ASSERT_FALSE(test.isEmpty());
    tap(test + ".editsubject");
    EXPECT_EQ(text("skillsheet.skill1"), "Draw a pie chart");
    // The sheet lies over the list, so it is closed before the way back.
    tap("skillsheet.closebutton");
    backTo(ScreenId::subjectlist);
}

// Starts a topic, finds its card, and answers it from the page behind the card. Quotation marks,
// an apostrophe and a multiplication sign are typed along the way and have to come back as they
// are.
void Tour::postTopic()
{
    openGroup("MATHS", "10A");
    tap("classmenu.globalrevision");
    tap("feedbackoption.forumfeedback");
    tap("forumcard.addtolist");
    type("forumview.importantsubject", "TOUR TOPIC");
    type("forumview.importantquestion", "Which is quickest: \"elimination\" or substitution?");
    tap("forumview.submitdate");
    const QString topic =
        findCard("forumcard.importantdate", "importantsubject", "TOUR TOPIC", "forward.forwardbutton");
    ASSERT_FALSE(topic.isEmpty());
    tap(topic + ".openforum");
    tap("resultsregister.addtolist");
    type("forumadd.importantanswer", "Factorising, it's 2× faster");
    tap("forumadd.submitdate");
    backTo(ScreenId::subjectlist);
}

void Tour::findTopic()
{
    openGroup("MATHS", "10A");
    tap("classmenu.globalrevision");
    tap("feedbackoption.forumfeedback");
    const QString topic =
        findCard("forumcard.importantdate", "importantsubject", "TOUR TOPIC", "forward.forwardbutton");
    ASSERT_FALSE(topic.isEmpty());
    tap(topic + ".openforum");
    EXPECT_EQ(text("resultsregister.question"), "Which is quickest: \"elimination\" or substitution?");
    // The topic is new, so its only answer is in the first row.
    EXPECT_EQ(text(resultsRow(1, "studentresponse")), "Factorising, it's 2× faster");
    backTo(ScreenId::subjectlist);
}

// Creates an analysis with one skill worth 5 marks and then enters 4 for the first student. The
// two are stored by different buttons on different screens, so both saves are needed.
void Tour::addGapAnalysis()
{
    openGroup("MATHS", "10A");
    tap("classmenu.globalrevision");
    tap("feedbackoption.gapfeedback");
    tap("gapanalysis.addtolist");
    type("gapanalysisview.gapanalysistitle", "TOUR GAPS");
    type("gapanalysisview.gapskill1", "Angles in a triangle");
    type("gapanalysisview.skillmark1", "5");
    tap("gapanalysisview.submitdate");
    const QString analysis =
        findCard("gapanalysis.importantdate", "importantsubject", "TOUR GAPS", "forward.forwardbutton");
    ASSERT_FALSE(analysis.isEmpty());
    tap(analysis + ".openforum");
    type("gapanalysisoverview.data1i", "4");
    tap("gapanalysisoverview.savesubjectprofile");
    backTo(ScreenId::subjectlist);
}

void Tour::findGapAnalysis()
{
    openGroup("MATHS", "10A");
    tap("classmenu.globalrevision");
    tap("feedbackoption.gapfeedback");
    const QString analysis =
        findCard("gapanalysis.importantdate", "importantsubject", "TOUR GAPS", "forward.forwardbutton");
    ASSERT_FALSE(analysis.isEmpty());
    tap(analysis + ".openforum");
    // The title, the full mark and the student's mark each come back from a different step of the
    // first half.
    EXPECT_EQ(text("analysistitle"), "TOUR GAPS");
    EXPECT_EQ(text("gapanalysisoverview.mark1"), "5");
    EXPECT_EQ(text("gapanalysisoverview.data1i"), "4");
    // Opens the student's objectives. With 4 of 5 marks, the skill is expected on the first www
    // line of the message.
    tap("gapanalysisoverview.data1skill1.obj1");
    EXPECT_EQ(text("objectivemessage.www1"), "Angles in a triangle");
    tap("objectivemessage.submitdate");
    backTo(ScreenId::subjectlist);
}

// Adds a card whose question holds a multiplication sign and whose answer holds a comma; both
// texts are compared whole later.
void Tour::addRevisionCard()
{
    openGroup("MATHS", "10A");
    tap("classmenu.classrevision");
    tap("revisionmenu.addrevision");
    tap("revisioncardedit.addtolist.addsubject");
    type("addrevision.revisionqu", "What is 7 × 8?");
    type("addrevision.revisionans", "56, not 54");
    tap("addrevision.savesubject");
    backTo(ScreenId::subjectlist);
}

void Tour::findRevisionCard()
{
    openGroup("MATHS", "10A");
    tap("classmenu.classrevision");
    tap("revisionmenu.addrevision");
    const QString card = findCard("revisioncardedit.revisioncard", "revisioncardquestion", "What is 7 × 8?",
                                  "revisionforward.forwardbutton3");
    // Ends the stop when the card was not found, as an empty path would only lead to an error
    // about a missing item.
    ASSERT_FALSE(card.isEmpty());
    EXPECT_EQ(text(card + ".revisioncardanswer"), "56, not 54");
    backTo(ScreenId::subjectlist);
}

// Draws a line, saves the picture and gives it a title. The title is asked for after the save
// button, and the yes button then stores the map.
void Tour::drawMindMap()
{
    openGroup("MATHS", "10A");
    tap("classmenu.classrevision");
    tap("revisionmenu.addmindmap");
    tap("mindmapedit.addtolist");
    // The stroke is placed from the top of the drawing area, so it starts 300 below that edge
    // wherever the layout puts it. The pointer goes down, moves and lifts, as a finger would, to
    // make one line.
    const double top = app().get("img_mc").y;
    app().down({50, top + 300});
    app().move({200, top + 300});
    app().up({200, top + 300});
    tap("savepicture.savepicture");
    type("mindmapsavemessage.titletext", "TOUR MAP");
    tap("mindmapsavemessage.yesbutton");
    backTo(ScreenId::subjectlist);
}

void Tour::findMindMap()
{
    openGroup("MATHS", "10A");
    tap("classmenu.classrevision");
    tap("revisionmenu.addmindmap");
    const QString tile =
        findCard("mindmapedit.mindmap", "mindmaptitle", "TOUR MAP", "revisionforward.forwardbutton3");
    ASSERT_FALSE(tile.isEmpty());
    // Shows that the tile has a picture in view, not that the drawn line is in it.
    EXPECT_TRUE(inView(tile + ".imgLoader"));
    backTo(ScreenId::subjectlist);
}

// One feature with the method that saves and the method that finds it again. The name goes into
// the trace of a failure.
struct Stop {
    const char* feature;
    void (Tour::*save)();
    void (Tour::*find)();
};

// The order counts. Triumphs come before targets, because addTriumph() notes the target count that
// addTarget() then raises; the other way round, findTriumph() would expect one too many. A new
// feature needs a row here, and its screens belong in the expected set of the test.
constexpr Stop stops[] = {
    {"sign-in", &Tour::signIn, &Tour::signInAgain},
    {"a new group and its first student", &Tour::addGroup, &Tour::findGroupAgain},
    {"timetable", &Tour::fillTimetable, &Tour::findTimetable},
    {"important dates", &Tour::addDate, &Tour::findDate},
    {"homework", &Tour::setHomework, &Tour::findHomework},
    {"register", &Tour::removeFromRegister, &Tour::findRegister},
    {"student record and graph", &Tour::gradeStudent, &Tour::findGrades},
    {"tutor record", &Tour::fillTutorRecord, &Tour::findTutorRecord},
    {"triumphs and rewards", &Tour::addTriumph, &Tour::findTriumph},
    {"targets", &Tour::addTarget, &Tour::findTarget},
    {"student overview", &Tour::fillStudentOverview, &Tour::findStudentOverview},
    {"tutor group overview", &Tour::fillTutorGroupOverview, &Tour::findTutorGroupOverview},
    {"house feed", &Tour::postNotice, &Tour::findNotice},
    {"class overview", &Tour::fillClassOverview, &Tour::findClassOverview},
    {"homework overview", &Tour::fillHomeworkOverview, &Tour::findHomeworkOverview},
    {"seating plan", &Tour::seatStudent, &Tour::findSeat},
    {"sanctions plan", &Tour::giveSanction, &Tour::findSanction},
    {"useful websites", &Tour::addWebsite, &Tour::findWebsite},
    {"feedback", &Tour::collectFeedback, &Tour::findFeedbackReset},
    {"quizzes", &Tour::addQuiz, &Tour::findQuiz},
    {"skills tests", &Tour::addSkillsTest, &Tour::findSkillsTest},
    {"forum", &Tour::postTopic, &Tour::findTopic},
    {"gap analysis", &Tour::addGapAnalysis, &Tour::findGapAnalysis},
    {"revision cards", &Tour::addRevisionCard, &Tour::findRevisionCard},
    {"mind maps", &Tour::drawMindMap, &Tour::findMindMap},
};

TEST_F(Tour, SavesInEveryFeatureAndFindsItAllAgainAfterARestart)
{
    for (const auto& [feature, save, find] : stops) {
        SCOPED_TRACE(feature);
        (this->*save)();
        // An assertion in a helper returns only from that helper, so the rest of a stop would run
        // on. This stops the tour at the feature that failed, before others fail because of it.
        ASSERT_FALSE(HasFatalFailure());
        // The next stop begins here, so a stop that ends elsewhere or leaves the screen blocked is
        // caught under its own name.
        ASSERT_EQ(app().screen(), int(ScreenId::subjectlist));
        ASSERT_FALSE(app().isBlocked());
    }
    // Logs out properly before the restart, so that the second half has to begin with the login
    // screen.
    tap("logout.logoutbutton");
    tap("logoutmessage.yesbutton");

    restart();
    // The first screen after a start is not reached by a tap, so it is noted by hand.
    entered.insert(ScreenId(app().screen()));
    for (const auto& [feature, save, find] : stops) {
        SCOPED_TRACE(feature);
        (this->*find)();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(app().screen(), int(ScreenId::subjectlist));
        ASSERT_FALSE(app().isBlocked());
    }

    std::set<ScreenId> expected;
    for (const ScreenId screen : {ScreenId::loginhome,        ScreenId::subjectlist,
                                  ScreenId::subjecthome,      ScreenId::targethome,
                                  ScreenId::graphhome,        ScreenId::revisionhome,
                                  ScreenId::aflhome,          ScreenId::tutorhome,
                                  ScreenId::triumphhome,      ScreenId::resultspage,
                                  ScreenId::subjecthome2,     ScreenId::subjecthome3,
                                  ScreenId::studentoverview,  ScreenId::classoverview,
                                  ScreenId::timetable,        ScreenId::importantdates,
                                  ScreenId::seatingplan,      ScreenId::usefulwebsites,
                                  ScreenId::homeworkoverview, ScreenId::tutorgroupoverview,
                                  ScreenId::namespinner,      ScreenId::skillstest,
                                  ScreenId::rewards,          ScreenId::seatingplan2,
                                  ScreenId::forumtopics,      ScreenId::forumanswers,
                                  ScreenId::quizzes,          ScreenId::quizquestions,
                                  ScreenId::gapanalysislist,  ScreenId::gapanalysisoverview,
                                  ScreenId::cadrelsubject,    ScreenId::cadreltutor,
                                  ScreenId::housefeed})
        expected.insert(screen);
    // Guards the list above: a screen named twice would make the set smaller than the 33 entries.
    EXPECT_EQ(expected.size(), 33u);
    // Compares in both directions. A screen that no stop reached fails here, and so does one that
    // was reached but is not listed.
    EXPECT_EQ(entered, expected);
}

} // namespace
