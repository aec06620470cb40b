/*
 * Holds the list of screens to visit and walks an app through it. For each stop, walk() first gets
 * to the starting point, by filling in the sign-in fields or by going back to the group list and
 * choosing a group. It then makes every press but the last with tap and hands the last to arrive,
 * so that a caller can treat the step that opens the screen differently, for instance by timing
 * it. The walk stops with an error as soon as a stop ends on another screen.
 */
#include "Tour.h"

#include "app/AppController.h"

const std::vector<Stop>& tour()
{
    using enum ScreenId;
    const QString maths = "MATHS 10A";
    const QString tutor = "TUTOR";
    const QString hub = "classmenu.globalrevision";
    const QString studentOfRegister = "progresstrackerhome.student1.highlightstudent";
    // The order matters at both ends: signing in comes first because the other stops start from
    // the group list, and signing out comes last so that the walk can be repeated.
    static const std::vector<Stop> stops{
        {subjectlist, "signin", {"loginmovie.loginbutton"}},
        {subjecthome2, {}, {"@MATHS 10A"}},
        {subjecthome3, maths, {"classmenu.myrevision"}},
        {subjecthome, maths, {"classmenu.myrevision", studentOfRegister}},
        {targethome, maths, {"classmenu.myrevision", studentOfRegister, "record.targets"}},
        {graphhome, maths, {"classmenu.myrevision", studentOfRegister, "record.graph"}},
        {revisionhome, maths, {"classmenu.classrevision"}},
        {aflhome, maths, {hub}},
        {quizzes, maths, {hub, "feedbackoption.quizpad"}},
        {quizquestions, maths, {hub, "feedbackoption.quizpad", "quizzes.importantwebsite1.editsubject"}},
        {skillstest, maths, {hub, "feedbackoption.skillsfeedback"}},
        {forumtopics, maths, {hub, "feedbackoption.forumfeedback"}},
        {forumanswers, maths, {hub, "feedbackoption.forumfeedback", "forumcard.importantdate1.openforum"}},
        {namespinner, maths, {hub, "feedbackoption.jumpto"}},
        {gapanalysislist, maths, {hub, "feedbackoption.gapfeedback"}},
        {gapanalysisoverview, maths, {hub, "feedbackoption.gapfeedback", "gapanalysis.importantdate1.openforum"}},
        {resultspage, maths, {hub, "feedbackoption.writtenpad", "waitingmessage.nobutton"}},
        {classoverview, maths, {"classmenu.classoverview"}},
        {seatingplan, maths, {"classmenu.seatingplan"}},
        {seatingplan2, maths, {"classmenu.seatingplan2"}},
        {usefulwebsites, maths, {"classmenu.usefulwebsite"}},
        {cadrelsubject, maths, {"classmenu.cadrel"}},
        {homeworkoverview, maths, {"classmenu.gradeoverview"}},
        {tutorhome, tutor, {"classmenu.myrevision", studentOfRegister}},
        {triumphhome, tutor, {"classmenu.myrevision", studentOfRegister, "tutorrecord.tutortriumph"}},
        {rewards, tutor, {"classmenu.myrevision", studentOfRegister, "tutorrecord.tutorshield"}},
        {studentoverview, tutor, {"classmenu.myrevision", studentOfRegister, "tutorrecord.tutoroverview"}},
        {tutorgroupoverview, tutor, {"classmenu.classoverview"}},
        {cadreltutor, tutor, {"classmenu.cadrel"}},
        {housefeed, tutor, {"classmenu.housefeed"}},
        {timetable, {}, {"editprofileextras.timetable"}},
        {importantdates, {}, {"editprofileextras.importantdates"}},
        {loginhome, {}, {"logout.logoutbutton", "logoutmessage.yesbutton"}},
    };
    return stops;
}

void walk(Driver& app, const Tap& tap, const std::function<void()>& calm,
          const std::function<void(const Stop&, const QString& lastStep)>& arrive)
{
    for (const Stop& stop : tour()) {
        // Nothing moves the app here, so it must already show the sign-in screen. The button
        // itself is the stop's last step and is left to arrive.
        if (stop.group == "signin") {
            app.type("loginmovie.logincentreid", "DEMO");
            app.type("loginmovie.loginuserid", "TEACHER");
            app.type("loginmovie.loginpassword", "1234");
        } else {
            // Right after signing in the app is on the list already, and no move is needed.
            if (app.screen() != int(ScreenId::subjectlist)) {
                app.app().moveTo(ScreenId::subjectlist);
                calm();
            }
            // "MATHS 10A" is split into "MATHS" and "10A"; "TUTOR" has no space, so its second
            // part is empty. A stop without a group stays on the list.
            if (!stop.group.isEmpty())
                chooseGroup(app, tap, stop.group.section(' ', 0, 0), stop.group.section(' ', 1));
        }

        // A way of one press leaves nothing to do here. A way must never be empty, as both this
        // slice and back() below need an element.
        for (const QString& step : stop.way.sliced(0, stop.way.size() - 1))
            tap(step);
        QString last = stop.way.back();
        // The button's path is looked up only now, with the list on screen, and arrive gets that
        // path in place of the "@" form.
        if (last.startsWith('@'))
            last = findGroup(app, tap, last.sliced(1).section(' ', 0, 0), last.sliced(1).section(' ', 1));
        arrive(stop, last);
        // Checked right after arrive returns, so arrive has to wait until the move is over.
        if (app.screen() != int(stop.screen))
            throw Driver::Error(QString("the tour went astray: on %1, not %2").arg(app.screen()).arg(int(stop.screen)));
    }
}
