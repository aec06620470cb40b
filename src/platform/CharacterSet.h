#pragma once

#include <QString>

/// The characters that a field accepts, written as single characters and ranges: "0-9A-Z ".
/// A leading "^" turns the set round: "^," accepts everything but the comma.
class CharacterSet {
public:
    CharacterSet(const char* pattern);

    bool accepts(QChar character) const;
    QString filter(QString text) const;

    /// A hint for the user, such as "Capitals and digits"; empty for a set with no simple name.
    QString description() const;

private:
    QString m_members;
    bool m_inverted = false;
};
