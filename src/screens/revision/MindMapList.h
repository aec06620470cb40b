#pragma once

#include "app/PagedList.h"
#include "screens/revision/Scope.h"

#include <QImage>

#include <array>

/// The mind maps of one scope, four tiles to a page, and the deleting of the teacher's own.
class MindMapList : public Presenter {
public:
    struct Map {
        QString fileName;
        QImage picture;
    };

    struct Steps {
        /// Runs when the list has slid away after back on its first page.
        Step leave;
        Step add;
        Callback<const Map&> view;
    };

    explicit MindMapList(AppController& app);

    /// Loads the scope's first page.
    void open(Scope scope, Steps steps);
    void reloadmindmaps();
    void backbuttonpress();
    bool isOnFirstPage() const { return m_list.isOnFirstPage(); }
    /// Slides the list away for the board, which `next` brings in.
    void makeWayForBoard(Step next) const;

private:
    static constexpr int tiles = 4;

    /// What is known and awaited of the map on one tile.
    struct Tile {
        QString fileName;
        Loader title;
        Loader picture;
    };

    void onLoginCompletemindmaptotal(const QString& mindmaptotal);
    int tilesToShow() const;
    void mindmapdata(int tile);
    void fetchPicture(int tile, const QString& fileName);
    void forwardbuttonpressmindmap();
    void showPageNumber() const;

    void editmindmappress(int tile);
    void deletemindmappress(int tile);
    void mindmapdeleteyesbuttonpress(int mindmapdelete);

    Form scopeForm() const;
    Dialog deleteQuestion() const { return dialog("mindmapdeletemessage"); }
    Text title(int tile) const { return m_list.row(tile).text("mindmaptitle"); }
    Item picture(int tile) const { return m_list.row(tile).panel("imgLoader"); }

    PagedList m_list;
    Scope classorown = Scope::own;
    Steps m_steps;
    std::array<Tile, tiles> m_tiles;
};
