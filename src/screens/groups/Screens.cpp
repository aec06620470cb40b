/*
 * Makes the two presenters and registers each with its screen. They exist before their screen is
 * first entered, so set-up that each visit needs belongs in the enter methods.
 */
#include "screens/groups/Screens.h"

#include "app/AppController.h"
#include "screens/groups/GroupList.h"
#include "screens/groups/GroupMenu.h"

void addGroupScreens(AppController& app)
{
    app.add({.position = ScreenId::subjectlist,
             .recoveryCode = 10,
             .layout = "groups/GroupList.qml",
             .enter = {app.make<GroupList>(), &GroupList::entersubjectlist}});
    app.add({.position = ScreenId::subjecthome2,
             .recoveryCode = 21,
             .layout = "groups/GroupMenu.qml",
             .enter = {app.make<GroupMenu>(), &GroupMenu::entersubjecthome2}});
}
