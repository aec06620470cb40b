/*
 * Finds or makes the relay that carries one signal of a sender. The relay is a child of the sender
 * named after the signal, so later calls find it again instead of connecting twice.
 */
#include "platform/SignalRelay.h"

#include <QMetaMethod>

SignalRelay& SignalRelay::of(QObject* sender, const char* signal)
{
    if (auto* existing = sender->findChild<SignalRelay*>(signal, Qt::FindDirectChildrenOnly))
        return *existing;

    const QMetaObject& type = *sender->metaObject();
    // The lookup needs a full signature, so "clicked" is sought as "clicked()".
    const int index = type.indexOfSignal(QByteArray(signal) + "()");
    if (index < 0)
        qFatal("\"%s\" has no signal %s()", qPrintable(sender->objectName()), signal);

    auto* relay = new SignalRelay(sender);
    relay->setObjectName(signal);
    connect(sender, type.method(index), relay,
            staticMetaObject.method(staticMetaObject.indexOfSlot("relay()")));
    return *relay;
}
