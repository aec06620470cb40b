#pragma once

#include "platform/Items.h"

/// A panel above the busy overlay. Its buttons all act from its opening until the press that sends it away,
/// so that a double tap never acts twice.
class Dialog : public Panel {
public:
    explicit Dialog(const Item& item) : Panel(item) {}

    Transition& open(Side from = Side::right) const;
    Transition& close(Side to = Side::left) const;

    /// Opens a question. Its `yesbutton` and `nobutton` close it and then run their step.
    void ask(Step yes, Step no) const;
    /// Arms a button to close the dialog and then run the step.
    void closeOn(const QString& buttonName, Step step) const;
};
