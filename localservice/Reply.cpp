/*
 * Turns results into form-encoded reply bodies with one variable each, "success" or "var1". A list
 * is gathered in a List, from single values, spans or a column of database rows, then joined with
 * commas and percent-encoded as a whole. An item's position carries its meaning, so pick(), page()
 * and padTo() put empty texts where data is missing instead of closing the gap.
 */
#include "localservice/Reply.h"

#include <cctype>
#include <numeric>

namespace school {
namespace {

std::string percentEncoded(std::string_view text)
{
    constexpr std::string_view hex = "0123456789ABCDEF";
    constexpr std::string_view unreserved = "-._~";

    std::string encoded;
    // Works byte by byte, and unsigned so that bytes above 127 index the digits correctly. A
    // comma, byte 44, is 2 * 16 + 12 and becomes "%2C".
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) || unreserved.find(char(byte)) != unreserved.npos)
            encoded += char(byte);
        else
            encoded += {'%', hex[byte / 16], hex[byte % 16]};
    }
    return encoded;
}

} // namespace

List& List::add(std::string_view item)
{
    m_items.emplace_back(item);
    return *this;
}

List& List::add(std::span<const std::string> items)
{
    m_items.insert(m_items.end(), items.begin(), items.end());
    return *this;
}

List& List::addColumn(const Database::Rows& rows, std::size_t column)
{
    for (const Database::Row& row : rows)
        add(row.at(column));
    return *this;
}

List& List::padTo(std::size_t size)
{
    // The larger of the two sizes is taken, so a list that is already longer is never cut.
    m_items.resize(std::max(size, m_items.size()));
    return *this;
}

Database::Rows pick(const Database::Rows& rows, std::span<const std::int64_t> itemNumbers, std::size_t width)
{
    Database::Rows picked;
    // Numbers below 1 or past the last row give an empty row of `width` texts, so the result has
    // one row for each number asked. A row that is found keeps its own length.
    for (const std::int64_t number : itemNumbers)
        picked.push_back(number >= 1 && number <= std::ssize(rows) ? rows[number - 1] : Database::Row(width));
    return picked;
}

Database::Rows page(const Database::Rows& rows, std::int64_t firstItem, int size, std::size_t width)
{
    // With firstItem 3 and size 2 this asks for items 3 and 4; of three rows, the second place is
    // then blank.
    std::vector<std::int64_t> itemNumbers(size);
    std::iota(itemNumbers.begin(), itemNumbers.end(), firstItem);
    return pick(rows, itemNumbers, width);
}

Reply Reply::status(std::string_view success)
{
    return {.body = "success=" + percentEncoded(success)};
}

Reply Reply::list(const List& list)
{
    std::string joined;
    // The separator is empty for the first item only, so "a" and "b" give "a,b" and an empty list
    // gives an empty value.
    for (std::string_view separator; const std::string& item : list.items()) {
        joined.append(separator).append(item);
        separator = ",";
    }
    return {.body = "var1=" + percentEncoded(joined)};
}

} // namespace school
