/*
 * Runs the fan of pens and the palette, and writes each choice into the pen that new strokes and
 * text boxes use. Opening the fan or the palette arms its buttons and slides them out; a choice
 * updates the pen and slides them back. Both also set what a press on the paper does in text mode
 * while they are open. The rubber is a pen that paints white, and while it is chosen the palette
 * stays hidden and shut.
 */
#include "drawing/PenTools.h"

struct PenTools::Preset {
    const char* button;
    int thickness;
    // QColor's constructor ignores the alpha bits of a QRgb, so 0xFFFF00 is opaque yellow and
    // translucency comes from alpha alone.
    QRgb colour;
    double alpha = 1;
    Pen::Type type = Pen::Type::freehand;
};

struct PenTools::Colour {
    const char* button;
    QRgb value;
    double openX;
};

namespace {

constexpr PenTools::Preset thinPen{"line0", 2, 0x000000};
constexpr PenTools::Preset thickPen{"line3", 6, 0x000000};
constexpr PenTools::Preset highlighter{"line6", 25, 0xFFFF00, 0.5, Pen::Type::straight};
constexpr PenTools::Preset rubber{"buttonrub", 20, 0xFFFFFF};
constexpr double firstTextSize = 20;

/// Where an option of the fan of pens stands while the fan is open, and once it has been chosen.
struct Option {
    QStringView button;
    double openX;
    double chosenX;
};

constexpr Option options[] = {{u"textbutton", -166, 156.6},
                              {u"buttonrub", -83, 156.6},
                              {u"line0", 0, 156.6},
                              {u"line3", 83.4, 158.4},
                              {u"line6", 162.2, 162.2}};
constexpr double foldedPenX = 211;

constexpr double foldedColourX = 364.45;
// Black's open place is the folded one. The comparisons with foldedColourX below pick it out by
// that, so no other colour may stand there.
constexpr PenTools::Colour colours[] = {{"colorRed", 0xFF0000, 0},
                                        {"colorYellow", 0xFFFF00, 60.6},
                                        {"colorGreen", 0x00FF00, 121.55},
                                        {"colorMagenta", 0xFF00FF, 182.3},
                                        {"colorBlue", 0x0000FF, 242.9},
                                        {"colorCyan", 0x00FFFF, 303.85},
                                        {"colorBlack", 0x000000, foldedColourX}};

} // namespace

PenTools::PenTools(const Panel& board, Gestures& gestures)
    : m_board(board), penoptions(board.panel("penoptions")), pallette(board.panel("pallette")),
      m_gestures(gestures)
{
    using enum Pen::Type;
    armControl(board.button("thickness"), gestures, {this, &PenTools::thicknesspress});
    armControl(board.button("pallettebutton"), gestures, {this, &PenTools::palletebuttonpress});
    armControl(board.button("pen1"), gestures, {this, &PenTools::penoptionpress, freehand, straight});
    armControl(board.button("pen2"), gestures, {this, &PenTools::penoptionpress, straight, freehand});

    // The start matches Pen's defaults: line0 stands as chosen, and of the colours only black is
    // in view.
    for (const Option& option : options)
        penoptions.button(option.button.toString())
            .setX(option.button == u"line0" ? option.chosenX : foldedPenX);
    for (const Colour& colour : colours) {
        const Button swatch = pallette.button(colour.button);
        swatch.set("colour", QColor(colour.value));
        swatch.setX(foldedColourX);
        swatch.setVisible(colour.openX == foldedColourX);
    }
    showThickness();
}

void PenTools::showThickness() const
{
    // A value of 20 puts the knob at 20 * 8 = 160 along the track.
    m_board.button("scrollbarthickness.scroller").setX(m_gestures.pen.sliderValue * Pen::knobTravelPerUnit);
    m_board.text("linewidth").setValue(QString::number(m_gestures.pen.lineThickness));
}

void PenTools::thicknesspress()
{
    m_gestures.setTextModePress(Gestures::PressHandler::startDrawing);
    // The steps keep the presets' addresses, which stay valid because the presets are constants
    // outside any function.
    for (const Preset* preset : {&thinPen, &thickPen, &highlighter, &rubber})
        armControl(penoptions.button(preset->button), m_gestures, {this, &PenTools::presetpress, preset});
    armControl(penoptions.button("textbutton"), m_gestures, {this, &PenTools::textbuttonpress});

    for (const Option& option : options) {
        const Button button = penoptions.button(option.button.toString());
        button.slide(button.x(), option.openX).over(boardSlide);
    }
}

