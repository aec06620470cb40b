#pragma once

#include "drawing/BoardItems.h"
#include "drawing/PenTools.h"
#include "drawing/PhotoTools.h"

#include <QObject>

class Pointer;

/// The drawing board: joins the layout Board.qml to the gestures and the tools. It belongs to that layout's
/// item, and so starts fresh with every screen that places one.
class Symbol11_249 : public QObject {
public:
    Symbol11_249(const Panel& board, const Item& stage, Pointer& pointer, const Device& device);

    /// The tool controls, as a group.
    void showTools() const;
    void hideTools() const;
    /// The loose colour and width buttons and the colour dot. The other readouts are never shown.
    void setLooseControlsVisible(bool visible) const;

    /// Shows a stored map above all that the board holds. A null one takes it away.
    void view(const QImage& map) const;
    /// The paper with all that lies on it, 430 by 666.
    QImage picture();

private:
    void setupboard();
    void pointerMoved();
    QPointF pointerOnBoard() const;
    void showInstruments() const;
    template <class Instrument>
    void armReveal(const char* button, Instrument& instrument);
    void paperchangepress();

    Panel m_board;
    Item m_stage;
    Pointer& m_pointer;
    Drawing m_drawing;
    Gestures m_gestures{m_drawing};
    BoardItems m_items;
    PenTools m_pens;
    PhotoTools m_photos;
    int papervalue = 0;
};
