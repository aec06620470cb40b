#pragma once

#include "drawing/Controls.h"

/// The controls that set the pen: the fan of pens, the fan of colours, the pen type and the slider.
class PenTools {
public:
    PenTools(const Panel& board, Gestures& gestures);
    Q_DISABLE_COPY_MOVE(PenTools)

    /// Puts the slider's knob and its readout where the pen says.
    void showThickness() const;

    struct Preset;
    struct Colour;

private:
    void thicknesspress();
    void presetpress(const Preset* preset);
    void textbuttonpress();
    void foldPens(QStringView chosen) const;

    void penoptionpress(Pen::Type from, Pen::Type to);
    void setPenType(Pen::Type type);

    void palletebuttonpress();
    void colorpress(const Colour* colour);
    void leaveRubber();
    void putOnTop(const QString& colour);

    Panel m_board;
    Panel penoptions;
    Panel pallette;
    Gestures& m_gestures;
    bool rub = false;
    bool palletteout = false;
    int m_topmostColour = 0;
};
