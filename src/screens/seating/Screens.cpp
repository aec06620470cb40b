/*
 * Adds the seating plan and the sanctions plan to the app, each under its own position and
 * recovery code, with its layout and the method that enters it.
 */
#include "screens/seating/Screens.h"

#include "app/AppController.h"
#include "screens/seating/SanctionsPlan.h"
#include "screens/seating/SeatingPlan.h"

void addSeatingScreens(AppController& app)
{
    app.add({.position = ScreenId::seatingplan,
             .recoveryCode = 27,
             .layout = "seating/SeatingPlan.qml",
             .enter = {app.make<SeatingPlan>(), &SeatingPlan::enterseatingplan}});
    app.add({.position = ScreenId::seatingplan2,
             .recoveryCode = 50,
             .layout = "seating/SanctionsPlan.qml",
             .enter = {app.make<SanctionsPlan>(), &SanctionsPlan::enterseatingplan2}});
}
