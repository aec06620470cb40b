#include "screens/signin/Screens.h"

#include "app/AppController.h"
#include "screens/signin/SignIn.h"

void addSignInScreens(AppController& app)
{
    app.add({.position = ScreenId::loginhome,
             .recoveryCode = 1,
             .layout = "signin/SignIn.qml",
             .enter = {app.make<SignIn>(), &SignIn::enterloginhome}});
}
