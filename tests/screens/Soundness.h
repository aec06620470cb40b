#pragma once

#include "app/AppController.h"
#include "support/ScreenTest.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <cmath>
#include <optional>

/// Walks the items from the root down, giving each its opacity on the display, and goes below an item only
/// where `visit` says so. A web page's own items are left out: they are the web engine's, not the app's, and
/// carry no type information for the sanitizers.
inline void walkItems(QQuickItem& root, const std::function<bool(QQuickItem&, double)>& visit,
                      double opacityAbove = 1)
{
    const double opacity = opacityAbove * root.opacity();
    if (!visit(root, opacity) || root.inherits("QQuickWebEngineView"))
        return;
    for (QQuickItem* child : root.childItems())
        walkItems(*child, visit, opacity);
}

/// What every screen must keep to, whatever it is sent: a layout of finite places and sizes, no number
/// shown that is none, and the service's texts shown as they stand.
inline void expectSoundDisplay(Driver& app)
{
    static const QRegularExpression noNumber(R"(\b(NaN|nan|-?inf|Infinity)\b)");
    walkItems(*app.app().display().window().contentItem(), [&](const QQuickItem& item, double) {
        const QString name = item.objectName().isEmpty() ? item.metaObject()->className() : item.objectName();
        EXPECT_TRUE(std::isfinite(item.x()) && std::isfinite(item.y()) && std::isfinite(item.width()) &&
                    std::isfinite(item.height()) && std::isfinite(item.opacity()))
            << qPrintable(name) << " has no place";
        if (!item.isVisible())
            return false;
        if (const QString text = item.property("text").toString(); !text.isEmpty()) {
            EXPECT_FALSE(noNumber.match(text).hasMatch())
                << qPrintable(name) << " shows " << qPrintable(text);
            const QVariant format = item.property("textFormat");
            EXPECT_TRUE(!format.isValid() || format.toInt() == Qt::PlainText || !text.contains('<'))
                << qPrintable(name) << " reads " << qPrintable(text) << " as markup";
        }
        return true;
    });
}

/// Everything in view that shows a text, in the order of the layout: what a teacher would see.
inline QStringList textsInView(Driver& app)
{
    QStringList texts;
    walkItems(*app.app().display().window().contentItem(), [&](const QQuickItem& item, double opacity) {
        if (!item.isVisible() || opacity == 0)
            return false;
        if (const QString text = item.property("text").toString();
            !text.isEmpty() && app.isCentredOnDisplay(item))
            texts += item.objectName() + ": " + text;
        return true;
    });
    return texts;
}

/// A press, or keys typed into a field.
struct Action {
    Action(const char* pressed) : path(pressed) {}
    Action(const char* field, const char* typed) : path(field), text(typed) {}

    QString path;
    std::optional<QString> text;
};

/// A screen of the sample school, the presses that reach it, and those that make it ask for more.
struct Screen {
    const char* name;
    int position;
    /// The group whose menu opens first: none for the group list, "-" for the sign-in screen itself.
    QString subject;
    QString className;
    QStringList way;
    /// Done on entry, where they can be. They may lead on to another screen.
    std::vector<Action> then = {};
};

