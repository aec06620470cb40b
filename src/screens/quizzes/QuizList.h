#pragma once

#include "app/AssessmentList.h"
#include "screens/quizzes/QuizFocus.h"
#include "screens/quizzes/QuizRun.h"

/// The quizzes of the group in focus: running any of them, adding one, and opening or deleting one's own.
class QuizList : public Presenter {
public:
    explicit QuizList(AppController& app);

    void enterquizzes();
    QuizFocus& focus() { return m_focus; }

private:
    void loadquizzes();
    void loadquiz(int row);
    void newquizbuttonpress();
    void savequizbuttonpress();
    void quizdeletedelbuttonpress(int row);
    void quizdeleteyesbuttonpress(int quizId);

    Dialog quiznew() const { return dialog("quiznew"); }

    QuizFocus m_focus;
    AssessmentList m_list;
    QuizRun m_run;
};
