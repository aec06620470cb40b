#include "screens/timetable/SettingsEditor.h"

#include "service/Numbers.h"

namespace {

/// An empty setting would be saved, and leave every later load without a layout.
void takeUnlessEmpty(const Field& typed, QString& setting)
{
    if (!typed.isEmpty())
        setting = typed.value();
}

} // namespace

void SettingsEditor::arm(const Step& redraw)
{
    const Dialog editor = timetablesettings();
    editor.field("noweeks").restrict("1-2");
    editor.field("noperiods").restrict("3-6");
    editor.button("weekend1").arm({this, &SettingsEditor::timetablesettingsweekendbuttonpress, true});
    editor.button("weekend2").arm({this, &SettingsEditor::timetablesettingsweekendbuttonpress, false});
    editor.closeOn("submitsettings", {this, &SettingsEditor::timetablesubmitsettingsbuttonpress, redraw});
}

void SettingsEditor::timetablesettingsbuttonpress(const Step& redraw)
{
    if (buildOnce("hasSettingsEditor"))
        arm(redraw);
    timetablesettings().field("noweeks").setValue(m_settings.noweek);
    timetablesettings().field("noperiods").setValue(m_settings.nolessons);
    markWeekend();

    overlay().showDimmer();
    timetablesettings().open();
}

void SettingsEditor::timetablesettingsweekendbuttonpress(bool shown)
{
    m_settings.weekend = shown ? "1" : "0";
    markWeekend();
}

void SettingsEditor::timetablesubmitsettingsbuttonpress(const Step& redraw)
{
    takeUnlessEmpty(timetablesettings().field("noweeks"), m_settings.noweek);
    takeUnlessEmpty(timetablesettings().field("noperiods"), m_settings.nolessons);
    redraw();
}

void SettingsEditor::markWeekend() const
{
    const auto weekend = leadingInteger(m_settings.weekend);
    timetablesettings().button("weekend1").setPicture(weekend == 1 ? 2 : 1);
    timetablesettings().button("weekend2").setPicture(weekend == 0 ? 2 : 1);
}
