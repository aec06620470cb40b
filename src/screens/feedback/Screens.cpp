/*
 * Registers three screens with the app, each with its position, recovery code, QML layout and the
 * method to run on entry. The hub is made first, because the results register is built on the
 * collection that the hub hands out.
 */
#include "screens/feedback/Screens.h"

#include "app/AppController.h"
#include "screens/feedback/FeedbackHub.h"
#include "screens/feedback/NameSpinner.h"
#include "screens/feedback/ResultsRegister.h"

void addFeedbackScreens(AppController& app)
{
    auto* hub = app.make<FeedbackHub>();
    app.add({.position = ScreenId::aflhome,
             .recoveryCode = 15,
             .layout = "feedback/FeedbackHub.qml",
             .enter = {hub, &FeedbackHub::enteraflhome}});
    app.add({.position = ScreenId::resultspage,
             .recoveryCode = 19,
             .layout = "feedback/ResultsRegister.qml",
             .enter = {app.make<ResultsRegister>(hub->collection()), &ResultsRegister::enterresultspage}});
    app.add({.position = ScreenId::namespinner,
             .recoveryCode = 30,
             .layout = "feedback/NameSpinner.qml",
             .enter = {app.make<NameSpinner>(), &NameSpinner::enternamespinner}});
}
