#pragma once

#include "app/Presenter.h"

class Symbol11_249;

/// The saving of a map that is being drawn: its title, its registration, and each upload of its picture.
class NewMindMap : public Presenter {
public:
    using Presenter::Presenter;

    /// Starts a map without a title or a name, on a board that lasts as long as the visit.
    void begin(Symbol11_249& board);

private:
    void savepicturepress();
    void mindmapsaveyesbuttonpress();
    void createdfilename();
    void onLoginCompletemindmapsaved4b(const QString& baseName);
    void uploadPicture();
    void saved();
    void onRefused();
    void onError();
    void giveBoardBack();

    Dialog mindmapsavemessage() const { return dialog("mindmapsavemessage"); }
    Field titletext() const { return mindmapsavemessage().field("titletext"); }
    bool mindmapsavedalready() const { return !mindmapsavedfilename.isEmpty(); }

    Symbol11_249* img_mc = nullptr;
    QString mindmapsavedfilename;
};
