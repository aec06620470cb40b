#pragma once

#include "app/Presenter.h"
#include "screens/timetable/Timetable.h"

/// The dialog that edits the lesson, room and colour of one cell.
class CellEditor : public Presenter {
public:
    using Presenter::Presenter;

    /// The dialog has no cancel: its OK always hands the cell back, changed or not.
    void open(const QString& title, const Timetable::Cell& cell, Callback<const Timetable::Cell&> commit);

private:
    void arm();
    void colourbuttonpress(int colour);
    void setcolourbutton() const;
    void timetableyesbuttonpress(const Callback<const Timetable::Cell&>& commit) const;

    Dialog timetablemagnify() const { return dialog("timetablemagnify"); }

    QString colourset;
};
