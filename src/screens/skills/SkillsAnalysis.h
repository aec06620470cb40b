#pragma once

#include "app/Presenter.h"

/// The red, amber and green totals of one test's skills, and the register of the students behind a total.
class SkillsAnalysis : public Presenter {
public:
    using Presenter::Presenter;

    void loadanalysis(int testId);

private:
    /// The layout builds the analysis, with its register, when it is first shown.
    void arm();
    /// One colour of one skill.
    struct Rating;

    void onLoginCompleteskillstest5(const ListReply& reply);
    void loadraglist(Rating rating);
    void onLoginCompleteraglist(Rating rating, const ListReply& names);
    void raganalysisbuttonpress();

    Form testForm() const;
    Dialog skillsheetanalysis() const { return dialog("skillsheetanalysis"); }
    Panel ragregister() const { return panel("ragregister"); }

    int testnumber = 0;
};
