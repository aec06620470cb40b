/*
 * Registers the two quiz screens. The quiz list is made first because the question list keeps a
 * reference to its focus. The sign-in screen clears the back flag, so no return carries over into
 * the next session.
 */
#include "screens/quizzes/Screens.h"

#include "app/AppController.h"
#include "screens/quizzes/QuestionList.h"
#include "screens/quizzes/QuizList.h"

void addQuizScreens(AppController& app)
{
    auto* quizzes = app.make<QuizList>();
    app.add({.position = ScreenId::quizzes,
             .recoveryCode = 53,
             .layout = "quizzes/QuizList.qml",
             .enter = {quizzes, &QuizList::enterquizzes}});
    app.add({.position = ScreenId::quizquestions,
             .recoveryCode = 54,
             .layout = "quizzes/QuestionList.qml",
             .enter = {app.make<QuestionList>(quizzes->focus()), &QuestionList::enterquizquestions}});
    app.onSignInScreen([quizzes] { quizzes->focus().quizbackvalue.reset(); });
}
