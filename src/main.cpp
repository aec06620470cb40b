/*
 * Sets up the process and the application's name, refuses an unsuitable service address, then
 * builds the controller with its screens and runs the event loop.
 */
#include "app/AppController.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Process.h"
#include "screens/Screens.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    prepareProcess();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("teacherapp");
    QGuiApplication::setApplicationVersion(APP_VERSION); // Named in every request, with the name.

    const Settings settings{.serviceAddress = QUrl(SERVICE_ADDRESS), .contactAddress = CONTACT_ADDRESS};
    if (!Http::isSafe(settings.serviceAddress)) {
        qCritical("The service's address must be https, or http on this machine: %s", SERVICE_ADDRESS);
        return EXIT_FAILURE;
    }

    // Declared before the controller that is given it, and so destroyed after it.
    Device device = Device::system();
    AppController app(settings, device, Clock::real);
    addAllScreens(app);
    app.start();
    return QGuiApplication::exec();
}
