/*
 * Couples a sent request to the steps that its sender attaches, through a state shared by all
 * copies of the Request. The first of completion, dropping or the owner's destruction ends that
 * state, and nothing runs after that.
 */
#include "service/Request.h"

#include "service/Form.h"

#include <QPointer>

struct Request::State {
    QPointer<QObject> owner;
    Activity& activity;
    Activity::Token awaited;
    QMetaObject::Connection ownerWatch;
    Callback<const QByteArray&> replied;
    Step failed;

    // Disconnecting also releases the reference to this state that the connection's lambda holds;
    // until then the state outlives every Request.
    void end()
    {
        QObject::disconnect(ownerWatch);
        owner = nullptr;
        awaited.reset();
    }
};

Request::Request(QObject* owner, Activity& activity)
    : m_state(std::make_shared<State>(State{owner, activity, activity.begin()}))
{
    m_state->ownerWatch = QObject::connect(owner, &QObject::destroyed, [state = m_state] { state->end(); });
}

Request& Request::onStatus(Callback<const QString&> step)
{
    return onBody([step](const QByteArray& body) {
        if (const auto success = Form::decode(body).value(u"success"))
            step(*success);
    });
}

Request& Request::onAnyStatus(Callback<const QString&> step)
{
    return onBody(
        [step](const QByteArray& body) { step(Form::decode(body).value(u"success").value_or("")); });
}

Request& Request::onDone(Step step)
{
    return onStatus([step](const QString& success) {
        if (success == "true")
            step();
    });
}

Request& Request::onList(Callback<const ListReply&> step, int minimumSize)
{
    // A reply without var1 or with too few items runs neither this step nor the failure step.
    return onBody([step, minimumSize](const QByteArray& body) {
        const auto var1 = Form::decode(body).value(u"var1");
        if (!var1)
            return;
        if (const ListReply list(*var1); list.size() >= minimumSize)
            step(list);
    });
}

Request& Request::onBody(Callback<const QByteArray&> step)
{
    // There is one reply step, and the other reply methods also end here, so a later one replaces
    // an earlier one.
    m_state->replied = std::move(step);
    return *this;
}

Request& Request::onFailure(Step step)
{
    m_state->failed = std::move(step);
    return *this;
}

Request& Request::asPollRound()
{
    m_state->awaited = m_state->activity.beginPollRound();
    return *this;
}

void Request::drop() const
{
    m_state->end();
}

void Request::complete(const std::optional<QByteArray>& body) const
{
    if (!m_state->owner)
        return;

    // Ending comes before the step, so the request no longer counts as awaited while the step
    // runs, and a second completion finds no owner.
    m_state->end();
    if (body)
        m_state->replied(*body);
    else
        m_state->failed();
}

void Loader::await(const Request& request)
{
    drop();
    m_awaited = request;
}

void Loader::drop()
{
    // The member is emptied first, so a second drop does nothing.
    if (const auto awaited = std::exchange(m_awaited, std::nullopt))
        awaited->drop();
}
