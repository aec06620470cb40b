#pragma once

#include "drawing/Drawing.h"
#include "platform/Items.h"

class DryInk;
class WetInk;

/// Shows a drawing on the board: its ink, the editor of an open text box, and for each of its items a child
/// named by the item's number.
class BoardItems {
public:
    BoardItems(const Panel& board, Drawing& drawing);
    Q_DISABLE_COPY_MOVE(BoardItems)

    /// Lays a picture on all that is drawn so far, and under all that follows. A null one takes it away.
    void layPicture(const QImage& picture) const;

private:
    void opened();
    void finished();
    void removed(const QRectF& area);
    QQuickItem* openEditor(const Note& note);

    Panel m_board;
    Drawing& m_drawing;
    DryInk* m_dryInk;
    WetInk* m_wetInk;
    QQuickItem* m_layer;
    std::vector<QQuickItem*> m_children;
};
