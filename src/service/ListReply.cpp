/*
 * Reads items on demand; a position past the end gives empty text and no integer.
 */
#include "service/ListReply.h"

#include "service/Escaping.h"
#include "service/Numbers.h"

QString ListReply::unescaped(int position) const
{
    return unescapetext(at(position));
}

std::optional<int> ListReply::integer(int position) const
{
    return leadingInteger(at(position));
}
