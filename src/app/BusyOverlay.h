#pragma once

#include "platform/Items.h"

/// The dimmer, which keeps pointer and keyboard from the screen beneath, and the spinner above it.
/// The dimmer blocks from the first moment of its fade in, and lets go at the first moment of its fade out.
/// Each half fades from the opacity that it has, so that a wait that follows another never flashes.
class BusyOverlay {
public:
    explicit BusyOverlay(const Panel& stage);

    Transition& show() const;
    Transition& hide() const;
    Transition& showDimmer() const;
    Transition& hideDimmer() const;
    Transition& showSpinner() const;
    Transition& hideSpinner() const;

    void showAtOnce() const;
    void hideAtOnce() const;
    void hideSpinnerAtOnce() const;

    bool isBlocking() const;
    /// The spinner turns only while something is under way, so that a waiting app draws nothing.
    void setTurning(bool turning) const;

private:
    void setAtOnce(bool up) const;

    Item fadedbackground;
    Item loadingbar;
};
