#include "screens/feedback/Screens.h"

#include "app/AppController.h"
#include "screens/feedback/FeedbackHub.h"

void addFeedbackScreens(AppController& app)
{
    app.add({.position = ScreenId::aflhome,
             .recoveryCode = 15,
             .layout = "feedback/FeedbackHub.qml",
             .enter = {app.make<FeedbackHub>(), &FeedbackHub::enteraflhome}});
}
