#pragma once

#include "drawing/Drawing.h"
#include "drawing/Instruments.h"

/// What new strokes and text boxes are made with.
struct Pen {
    enum class Type { freehand, straight };

    /// The slider's track is 400 long, for values from 0 to 50.
    static constexpr double knobTravelPerUnit = 8;

    Type pentype = Type::freehand;
    int lineThickness = 2;
    QColor selectedColor = Qt::black;
    double lineAlpha = 1;
    /// The slider's value, which is the size of a new text box.
    double sliderValue = 2;
};

/// The handles that the pointer can drag.
enum class Grip {
    protractormove,
    protractorrotate,
    protractorrotate2,
    rulermove,
    rulerrotate,
    compassmove,
    moved,
    compassdraw,
    scroller,
};

/// The board's state machine: what a press, a move and a release do to the drawing, the pen and the
/// instruments. A gesture runs from a press to the next release, wherever that is.
class Gestures {
public:
    /// What a press on the paper starts.
    enum class PressHandler { startDrawing, addtextfield, none };

    explicit Gestures(Drawing& drawing) : m_drawing(drawing) {}

    void pressPaper(QPointF point);
    void pressGrip(Grip grip);
    /// A press on any other control: it finishes an open text box, and draws nothing.
    void pressControl();
    void move(QPointF point);
    void release();

    bool isDraggingGrip() const { return m_state == State::dragging; }

    bool textbuttoninitiated() const { return m_isTextMode; }
    void setTextMode(bool on);
    /// An open fan changes what the paper does in text mode. Outside it, the paper always draws.
    void setTextModePress(PressHandler handler) { m_textModePress = handler; }

    Pen pen;
    Instruments instruments;

private:
    enum class State { idle, freehand, straight, dragging };

    void startDrawing(QPointF point);
    void addtextfield(QPointF point);
    void startArc();
    void openStroke(QList<QPolygonF> lines);
    void drag(QPointF point);
    void scrollermove(double x);

    Drawing& m_drawing;
    State m_state = State::idle;
    Grip m_grip = Grip::scroller;
    QPointF m_start;
    bool m_isTextMode = false;
    PressHandler m_textModePress = PressHandler::addtextfield;
};
