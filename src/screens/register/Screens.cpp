/*
 * Registers the class register screen with the app: its id, its layout and the step run on
 * entering it.
 */
#include "screens/register/Screens.h"

#include "app/AppController.h"
#include "screens/register/ClassRegister.h"

void addRegisterScreens(AppController& app)
{
    app.add({.position = ScreenId::subjecthome3,
             .recoveryCode = 22,
             .layout = "register/ClassRegister.qml",
             .enter = {app.make<ClassRegister>(), &ClassRegister::entersubjecthome3}});
}
