#pragma once

#include "screens/timetable/CellEditor.h"
#include "screens/timetable/SettingsEditor.h"
#include "screens/timetable/TimetableGrid.h"

/// The teacher's timetable: loaded on entry, edited here cell by cell, and sent only by the save button.
class TimetableScreen : public Presenter {
public:
    explicit TimetableScreen(AppController& app);

    void entertimetable();

private:
    void onLoginCompletetimetableget(const ListReply& list);
    void showWeekA();
    void selectWeek(int number);
    void timetableputin();
    void timetableweekbuttonpress(int number);

    void easybuttonpress(int row);
    void periodbuttonpress(int day, int period);
    void store(Timetable::Place place, const Timetable::Cell& cell);

    void timetablesavebuttonpress();
    void onLoginCompletetimetablesave(const QByteArray& reply);
    void timetablebackbuttonpress();

    Panel schedulesublist() const { return panel("schedulesublist"); }
    Button weekclip(int number) const { return button(numbered("timetable.weekclip", number)); }
    Button revsub(int row) const { return schedulesublist().button(numbered("revsub", row)); }
    Text scheduletitle(int row) const { return Panel(revsub(row)).text(numbered("scheduletitle", row)); }

    Timetable m_timetable;
    TimetableGrid m_grid;
    CellEditor m_cellEditor;
    SettingsEditor m_settingsEditor;
    /// The week in view: 1 for Week A, 2 for Week B.
    int week = 1;
    /// What quick fill puts into the next cell that is pressed. Nothing is armed while it has no lesson.
    Timetable::Cell subjectdirect;
};