void PenTools::presetpress(const Preset* preset)
{
    m_gestures.setTextMode(false);
    // Replaces the whole pen. The slider takes the thickness as its value, so 25 for the
    // highlighter puts the knob at 200, and the type falls back to freehand until setPenType().
    m_gestures.pen = {.lineThickness = preset->thickness,
                      .selectedColor = QColor(preset->colour),
                      .lineAlpha = preset->alpha,
                      .sliderValue = double(preset->thickness)};
    setPenType(preset->type);
    showThickness();
    foldPens(QString(preset->button));
    palletteout = false;

    // Presets are told apart by address, so a copy would not count as the rubber.
    if (preset == &rubber) {
        rub = true;
        return pallette.hide();
    }

    leaveRubber();
    if (preset == &highlighter) {
        for (const Colour& colour : colours)
            pallette.button(colour.button).setVisible(colour.openX != foldedColourX);
    }
    putOnTop(preset == &highlighter ? "colorYellow" : "colorBlack");
}

void PenTools::textbuttonpress()
{
    // Text would otherwise take on the rubber's white.
    if (rub) {
        m_gestures.pen.selectedColor = Qt::black;
        putOnTop("colorBlack");
        leaveRubber();
    }
    // Also makes a press on the paper add text boxes again, after thicknesspress() had set it to
    // drawing.
    m_gestures.setTextMode(true);
    m_gestures.pen.sliderValue = firstTextSize;
    setPenType(Pen::Type::freehand);
    showThickness();
    foldPens(u"textbutton");
}

void PenTools::foldPens(QStringView chosen) const
{
    for (const Option& option : options) {
        penoptions.button(option.button.toString())
            .slide(option.openX, option.button == chosen ? option.chosenX : foldedPenX)
            .over(boardSlide);
    }
}

void PenTools::penoptionpress(Pen::Type from, Pen::Type to)
{
    // Both buttons are in view after the tools were shown as a group, but only one of them has work to do.
    if (m_gestures.pen.pentype == from)
        setPenType(to);
}

void PenTools::setPenType(Pen::Type type)
{
    m_gestures.pen.pentype = type;
    m_board.button("pen1").setVisible(type == Pen::Type::freehand);
    m_board.button("pen2").setVisible(type == Pen::Type::straight);
}

void PenTools::palletebuttonpress()
{
    if (rub)
        return;
    // In text mode a press on the paper now opens no box, until a colour is picked or the slider
    // is let go.
    m_gestures.setTextModePress(Gestures::PressHandler::none);
    // A second press leaves an open palette as it is, since sliding again would start from the
    // folded place.
    if (std::exchange(palletteout, true))
        return;

    for (const Colour& colour : colours) {
        const Button swatch = pallette.button(colour.button);
        armControl(swatch, m_gestures, {this, &PenTools::colorpress, &colour});
        swatch.show();
        swatch.slide(foldedColourX, colour.openX).over(boardSlide);
    }
}

void PenTools::colorpress(const Colour* picked)
{
    m_gestures.pen.selectedColor = QColor(picked->value);
    m_gestures.setTextModePress(Gestures::PressHandler::addtextfield);
    palletteout = false;
    // Raised before the slide, so the picked colour ends above the others where all seven meet.
    putOnTop(picked->button);

    for (const Colour& colour : colours) {
        const Button swatch = pallette.button(colour.button);
        // Folded swatches do nothing until palletebuttonpress() arms them again.
        swatch.disarm();
        swatch.slide(colour.openX, foldedColourX).over(boardSlide);
    }
}

void PenTools::leaveRubber()
{
    if (!std::exchange(rub, false))
        return;

    palletteout = false;
    for (const Colour& colour : colours) {
        const Button swatch = pallette.button(colour.button);
        // A slide still under way is stopped first, or it could carry the swatch off again.
        swatch.stopTransition();
        swatch.setX(foldedColourX);
    }
    pallette.show();
}

void PenTools::putOnTop(const QString& colour)
{
    const Button swatch = pallette.button(colour);
    swatch.show();
    // The counter grows with each call, so the latest colour lies above those raised before.
    swatch.set("z", ++m_topmostColour);
}
