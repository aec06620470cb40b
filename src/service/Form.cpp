/*
 * Holds variables as an ordered list that may repeat a name, and converts it to and from the
 * URL-encoded form.
 */
#include "service/Form.h"

#include "service/Numbers.h"

#include <QByteArrayList>
#include <QUrl>

#include <algorithm>

namespace {

QString decoded(QByteArrayView text)
{
    // Plus signs must become blanks before the percent decoding, or an encoded plus would be lost:
    // "a+b%2Bc" gives "a b+c".
    return QString::fromUtf8(text.toByteArray().replace('+', ' ').percentDecoded());
}

} // namespace

Form::Variable::Variable(QString itsName, QString text) : name(std::move(itsName)), value(std::move(text)) {}

Form::Variable::Variable(QString itsName, double number) : Variable(std::move(itsName), numberText(number)) {}

Form::Variable::Variable(QString itsName, int number) : Variable(std::move(itsName), QString::number(number))
{
}

Form Form::decode(const QByteArray& body)
{
    Form form;
    // The last pair ends at the body's size, which moves start one past it and ends the loop.
    for (qsizetype start = 0; start <= body.size();) {
        const qsizetype ampersand = body.indexOf('&', start);
        const qsizetype end = ampersand < 0 ? body.size() : ampersand;
        const QByteArrayView pair = QByteArrayView(body).sliced(start, end - start);
        // Only the first equals sign splits, so "a=b=c" gives "a" the value "b=c"; a piece without
        // one is skipped.
        if (const qsizetype equals = pair.indexOf('='); equals >= 0)
            form.m_variables.emplace_back(decoded(pair.first(equals)), decoded(pair.sliced(equals + 1)));
        start = end + 1;
    }
    return form;
}

QByteArray Form::encode() const
{
    QByteArrayList pairs;
    // Encoding both sides keeps an ampersand or equals sign inside a value from splitting the
    // pair.
    for (const auto& [name, value] : m_variables)
        pairs += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

Form& Form::add(const Form& more)
{
    m_variables.insert(m_variables.end(), more.m_variables.begin(), more.m_variables.end());
    return *this;
}

std::optional<QString> Form::value(QStringView name) const
{
    // Where a name occurs twice, the first one counts.
    const auto found =
        std::ranges::find_if(m_variables, [&](const Variable& each) { return each.name == name; });
    return found != m_variables.end() ? std::optional(found->value) : std::nullopt;
}

bool Form::hasEmptyValue() const
{
    return std::ranges::any_of(m_variables, &QString::isEmpty, &Variable::value);
}
