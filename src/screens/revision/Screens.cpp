/*
 * Registers the Painted types first, then adds the revision screen with its layout and the method
 * that enters it.
 */
#include "screens/revision/Screens.h"

#include "app/AppController.h"
#include "drawing/Painted.h"
#include "screens/revision/Revision.h"

void addRevisionScreens(AppController& app)
{
    Painted::registerTypes();
    app.add({.position = ScreenId::revisionhome,
             .recoveryCode = 14,
             .layout = "revision/Revision.qml",
             .enter = {app.make<Revision>(), &Revision::enterrevisionhome}});
}
