#pragma once

#include "platform/Http.h"
#include "service/Form.h"
#include "service/Request.h"

/// The school's service: scripts, pages and pictures under one base address.
/// Each request belongs to an owner, and its reply is dropped when that owner is gone.
class Service {
public:
    Service(const QUrl& baseAddress, Activity& activity);

    /// The address of a file directly under the base address, whatever characters its name holds.
    QUrl address(const QString& name, const Form& query = {}) const;

    Request post(QObject* owner, const QString& script, const Form& form);
    Request get(QObject* owner, const QString& name, const Form& query = {});
    Request upload(QObject* owner, const QString& script, const Form& query, const QByteArray& bytes);

private:
    QByteArray m_base;
    Activity& m_activity;
    Http m_http;
};
