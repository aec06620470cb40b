/*
 * Makes one CadrelOverview and adds it to the app as two screens, each with its own layout and
 * entry method. Both share its state, so whichever was entered last decides its Kind.
 */
#include "screens/cadrel/Screens.h"

#include "app/AppController.h"
#include "screens/cadrel/CadrelOverview.h"

void addCadrelScreens(AppController& app)
{
    auto* overview = app.make<CadrelOverview>();
    app.add({.position = ScreenId::cadrelsubject,
             .recoveryCode = 57,
             .layout = "cadrel/SubjectCadrel.qml",
             .enter = {overview, &CadrelOverview::entercadrelsubject}});
    app.add({.position = ScreenId::cadreltutor,
             .recoveryCode = 58,
             .layout = "cadrel/TutorCadrel.qml",
             .enter = {overview, &CadrelOverview::entercadreltutor}});
}
