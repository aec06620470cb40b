#include "app/BusyOverlay.h"

BusyOverlay::BusyOverlay(const Panel& stage)
    : fadedbackground(stage.panel("fadedbackground")), loadingbar(stage.panel("loadingbar"))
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
    return fadedbackground.fadeIn();
}

Transition& BusyOverlay::hideDimmer() const
{
    fadedbackground.set("blocking", false);
    return fadedbackground.fadeOut();
}

Transition& BusyOverlay::showSpinner() const
{
    loadingbar.show();
    return loadingbar.fadeIn();
}

Transition& BusyOverlay::hideSpinner() const
{
    return loadingbar.fadeOut();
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
    fadedbackground.set("blocking", up);
    for (const Item& half : {fadedbackground, loadingbar}) {
        half.stopTransition();
        half.setVisible(up);
        half.setAlpha(up ? 1 : 0);
    }
}
