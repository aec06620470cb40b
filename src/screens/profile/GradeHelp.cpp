/*
 * Opens the grades dialog over a dimmer from whichever button the caller passes, and clears the
 * dimmer on closing.
 */
#include "screens/profile/GradeHelp.h"

void GradeHelp::enter(const Button& websites)
{
    websites.arm({this, &GradeHelp::acceptedbuttonpress});
    dialog("gradesdescribed").closeOn("submitwebsite", {&overlay(), &BusyOverlay::hideDimmer});
}

void GradeHelp::acceptedbuttonpress()
{
    overlay().showDimmer();
    dialog("gradesdescribed").open();
}
