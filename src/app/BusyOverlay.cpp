#include "app/BusyOverlay.h"

#include <cmath>

namespace {

/// Fades a half from the opacity that it has to `alpha`, at the pace of a whole fade in a second: a fade
/// caught midway goes on from where it stands for the share of the second that is left, and one towards the
/// opacity that the half already has changes nothing, though its end step still runs.
Transition& fadeTo(const Item& half, double alpha)
{
    const double from = half.alpha();
    return half.animate({{"opacity", from, alpha}})
        .over(std::chrono::duration_cast<Duration>(std::abs(alpha - from) * 1s));
}

} // namespace

BusyOverlay::BusyOverlay(const Panel& stage, Animator& animator)
    : fadedbackground(stage.panel("fadedbackground")), loadingbar(stage.panel("loadingbar")),
      m_animator(animator)
{
}

Transition& BusyOverlay::show() const
{
    showDimmer();
    return showSpinner();
}

Transition& BusyOverlay::hide() const
{
    hideDimmer();
    return hideSpinner();
}

Transition& BusyOverlay::showDimmer() const
{
    fadedbackground.show();
    fadedbackground.set("blocking", true);
    return fadeTo(fadedbackground, 1);
}

Transition& BusyOverlay::hideDimmer() const
{
    fadedbackground.set("blocking", false);
    return fadeTo(fadedbackground, 0);
}

Transition& BusyOverlay::showSpinner() const
{
    loadingbar.show();
    return fadeTo(loadingbar, 1);
}

Transition& BusyOverlay::hideSpinner() const
{
    return fadeTo(loadingbar, 0);
}

Transition& BusyOverlay::wait() const
{
    return m_animator.start(&m_wait, {});
}

void BusyOverlay::showAtOnce() const
{
    setAtOnce(true);
}
void BusyOverlay::hideAtOnce() const
{
    setAtOnce(false);
}

void BusyOverlay::hideSpinnerAtOnce() const
{
    loadingbar.stopTransition();
    loadingbar.setAlpha(0);
}

bool BusyOverlay::isBlocking() const
{
    return fadedbackground.get("blocking").toBool();
}

void BusyOverlay::setTurning(bool turning) const
{
    loadingbar.set("turning", turning);
}

void BusyOverlay::setAtOnce(bool up) const
{
    m_animator.stop(&m_wait);
    fadedbackground.set("blocking", up);
    for (const Item& half : {fadedbackground, loadingbar}) {
        half.stopTransition();
        half.setVisible(up);
        half.setAlpha(up ? 1 : 0);
    }
}
