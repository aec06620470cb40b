#pragma once

#include "app/Presenter.h"
#include "screens/timetable/Timetable.h"

/// The six period rows of seven cells, which show one week of a timetable at a time.
class TimetableGrid : public Presenter {
public:
    using Presenter::Presenter;

    /// Arms every cell. The handler gets the cell's day and period.
    void enter(const Callback<int, int>& cellbuttonpress);

    /// A setting that is none of its values leaves its side of the grid as it stands, which before the first
    /// layout of a visit is six periods of seven days.
    void layOut(const Timetable::Settings& settings);
    void fill(const Timetable& timetable, int week) const;

    void slideIn() const;
    void slideOut() const;
    void fadeOut() const;

private:
    struct Layout {
        int periods;
        bool withWeekend;
    };

    void layOutRows(int periods) const;
    void layOutColumns(bool withWeekend) const;

    Panel row(int period) const { return panel(numbered("period", period)); }
    static Panel cell(const Panel& row, int day) { return row.panel("period" + Timetable::dayWord(day)); }

    /// What the grid shows in this visit, once it has been laid out. Each side is laid out again only when it
    /// changes, and not at all on entry, when the grid is out of sight.
    std::optional<Layout> m_shown;
};
