#include "ui/Kit.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

namespace {

/// The families of the fonts under :/fonts.
constexpr const char* embeddedFamilies[] = {"Inter", "Material Icons"};

/// Keeps the system's own copies of the embedded typefaces out of the font database, so that the embedded
/// ones are those drawn: a system copy may be another version, or a compressed web font that is slow to open.
/// Must run before the first text is laid out.
void setSystemCopiesAside()
{
    QByteArray rule = "<fontconfig><selectfont><rejectfont>";
    for (const char* family : embeddedFamilies)
        rule +=
            QByteArray("<pattern><patelt name=\"family\"><string>") + family + "</string></patelt></pattern>";
    rule += "</rejectfont></selectfont></fontconfig>";

    FcConfig* config = FcInitLoadConfig();
    const bool isSet =
        config &&
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule.constData()), FcTrue) &&
        FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    if (!isSet)
        qWarning("The system's copies of the app's fonts could not be set aside");
    if (config)
        FcConfigDestroy(config); // the current configuration keeps a reference of its own
}

/// The embedded fonts, and the first of them as every text's default.
void loadFonts()
{
    setSystemCopiesAside();
    for (const QFileInfo& font : QDir(":/fonts").entryInfoList())
        QFontDatabase::addApplicationFont(font.filePath());
    QGuiApplication::setFont(QFont(embeddedFamilies[0]));
}

} // namespace

QUrl loadKit()
{
    // The font database belongs to the process and keeps what it is given, so a later app adds nothing.
    [[maybe_unused]] static const bool loaded = (loadFonts(), true);
    return QUrl("qrc:/Ui/AppWindow.qml");
}
