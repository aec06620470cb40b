#include "service/Escaping.h"

namespace {

struct Substitution {
    QStringView character;
    QStringView token;
};

// The order counts in both directions: the token of "+" holds a percent sign.
constexpr Substitution substitutions[] = {
    {u",", u"@@@@@@@@@@"}, {u"'", u"----------"}, {u"\"", u"~~~~~~~~~~"},
    {u"%", u">>>>>>>>>>"}, {u"+", u"%2B"},        {u"&", u"££££££££££££££"},
};

} // namespace

QString escapetext(QString text)
{
    for (const auto& [character, token] : substitutions)
        text.replace(character.toString(), token.toString());
    return text;
}

QString unescapetext(QString text)
{
    for (const auto& [character, token] : substitutions)
        text.replace(token.toString(), character.toString());
    return text;
}
