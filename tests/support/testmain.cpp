#include "support/Driver.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <iostream>

// Debian's web engine deletes an object of its own by the wrong size whenever a view closes. Every suite may
// close one, as any screen may lead to a web page.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

namespace {

/// A warning from QML, or from anywhere else in Qt, fails the test that caused it.
void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The web engine says this where there is no display, and then draws in software.
    if (message.startsWith("No suitable graphics backend found"))
        return;
    // The picture decoder says this of a picture cut short, and shows what came.
    if (message.startsWith("Corrupt JPEG data"))
        return;

    if (type == QtFatalMsg)
        std::cerr << message.toStdString() << std::endl;
    else if (type == QtWarningMsg || type == QtCriticalMsg)
        ADD_FAILURE() << message.toStdString();
}

} // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    Driver::prepareEnvironment();
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
