/*
 * Both movements start together; callers can chain on the overlay's fade.
 */
#include "screens/noticeboards/Noticeboard.h"

Transition& Noticeboard::makeWay() const
{
    listPanel().slideOut(Side::left);
    return showbusyoverlay();
}