inline const Screen everyScreen[] = {
    {"SignIn",
     1,
     "-",
     {},
     {},
     {{"loginmovie.logincentreid", "DEMO"},
      {"loginmovie.loginuserid", "TEACHER"},
      {"loginmovie.loginpassword", "1234"},
      "loginmovie.loginbutton"}},
    {"GroupList", 10, {}, {}, {}, {"forward.forwardbutton"}},
    {"Timetable", 25, {}, {}, {"editprofileextras.timetable"}},
    {"ImportantDates", 26, {}, {}, {"editprofileextras.importantdates"}, {"forward.forwardbutton"}},
    {"GroupMenu", 21, "MATHS", "10A", {}, {"classmenu.gradebutton.tasksetter"}},
    {"ClassRegister",
     22,
     "PHYSICS",
     "11B",
     {"classmenu.myrevision"},
     {"studentforward.studentforwardbutton"}},
    {"StudentRecord",
     11,
     "MATHS",
     "10A",
     {"classmenu.myrevision", "progresstrackerhome.student1.highlightstudent"}},
    {"TargetList",
     12,
     "MATHS",
     "10A",
     {"classmenu.myrevision", "progresstrackerhome.student1.highlightstudent", "record.targets"}},
    {"GradeGraph",
     11,
     "MATHS",
     "10A",
     {"classmenu.myrevision", "progresstrackerhome.student1.highlightstudent"},
     {"record.graph"}},
    {"TutorRecord",
     16,
     "TUTOR",
     {},
     {"classmenu.myrevision", "progresstrackerhome.student1.highlightstudent"}},
    {"TriumphList",
     17,
     "TUTOR",
     {},
     {"classmenu.myrevision", "progresstrackerhome.student1.highlightstudent", "tutorrecord.tutortriumph"}},
    {"Rewards",
     33,
     "TUTOR",
     {},
     {"classmenu.myrevision", "progresstrackerhome.student1.highlightstudent", "tutorrecord.tutorshield"}},
    {"StudentOverview", 23, "TUTOR", {}, {"classmenu.cadrel", "cadreltutor.pupil1.gotostudent"}},
    {"ClassOverview", 24, "MATHS", "10A", {"classmenu.classoverview"}},
    {"HomeworkOverview", 29, "MATHS", "10A", {"classmenu.gradeoverview"}},
    {"TutorGroupOverview", 30, "TUTOR", {}, {"classmenu.classoverview"}},
    {"SubjectCadrel", 43, "MATHS", "10A", {"classmenu.cadrel"}},
    {"TutorCadrel", 44, "TUTOR", {}, {"classmenu.cadrel"}},
    {"Revision", 14, "MATHS", "10A", {"classmenu.classrevision"}, {"revisionmenu.addmindmap"}},
    {"FeedbackHub", 15, "MATHS", "10A", {"classmenu.globalrevision"}, {"feedbackoption.fastestfingerpad"}},
    {"ResultsRegister",
     19,
     "MATHS",
     "10A",
     {"classmenu.globalrevision", "feedbackoption.abcdpad", "waitingmessage.nobutton"}},
    {"NameSpinner", 31, "MATHS", "10A", {"classmenu.globalrevision", "feedbackoption.jumpto"}},
    {"QuizList",
     37,
     "MATHS",
     "10A",
     {"classmenu.globalrevision", "feedbackoption.quizpad"},
     {"quizzes.importantwebsite1.gotolink"}},
    {"QuestionList",
     38,
     "MATHS",
     "10A",
     {"classmenu.globalrevision", "feedbackoption.quizpad", "quizzes.importantwebsite1.editsubject"}},
    {"SkillsTests", 32, "MATHS", "10A", {"classmenu.globalrevision", "feedbackoption.skillsfeedback"}},
    {"ForumTopics", 35, "MATHS", "10A", {"classmenu.globalrevision", "feedbackoption.forumfeedback"}},
    {"ForumAnswers",
     36,
     "MATHS",
     "10A",
     {"classmenu.globalrevision", "feedbackoption.forumfeedback", "forumcard.importantdate1.openforum"}},
    {"GapList", 41, "MATHS", "10A", {"classmenu.globalrevision", "feedbackoption.gapfeedback"}},
    {"GapGrid",
     42,
     "MATHS",
     "10A",
     {"classmenu.globalrevision", "feedbackoption.gapfeedback", "gapanalysis.importantdate1.openforum"}},
    {"UsefulWebsites", 28, "MATHS", "10A", {"classmenu.usefulwebsite"}},
    {"HouseFeed", 45, "TUTOR", {}, {"classmenu.housefeed"}},
    {"SeatingPlan", 27, "MATHS", "10A", {"classmenu.seatingplan"}},
    {"SanctionsPlan", 34, "MATHS", "10A", {"classmenu.seatingplan2"}},
};

inline void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

/// What the tests of soundness share.
struct SoundTest : ScreenTest {
    /// Walks from the sign-in screen to the screen.
    void reach(const Screen& screen)
    {
        if (screen.subject.isEmpty())
            signIn();
        else if (screen.subject != "-")
            openGroup(screen.subject, screen.className);
        for (const QString& step : screen.way)
            tap(step);
    }
};
