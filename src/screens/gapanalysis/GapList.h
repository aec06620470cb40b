#pragma once

#include "app/PagedList.h"
#include "screens/gapanalysis/GapChoice.h"
#include "screens/gapanalysis/GapEditor.h"

#include <array>

/// The gap analyses of the subject and year group: anyone marks a class against one, its owner edits it.
class GapList : public Presenter {
public:
    explicit GapList(AppController& app);

    void entergapanalysislist();
    GapChoice& choice() { return m_choice; }

private:
    static constexpr int rows = 8;

    void loadgapanalysis();
    void onLoginCompletegap(const ListReply& page);

    void choose(int row);
    void gapanalysisanalysebuttonpress(int row);
    void opengapanalysisbuttonpress(int row);
    void gapanalysisaddtolistbuttonpress();
    void returnFromEditor();

    void gapanalysisdelbuttonpress(int row);
    void gapanalysisyesbuttonpress(int row);

    Text importantsubject(int row) const { return m_list.row(row).text("importantsubject"); }

    GapChoice m_choice;
    PagedList m_list;
    GapEditor m_editor;
    /// The ids of the analyses on the page in view.
    std::array<QString, rows> gapanalysis;
};
