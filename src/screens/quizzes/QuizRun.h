#pragma once

#include "app/Presenter.h"

/// Shows a quiz over the list, a question at a time, with the share of the class that chose each answer.
class QuizRun : public Presenter {
public:
    using Presenter::Presenter;

    void enter();
    void quizload(const QString& quizId);

private:
    void onLoginCompletequizzes4(const QString& count);
    void retrievemyquizinformation();
    void onLoginCompletemyquizinfo(const ListReply& card);
    void newquestionquizbuttonpress();

    Dialog viewer() const { return dialog("quizquestionviewer"); }

    QString quizloadnumber;
    /// Without a count, the run goes on until it is closed.
    std::optional<int> quizcount;
    int quizcardnumber = 0;
};
