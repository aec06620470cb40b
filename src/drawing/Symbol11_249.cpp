/*
 * Joins the board's layout to the gestures, the drawing, the pens and the photos. Presses arrive
 * as signals of the board's items, moves and releases through the shared pointer, and both are
 * passed to m_gestures. That object holds the state of the instruments; showInstruments copies it
 * to the items and has to be called after each change made here. The paper is separate: papervalue
 * picks the sheet, and a press slides one out and the next one in.
 */
#include "drawing/Symbol11_249.h"

#include "drawing/Painted.h"
#include "platform/Pointer.h"

#include <span>

namespace {

constexpr QRect paperArea(0, 0, 430, 666);

constexpr const char* toolControls[] = {
    "scrollbarthickness", "pallette",    "pallettebutton", "thickness",
    "penoptions",         "pen1",        "pen2",           "revealprotractor",
    "compassreveal",      "revealruler", "paperchange",    "cameraroll",
    "clearall",           "clearcamera", "cleargraphics",  "camerabutton"};

constexpr const char* looseControls[] = {"colorRed",  "colorYellow", "colorMagenta", "colorGreen",
                                         "colorBlue", "colorCyan",   "colorBlack",   "line0",
                                         "line3",     "line6",       "line9",        "selectedcolourdot"};

constexpr std::pair<const char*, Grip> grips[] = {
    {"protractor.protractormove", Grip::protractormove},
    {"protractor.protractorrotate", Grip::protractorrotate},
    {"protractor.protractorrotate2", Grip::protractorrotate2},
    {"ruler.rulermove", Grip::rulermove},
    {"ruler.rulerrotate", Grip::rulerrotate},
    {"compassmove", Grip::compassmove},
    {"moved", Grip::moved},
    {"compassdraw", Grip::compassdraw},
    {"scrollbarthickness.scroller", Grip::scroller},
};

// One kind of paper, with the x at which it rests and the x to which it leaves. A null name means
// that there is nothing to slide.
struct Sheet {
    const char* name;
    double x;
    double goneX = -1000;
};

/// By `papervalue`; the plain paper has no sheet.
constexpr Sheet sheets[] = {{},
                            {"piepaper", 210},
                            {"squarepaper", 250},
                            {"gridpaper", 140},
                            {"isometricpaper", 200},
                            {"squaredot", 250},
                            {"bluepaper", 40, -1500}};
// Sheets come in from the right and leave to the left: the squarepaper goes from 1000 to 250, and
// later to -1000.
constexpr double waitingSheetX = 1000;

void place(const Item& item, const FlatInstrument& instrument)
{
    item.setPosition(instrument.origin);
    item.setRotation(instrument.angle);
}

} // namespace

// The members are built in the order of their declaration, which must keep m_drawing ahead of
// m_gestures and m_items, and m_gestures ahead of the pens and photos that are given it.
Symbol11_249::Symbol11_249(const Panel& board, const Item& stage, Pointer& pointer, const Device& device)
    : QObject(board.quickItem()), m_board(board), m_stage(stage), m_pointer(pointer),
      m_items(board, m_drawing), m_pens(board, m_gestures), m_photos(board, m_gestures, device)
{
    setupboard();
}

void Symbol11_249::setupboard()
{
    m_board.on("paperPressed", [this] { m_gestures.pressPaper(pointerOnBoard()); });
    m_board.on("toolsPressed", {&m_gestures, &Gestures::pressControl});
    // The point passed in is ignored, because pointerMoved reads the position again in the board's
    // own coordinates.
    m_pointer.onMove([this](QPointF) { pointerMoved(); });
    m_pointer.onRelease([this](QPointF) { m_gestures.release(); });
    for (const auto& grip : grips) {
        m_board.button(grip.first).on("pressed", [this, grip] {
            m_gestures.pressGrip(grip.second);
            // Places the instruments at the press itself, without waiting for the first move.
            showInstruments();
        });
    }

    armControl(m_board.button("cleargraphics"), m_gestures, {&m_drawing, &Drawing::removeNewest});
    armControl(m_board.button("clearall"), m_gestures, {&m_drawing, &Drawing::clear});
    armControl(m_board.button("paperchange"), m_gestures, {this, &Symbol11_249::paperchangepress});
    armReveal("revealprotractor", m_gestures.instruments.protractor);
    armReveal("revealruler", m_gestures.instruments.ruler);
    armReveal("compassreveal", m_gestures.instruments.compass);

    // Skips the first entry, the plain paper, whose name is null.
    for (const Sheet& sheet : std::span(sheets).subspan(1))
        m_board.panel("paper").panel(sheet.name).set("restingX", sheet.x);
    showInstruments();
}

