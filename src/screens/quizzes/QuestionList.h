#pragma once

#include "app/AssessmentList.h"
#include "screens/quizzes/QuizFocus.h"
#include "screens/quizzes/Shares.h"

/// The questions of the quiz in focus, and the editor in which they are written and changed.
class QuestionList : public Presenter {
public:
    QuestionList(AppController& app, QuizFocus& focus);

    void enterquizquestions();

private:
    /// The question and then its answers, as plain text.
    using Texts = std::array<QString, 1 + answerCount>;

    void loadquizquestionsb();
    void onLoginCompletequizquestions(const ListReply& page);
    void leaveForQuizzes();

    void newquizquestionsbuttonpressb();
    void quizquestionsdelbuttonpress(int row);
    void openEditor(const QString& title, const Texts& texts);
    void savequizbuttonpressb();

    void quizqudeletedelbuttonpress(int row);
    void quizqudeleteyesbuttonpress(int questionId);

    Dialog quizquestionnew() const { return dialog("quizquestionnew"); }

    QuizFocus& m_focus;
    AssessmentList m_list;
    std::array<Texts, AssessmentList::rows> m_questions;
    /// The id of the question in the editor; none while that is a new one.
    std::optional<QString> questioninitiate;
};
