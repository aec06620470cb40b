#pragma once

#include "app/Presenter.h"
#include "screens/gapanalysis/GapRecord.h"

struct GapChoice;

/// Loads the chosen analysis, shows it a skill at a time above the busy overlay, and saves it whole.
class GapEditor : public Presenter {
public:
    struct Steps {
        /// Runs as the editor first slides in.
        Step opened;
        /// Runs when the analysis is saved, or was left empty. The overlay is still up.
        Step finished;
    };

    GapEditor(AppController& app, const GapChoice& choice) : Presenter(app), m_choice(choice) {}

    void enter(Steps steps);
    void gotogapanalysis();

private:
    void onLoginCompleteloadgap(const ListReply& reply);
    void entergapanalysis(Side from);
    void storegapanalysispage();
    void gapanalysisgobackbuttonpress();
    void gapanalysisgoforwardbuttonpress();
    void gapanalysisdonebuttonpress();
    void onFinishloaderloadergapanalysisnewerror();

    Dialog gapanalysisview() const { return dialog("gapanalysisview"); }
    Field gapanalysistitle() const { return gapanalysisview().field("gapanalysistitle"); }

    const GapChoice& m_choice;
    Steps m_steps;
    GapRecord m_record;
    int m_skill = 1;
};
