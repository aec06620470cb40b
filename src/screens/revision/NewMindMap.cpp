/*
 * Saves the drawing on the board to the server as a JPEG. The first save asks for a title,
 * registers it and receives a base name, under which the picture is uploaded; later saves find
 * that name and go straight to the upload. begin has to run first, as it supplies the board and
 * forgets the last map's name. Success, refusal and failure each bring the board's tools back, and
 * the last two keep the busy overlay until their notice is dismissed.
 */
#include "screens/revision/NewMindMap.h"

#include "app/BlockedWords.h"
#include "drawing/Symbol11_249.h"

#include <QBuffer>

namespace {

QByteArray asJpeg(const QImage& picture)
{
    // The top of Qt's scale of 0 to 100: the least loss, for a larger upload.
    constexpr int quality = 100;
    QBuffer buffer;
    picture.save(&buffer, "JPEG", quality);
    return buffer.data();
}

} // namespace

void NewMindMap::begin(Symbol11_249& board)
{
    img_mc = &board;
    img_mc->showTools();
    mindmapsavedfilename.clear();
    titletext().clear();
    panel("savepicture").set("savedTitle", QString());
    button("savepicture.savepicture").arm({this, &NewMindMap::savepicturepress});
}

void NewMindMap::savepicturepress()
{
    panel("img_mc.selectedcolourdot").setX(displaySize);
    if (mindmapsavedalready()) {
        showbusyoverlay().then({this, &NewMindMap::uploadPicture});
        return;
    }

    showbusyoverlay();
    mindmapsavemessage().button("yesbutton").arm({this, &NewMindMap::mindmapsaveyesbuttonpress});
    mindmapsavemessage().closeOn("nobutton", [this] { hidebusyoverlay(); });
    mindmapsavemessage().open();
}

void NewMindMap::mindmapsaveyesbuttonpress()
{
    const QString title = titletext().value().toUpper();
    // Written back to the field because createdfilename and saved read it there. An empty title
    // becomes "Mind Map", and "algebra" becomes "ALGEBRA" unless it is blocked.
    titletext().setValue(title.isEmpty() || isBlockedTitle(title) ? "Mind Map" : title);
    mindmapsavemessage().close().then({this, &NewMindMap::createdfilename});
}

void NewMindMap::createdfilename()
{
    const Form form = state().groupForm().add(
        {{"titletext", titletext().value()}, {"yeargroup", state().selectedyeargroup}});
    request("savedpicture2.php", form)
        .onAnyStatus({this, &NewMindMap::onLoginCompletemindmapsaved4b})
        .onFailure({this, &NewMindMap::onError});
}

void NewMindMap::onLoginCompletemindmapsaved4b(const QString& baseName)
{
    // A refusal can arrive as an ordinary reply, either empty or the word "false".
    if (baseName.isEmpty() || baseName == "false")
        return onRefused();

    // From here on the map counts as registered: if the upload fails, the next save repeats it
    // under the same name without asking for a title.
    mindmapsavedfilename = baseName + ".jpeg";
    uploadPicture();
}

void NewMindMap::uploadPicture()
{
    img_mc->hideTools();
    upload("save_img.php", {{"name", mindmapsavedfilename}}, asJpeg(img_mc->picture()))
        .onBody([this](const QByteArray&) { saved(); })
        .onFailure({this, &NewMindMap::onError});
}

void NewMindMap::saved()
{
    qInfo("file saved");
    panel("savepicture").set("savedTitle", titletext().value());
    img_mc->showTools();
    hidebusyoverlay();
    mindmapsavemessage().park();
}

void NewMindMap::onRefused()
{
    qInfo("The service did not take the mind map");
    giveBoardBack();
    const Dialog notice = dialog("mindmapnotsaved");
    notice.closeOn("okbutton", [this] { hidebusyoverlay(); });
    notice.open();
}

void NewMindMap::onError()
{
    qInfo("The mind map could not be saved");
    giveBoardBack();
    showNetworkError([this] { hidebusyoverlay(); });
}

void NewMindMap::giveBoardBack()
{
    // Recovery would start the board fresh, so there has to be another way back to the drawing.
    img_mc->showTools();
    mindmapsavemessage().park();
}
