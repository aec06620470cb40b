#include "screens/timetable/Screens.h"

#include "app/AppController.h"
#include "screens/timetable/TimetableScreen.h"

void addTimetableScreens(AppController& app)
{
    app.add({.position = ScreenId::timetable,
             .recoveryCode = 25,
             .layout = "timetable/TimetableScreen.qml",
             .enter = {app.make<TimetableScreen>(), &TimetableScreen::entertimetable}});
}
