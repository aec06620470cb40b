#include "screens/feedback/FastestFinger.h"

#include "service/Numbers.h"

void FastestFinger::enter(const Step& closed)
{
    for (const char* name : {"fingergo", "fingercancel"})
        fastestfinger().button(name).arm({this, &FastestFinger::fingercancelbuttonpress, closed});
    fastestfinger().button("fingerreset").arm({this, &FastestFinger::fingerresetbuttonpress});
}

void FastestFinger::open()
{
    showWinner(std::nullopt);
    fastestfinger().open();
    awaitWinner();
}

void FastestFinger::awaitWinner()
{
    m_poll.start([this] { return rocknroll(); });
}

Request FastestFinger::rocknroll()
{
    qDebug("Checking for winner");
    return request("feedbackfastchecking2.php", state().groupAndCentreForm())
        .onAnyStatus({this, &FastestFinger::onLoginCompletefastlogin})
        .onFailure({this, &FastestFinger::onFinishloaderfastloginerror});
}

void FastestFinger::onLoginCompletefastlogin(const QString& success)
{
    // Until somebody has buzzed, the service answers with the teacher's own id. Anything else ends the wait
    // and is shown as it came; a reply with no status at all, such as an error page, shows as an empty one.
    const auto id = leadingInteger(success);
    if (id && id == leadingInteger(state().iduser))
        return m_poll.repeat();

    m_poll.stop();
    showWinner(success);
}

void FastestFinger::onFinishloaderfastloginerror()
{
    qDebug("finger feedback error");
    m_poll.repeatAfterPause();
}

void FastestFinger::fingerresetbuttonpress()
{
    showWinner(std::nullopt);
    loaderfastreset.await(
        request("feedbackfastreset.php", state().groupForm()).onDone({this, &FastestFinger::awaitWinner}));
}

void FastestFinger::fingercancelbuttonpress(const Step& closed)
{
    loaderfastreset.drop();
    m_poll.abandon();
    fastestfinger().close(Side::right).then(closed);
}

void FastestFinger::showWinner(const std::optional<QString>& winner) const
{
    const Dialog contest = fastestfinger();
    contest.text("results2").setValue(winner.value_or("Waiting for winner"));
    contest.button("fingercancel").setVisible(!winner);
    for (const char* name : {"fingerreset", "fingergo"})
        contest.button(name).setVisible(winner.has_value());
}
