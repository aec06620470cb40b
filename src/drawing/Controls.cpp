#include "drawing/Controls.h"

void armControl(const Button& control, Gestures& gestures, Step step)
{
    control.on("pressed", {&gestures, &Gestures::pressControl});
    // The keyboard clicks without a press.
    control.arm([&gestures, step] {
        gestures.pressControl();
        step();
    });
}
