/*
 * Lets the user pick a picture through a QML prompt, and decodes picture files. Both sources go
 * through ask(), which creates the prompt, waits for one of its three ending signals and answers
 * with an outcome and a local path.
 */
#include "platform/PictureSource.h"

#include "platform/SignalRelay.h"

#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>

#include <memory>

namespace {

using Answer = Callback<const PictureChoice&>;

/// A prompt is a QML object with a `folder`, `start()`, the signals `chosen`, `cancelled` and `failed`, and a
/// `file`.
void ask(const QString& layout, const QVariant& folder, QQuickItem* asker, const Answer& answer)
{
    using enum PictureChoice::Outcome;

    QQmlComponent component(qmlEngine(asker), QUrl("qrc:/platform/" + layout));
    QObject* prompt =
        component.createWithInitialProperties({{"folder", folder}, {"parent", QVariant::fromValue(asker)}});
    if (!prompt) {
        qWarning("%s", qPrintable(component.errorString()));
        // Here the answer comes before ask() returns.
        return answer({failed});
    }

    // The asker owns the prompt, which is therefore destroyed with it if still open.
    prompt->setParent(asker);
    const auto unanswered = std::make_shared<Answer>(answer);
    for (const auto& ending : {std::pair("chosen", chosen), {"cancelled", cancelled}, {"failed", failed}}) {
        SignalRelay::of(prompt, ending.first).setHandler([prompt, unanswered, ending] {
            prompt->deleteLater();
            // The three handlers share one answer, and the first to run takes it out, releasing
            // what it captured after the call. The file can still be read because deleteLater()
            // waits for the event loop.
            std::exchange(*unanswered, {})({ending.second, prompt->property("file").toUrl().toLocalFile()});
        });
    }
    QMetaObject::invokeMethod(prompt, "start");
}

} // namespace

PictureSource fileDialogSource(const QString& folder)
{
    return [folder](QQuickItem* asker, const Answer& answer) {
        ask("FilePrompt.qml", QUrl::fromLocalFile(folder), asker, answer);
    };
}

PictureSource cameraSource()
{
    return [](QQuickItem* asker, const Answer& answer) {
        // The folder is deleted with the last callback that holds it, so the receiver must read
        // the photo before its answer returns.
        const auto scratch = std::make_shared<QTemporaryDir>();
        ask("CameraPrompt.qml", scratch->path(), asker,
            [scratch, answer](const PictureChoice& choice) { answer(choice); });
    };
}

QImage decodePicture(const QString& file)
{
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    // Turns the picture as its orientation data says. A failed read gives a null image.
    reader.setAutoTransform(true);
    return reader.read();
}
