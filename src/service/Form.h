#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

/// Form variables in the order in which they were given: the body of a request, a query, or a reply.
class Form {
public:
    struct Variable {
        Variable(QString itsName, QString text);
        Variable(QString itsName, double number);
        Variable(QString itsName, int number);

        QString name;
        QString value;
    };

    Form() = default;
    Form(std::initializer_list<Variable> variables) : m_variables(variables) {}

    static Form decode(const QByteArray& body);
    QByteArray encode() const;

    Form& add(const Form& more);
    Form& add(const QString& name, const QString& text) { return add({{name, text}}); }
    Form& add(const QString& name, double number) { return add({{name, number}}); }

    std::optional<QString> value(QStringView name) const;
    bool hasEmptyValue() const;

private:
    std::vector<Variable> m_variables;
};
