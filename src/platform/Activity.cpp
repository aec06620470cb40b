/*
 * The tokens own nothing: each points at the Activity, and its deleter updates the counters when
 * the last copy goes.
 */
#include "platform/Activity.h"

Activity::Token Activity::begin()
{
    count(+1);
    return Token(this, [](Activity* activity) { activity->count(-1); });
}

Activity::Token Activity::beginPollRound()
{
    ++m_pollRoundsBegun;
    return Token(this, [](Activity* activity) { ++activity->m_pollRoundsEnded; });
}

void Activity::count(int change)
{
    m_awaited += change;
    m_changed();
}
