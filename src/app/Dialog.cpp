/*
 * Opens and closes a dialog, locking its buttons as soon as it starts to leave.
 */
#include "app/Dialog.h"

Transition& Dialog::open(Side from) const
{
    unlock();
    return slideIn(from);
}

Transition& Dialog::close(Side to) const
{
    lock();
    return slideOut(to);
}

void Dialog::ask(Step yes, Step no) const
{
    closeOn("yesbutton", std::move(yes));
    closeOn("nobutton", std::move(no));
    open();
}

void Dialog::closeOn(const QString& buttonName, Step step) const
{
    // Captures copies, since the press comes after this call has returned.
    button(buttonName).arm([dialog = *this, step] {
        dialog.close();
        step();
    });
}
