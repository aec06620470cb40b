#pragma once

#include "app/PagedList.h"
#include "screens/gapanalysis/GapClassReport.h"
#include "screens/gapanalysis/GapViewers.h"

#include <array>

/// The class's marks in the chosen analysis, sixteen students by eight skills at a time.
class GapGrid : public Presenter {
public:
    GapGrid(AppController& app, GapChoice& choice);

    void entergapanalysisoverview();

private:
    static constexpr int rows = 16;
    static constexpr int columns = 8;

    void armTable();
    Form pageForm() const;
    void gaploadoverview();
    void onLoginCompletegapstudent1(const ListReply& page);
    void fillRow(int row, const ListReply& page);
    void fillColumn(int column, const ListReply& page);
    void gapanalysiscolourcode() const;

    void gaptransitionin();
    void showRow(int row) const;
    void showSkillControls() const;
    void turnSkillPage(void (Pager::*turn)());
    void gapbacktrack();

    void savegapbuttonpress();
    void gapreportbuttonpress(int row);
    void showobjbuttonpress(int column);

    Panel grid() const { return m_students.listPanel(); }

    GapChoice& m_choice;
    PagedList m_students;
    Pager m_skills{columns};
    /// The page on its way is another page of skills, which fades in where the last one stood.
    bool m_fadesIn = false;
    GapViewers m_viewers;
    GapClassReport m_classReport;

    std::array<QString, rows> studid;
    std::array<QString, columns> skillmark;
    std::array<GapViewers::Skill, columns> m_skillTexts;
};
