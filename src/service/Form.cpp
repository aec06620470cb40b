#include "service/Form.h"

#include "service/Numbers.h"

#include <QByteArrayList>
#include <QUrl>

#include <algorithm>

namespace {

QString decoded(QByteArray text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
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
    for (const QByteArray& pair : body.split('&')) {
        if (const qsizetype equals = pair.indexOf('='); equals >= 0)
            form.add(decoded(pair.first(equals)), decoded(pair.sliced(equals + 1)));
    }
    return form;
}

QByteArray Form::encode() const
{
    QByteArrayList pairs;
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
    const auto found =
        std::ranges::find_if(m_variables, [&](const Variable& each) { return each.name == name; });
    return found != m_variables.end() ? std::optional(found->value) : std::nullopt;
}

bool Form::hasEmptyValue() const
{
    return std::ranges::any_of(m_variables, &QString::isEmpty, &Variable::value);
}
