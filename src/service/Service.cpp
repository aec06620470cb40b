/*
 * Builds addresses under the base and sends requests, tying each HTTP completion to the Request
 * that the caller gets back.
 */
#include "service/Service.h"

namespace {

Http::Completion completionOf(const Request& request)
{
    // The copy shares its state with the caller's Request, so steps attached after sending are
    // still found on completion.
    return [request](const std::optional<QByteArray>& body) { request.complete(body); };
}

} // namespace

Service::Service(const QUrl& baseAddress, Activity& activity)
    : m_base(baseAddress.toEncoded()), m_activity(activity)
{
    // Names are appended directly, so the base must end in a slash.
    if (!m_base.endsWith('/'))
        m_base += '/';
}

QUrl Service::address(const QString& name, const Form& query) const
{
    // The question mark is added only where there are variables.
    const QByteArray variables = query.encode();
    return QUrl::fromEncoded(m_base + QUrl::toPercentEncoding(name) + (variables.isEmpty() ? "" : "?") +
                             variables);
}

Request Service::post(QObject* owner, const QString& script, const Form& form)
{
    const Request request(owner, m_activity);
    m_http.post(address(script), "application/x-www-form-urlencoded", form.encode(), completionOf(request));
    return request;
}

Request Service::get(QObject* owner, const QString& name, const Form& query)
{
    const Request request(owner, m_activity);
    m_http.get(address(name, query), completionOf(request));
    return request;
}

Request Service::upload(QObject* owner, const QString& script, const Form& query, const QByteArray& bytes)
{
    // The body is taken up by the bytes, so the variables travel in the address instead.
    const Request request(owner, m_activity);
    m_http.post(address(script, query), "application/octet-stream", bytes, completionOf(request));
    return request;
}
