#pragma once

#include "platform/Callback.h"

#include <QObject>

/// Carries a signal of a QML item to the one handler that is attached to it, and dies with the item.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    /// The relay of a signal without arguments, such as "clicked"; made on first use.
    static SignalRelay& of(QObject* sender, const char* signal);

    void setHandler(Step handler) { m_handler = std::move(handler); }

private Q_SLOTS:
    void relay() { m_handler(); }

private:
    using QObject::QObject;

    Step m_handler;
};
