#include "ui/Kit.h"

#include "ui/LabelText.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QTextLayout>

#include <fontconfig/fontconfig.h>

#include <future>

namespace {

/// The families of the fonts under :/fonts.
constexpr const char* embeddedFamilies[] = {"Inter", "Material Icons"};

/// The faces of the stage's and the sign-in screen's texts.
struct Face {
    const char* family;
    int pixelSize;
    QFont::Weight weight;
};
constexpr Face firstFaces[] = {{"Inter", 14, QFont::Normal},         {"Inter", 16, QFont::Normal},
                               {"Inter", 16, QFont::DemiBold},       {"Inter", 22, QFont::Bold},
                               {"Inter", 24, QFont::Bold},           {"Material Icons", 24, QFont::Normal},
                               {"Material Icons", 44, QFont::Normal}};

/// The system's font configuration, with its own copies of the embedded typefaces set aside, so that the
/// embedded ones are those drawn: a system copy may be another version, or a compressed web font that is slow
/// to open.
FcConfig* readFontConfiguration()
{
    // The system's fonts.conf and all that it includes, without the samples that fontconfig's own loader also
    // reads.
    FcConfig* config = FcConfigCreate();
    if (config && !FcConfigParseAndLoad(config, nullptr, FcTrue)) {
        FcConfigDestroy(config);
        config = FcInitLoadConfig(); // which falls back on a configuration of its own
    }

    QByteArray rule = "<fontconfig><selectfont><rejectfont>";
    for (const char* family : embeddedFamilies)
        rule +=
            QByteArray("<pattern><patelt name=\"family\"><string>") + family + "</string></patelt></pattern>";
    rule += "</rejectfont></selectfont></fontconfig>";

    const bool isBuilt =
        config &&
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule.constData()), FcTrue) &&
        FcConfigBuildFonts(config);
    if (!isBuilt && config) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

/// The reading, begun by the first call.
std::shared_future<FcConfig*> fontConfiguration()
{
    static const std::shared_future<FcConfig*> reading =
        std::async(std::launch::async, readFontConfiguration);
    return reading;
}

/// Makes the configuration fontconfig's own before Qt first asks for it, then adds the embedded fonts and
/// opens them.
void addFonts(FcConfig* config)
{
    if (!config || !FcConfigSetCurrent(config))
        qWarning("The system's copies of the app's fonts could not be set aside");
    if (config)
        FcConfigDestroy(config); // the current configuration keeps a reference of its own

    // Straight from the program's image: the font database keeps the data, and nothing is copied.
    for (const QFileInfo& file : QDir(":/fonts").entryInfoList()) {
        const QResource font(file.filePath());
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), qsizetype(font.size())));
    }

    // Drawn as designed, which also spares the glyphs a hinting pass.
    QFont typeface(embeddedFamilies[0]);
    typeface.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(typeface);

    // While the window's layouts load, the first screen's faces are opened and shaped once, which its first
    // frame would do otherwise. Only how soon that frame comes depends on the list matching its texts.
    for (const Face& face : firstFaces) {
        QFont font = QGuiApplication::font();
        font.setFamily(face.family);
        font.setPixelSize(face.pixelSize);
        font.setWeight(face.weight);
        QTextLayout sample(QStringLiteral("Sign in"), font);
        sample.beginLayout();
        sample.createLine();
        sample.endLayout();
    }
}

} // namespace

QUrl loadKit()
{
    fontConfiguration();
    LabelText::registerType();
    return QUrl("qrc:/Ui/AppWindow.qml");
}

void finishLoadingKit()
{
    // The font database belongs to the process and keeps what it is given, so a later app adds nothing.
    [[maybe_unused]] static const bool added = (addFonts(fontConfiguration().get()), true);
}
