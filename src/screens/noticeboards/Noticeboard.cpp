#include "screens/noticeboards/Noticeboard.h"

Transition& Noticeboard::makeWay() const
{
    listPanel().slideOut(Side::left);
    return showbusyoverlay();
}

void Noticeboard::askToDelete(const QString& confirmation, int card, Step yes) const
{
    const Dialog question = dialog(confirmation);
    question.text("titletext").setValue(importantsubject(card).value());
    showbusyoverlay();
    question.ask(std::move(yes), [this] { hidebusyoverlay(); });
}

void Noticeboard::sendDelete(const QString& script, const Form& form)
{
    listPanel().slideOut(Side::left);
    panel("forward").fadeOut();
    request(script, form).onDone({this, &Noticeboard::restart});
}

void Noticeboard::leaveForMenu() const
{
    state().teacherbackvalue.set();
    moveTo(ScreenId::subjecthome2);
}
