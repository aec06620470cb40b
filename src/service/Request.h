#pragma once

#include "platform/Activity.h"
#include "platform/Callback.h"
#include "service/ListReply.h"

#include <QByteArray>
#include <QObject>

#include <memory>

/// A request that is under way, to which the sender attaches what happens next.
/// A reply of another shape than the one asked for is no reply: nothing runs.
class Request {
public:
    /// Nothing runs once `owner` is gone.
    Request(QObject* owner, Activity& activity);

    /// A reply with `success`, whatever its value.
    Request& onStatus(Callback<const QString&> step);
    /// Any reply, as its `success`: empty where it has none.
    Request& onAnyStatus(Callback<const QString&> step);
    /// A reply whose `success` is exactly "true".
    Request& onDone(Step step);
    /// A reply with `var1`, of at least `minimumSize` items.
    Request& onList(Callback<const ListReply&> step, int minimumSize = 0);
    /// Any reply, as its bytes.
    Request& onBody(Callback<const QByteArray&> step);
    /// A network error, or an HTTP status that is no success.
    Request& onFailure(Step step);

    /// Marks one round of a poll, which the app does not count as being busy.
    Request& asPollRound();
    /// Ignores whatever comes of it. The request itself is never withdrawn.
    void drop() const;

    void complete(const std::optional<QByteArray>& body) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

/// Keeps at most one request awaited: a newer one takes the place of the one before.
class Loader {
public:
    void await(const Request& request);
    void drop();

private:
    std::optional<Request> m_awaited;
};
