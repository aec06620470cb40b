/*
 * Expands a pattern such as "A-Z0-9" into the characters it names; a leading ^ turns the set into
 * all others. Accepting, filtering and describing all work from that list and the flag.
 */
#include "platform/CharacterSet.h"

#include <QStringList>

#include <algorithm>

CharacterSet::CharacterSet(const char* pattern)
{
    std::string_view rest = pattern;
    m_inverted = rest.starts_with('^');
    rest.remove_prefix(m_inverted ? 1 : 0);

    while (!rest.empty()) {
        // A dash makes a range only between two characters: "A-" means A and the dash itself.
        const bool isRange = rest.size() >= 3 && rest[1] == '-';
        for (int member = rest[0]; member <= rest[isRange ? 2 : 0]; ++member)
            m_members += QChar(member);
        rest.remove_prefix(isRange ? 3 : 1);
    }
}

bool CharacterSet::accepts(QChar character) const
{
    return m_members.contains(character) != m_inverted;
}

QString CharacterSet::filter(QString text) const
{
    text.removeIf([this](QChar character) { return !accepts(character); });
    return text;
}

QString CharacterSet::description() const
{
    if (m_inverted)
        return m_members == "," ? "No commas" : "";

    static const std::pair<CharacterSet, QString> kinds[] = {
        {"A-Za-z", "letters"}, {"A-Z", "capitals"}, {"0-9", "digits"}, {" ", "spaces"}, {".", "full stops"}};

    QString unnamed = m_members;
    QStringList names;
    for (const auto& [kind, name] : kinds) {
        // Each kind found is taken out of the rest, so "A-Za-z" counts as letters and not as
        // capitals too.
        if (std::ranges::all_of(kind.m_members, [&](QChar member) { return unnamed.contains(member); })) {
            unnamed.removeIf([&](QChar member) { return kind.accepts(member); });
            names += name;
        }
    }
    // A character without a name leaves the whole set undescribed.
    if (names.isEmpty() || !unnamed.isEmpty())
        return {};

    const QString last = names.takeLast();
    // "A-Z0-9 " gives "Capitals, digits and spaces".
    const QString all = names.isEmpty() ? last : names.join(", ") + " and " + last;
    return all.front().toUpper() + all.sliced(1);
}
