#pragma once

#include "app/Presenter.h"

struct GapChoice;

/// The two dialogs that are read over the grid: one student's report, and all about one skill.
class GapViewers : public Presenter {
public:
    /// A skill's texts, ready to be shown.
    struct Skill {
        QString question;
        QString objective;
        QStringList activities;
        QStringList answers;
    };

    GapViewers(AppController& app, const GapChoice& choice) : Presenter(app), m_choice(choice) {}

    void loadgapreport(const QString& studentId, const QString& name);
    void showObjective(const Skill& skill);

private:
    /// The layout builds the viewers when one is first shown.
    void arm();
    void onLoginCompletegapreport1(const ListReply& report);

    const GapChoice& m_choice;
};