void Symbol11_249::showTools() const
{
    for (const char* name : toolControls)
        m_board.panel(name).show();
    // Must follow the loop, which also shows the camera and gallery controls that the device or
    // the lack of a photo rules out.
    m_photos.showControls();
}

void Symbol11_249::hideTools() const
{
    for (const char* name : toolControls)
        m_board.panel(name).hide();
}

void Symbol11_249::setLooseControlsVisible(bool visible) const
{
    for (const char* name : looseControls)
        m_board.panel(name).setVisible(visible);
}

void Symbol11_249::view(const QImage& map) const
{
    m_items.layPicture(map);
}

QImage Symbol11_249::picture()
{
    // Treated like a press on the tools before the board is painted, which is why this method is
    // not const.
    m_gestures.pressControl();
    return Painted::pictureOf(*m_board.quickItem(), paperArea);
}

void Symbol11_249::pointerMoved()
{
    const QPointF point = pointerOnBoard();
    // A point outside is dropped and not moved to the edge, so what is being drawn or dragged
    // stays where the last point inside left it.
    if (!m_board.get("extent").toRectF().contains(point))
        return;

    m_gestures.move(point);
    // The slider's scroller is a grip as well, so a drag may have changed the thickness instead of
    // an instrument.
    if (m_gestures.isDraggingGrip()) {
        showInstruments();
        m_pens.showThickness();
    }
}

QPointF Symbol11_249::pointerOnBoard() const
{
    return m_board.quickItem()->mapFromItem(m_stage.quickItem(), m_pointer.position());
}

void Symbol11_249::showInstruments() const
{
    // The names bind by the order of the members in the instruments' struct, so a change of that
    // order has to be made here too.
    const auto& [protractor, ruler, compass] = m_gestures.instruments;
    place(m_board.panel("protractor"), protractor);
    place(m_board.panel("ruler"), ruler);

    m_board.button("compassmove").setPosition(compass.pivot);
    m_board.button("compassdraw").setPosition(compass.hinge);
    m_board.button("moved").setPosition(compass.pencil);
    m_board.panel("canvas2").setVisible(compass.isOut && compass.wasDragged);

    const Item compassline = m_board.panel("compassline");
    // Until its first drag, a compass that is out shows compassline; after it, canvas2 takes over.
    // When the compass is put away, the line's visibility is left as it is.
    if (compass.isOut)
        compassline.setVisible(!compass.wasDragged);
    // The line follows the pivot except while a dragged compass is out.
    if (!compass.isOut || !compass.wasDragged)
        compassline.setPosition(compass.pivot);
}

// The handler keeps a reference to the instrument, so the argument must live as long as the
// button's handler; the callers pass members of m_gestures.
template <class Instrument>
void Symbol11_249::armReveal(const char* button, Instrument& instrument)
{
    armControl(m_board.button(button), m_gestures, [this, &instrument] {
        instrument.toggle();
        showInstruments();
    });
}

void Symbol11_249::paperchangepress()
{
    const Panel paper = m_board.panel("paper");
    if (const Sheet& outgoing = sheets[papervalue]; outgoing.name)
        paper.panel(outgoing.name).slide(outgoing.x, outgoing.goneX).over(boardSlide);
    // Goes round the seven entries: from 0 to 1 a sheet only comes in, and from 6 back to 0 one
    // only leaves. The outgoing sheet has to be looked up before this line.
    papervalue = (papervalue + 1) % int(std::size(sheets));
    if (const Sheet& incoming = sheets[papervalue]; incoming.name)
        paper.panel(incoming.name).slide(waitingSheetX, incoming.x).over(boardSlide);
}
