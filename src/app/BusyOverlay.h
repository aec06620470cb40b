#pragma once

#include "platform/Items.h"

/// The dimmer, which keeps pointer and keyboard from the screen beneath, and the spinner above it.
/// The dimmer blocks from the first moment of its fade in, and lets go at the first moment of its fade out.
/// Each half fades from the opacity that it has, so that a wait that follows another never flashes; its fade
/// can be short, so a chain hangs its next step on wait() instead.
class BusyOverlay {
public:
    BusyOverlay(const Panel& stage, Animator& animator);

    Transition& show() const;
    Transition& hide() const;
    Transition& showDimmer() const;
    Transition& hideDimmer() const;
    Transition& showSpinner() const;
    Transition& hideSpinner() const;
    /// The second from now that a chain waits for once it has shown the overlay, or the dimmer alone: the
    /// slides that leave as it comes take that long, however little the halves had left to fade. Asking
    /// again starts the second afresh and drops the step of the one before; so does showing or hiding at
    /// once.
    Transition& wait() const;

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
    Animator& m_animator;
    /// What the wait runs on: it is a transition that moves nothing.
    mutable QObject m_wait;
};
