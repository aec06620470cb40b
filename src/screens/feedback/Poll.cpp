/*
 * Runs a chain of requests in which what follows a reply asks for the next round, at once or after
 * a pause; stop() ends the chain by clearing the flag that repeat() tests.
 */
#include "screens/feedback/Poll.h"

#include "app/AppController.h"

void Poll::start(Round round)
{
    m_round = std::move(round);
    checkingforteacher = true;
    repeat();
}

void Poll::repeat()
{
    if (checkingforteacher)
        m_loader.await(m_round().asPollRound());
}

void Poll::repeatAfterPause()
{
    app().display().animator().start(&m_pause, {}).endless().then({this, &Poll::repeat});
}

void Poll::stop()
{
    checkingforteacher = false;
    app().display().animator().stop(&m_pause);
}

void Poll::abandon()
{
    stop();
    m_loader.drop();
}
