#pragma once

#include "app/Presenter.h"
#include "screens/timetable/Timetable.h"

/// The dialog that sets the weeks in the cycle, the periods in a day, and whether the weekend shows.
class SettingsEditor : public Presenter {
public:
    SettingsEditor(AppController& app, Timetable::Settings& settings) : Presenter(app), m_settings(settings)
    {
    }

    /// `redraw` runs once OK has changed the settings, and takes the dimmer down.
    void timetablesettingsbuttonpress(const Step& redraw);

private:
    void arm(const Step& redraw);
    void timetablesettingsweekendbuttonpress(bool shown);
    void timetablesubmitsettingsbuttonpress(const Step& redraw);
    void markWeekend() const;

    Dialog timetablesettings() const { return dialog("timetablesettings"); }

    Timetable::Settings& m_settings;
};
