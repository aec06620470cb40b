#pragma once

#include "localservice/Database.h"

#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace school {

using Variables = std::map<std::string, std::string>;

/// Many times the most that any form of the app holds: some 600, to save a gap analysis.
inline constexpr std::ptrdiff_t mostVariables = 4096;

/// What a variable holds, which bounds its length in bytes as stored (escaped, where it is free text). Each
/// list reply is a page of a fixed number of items, each sent as at most three bytes a stored byte, and a gap
/// analysis, whose texts one page may show all together, is stored whole by one request of at most 8 MB; so
/// no reply passes what the app takes.
enum class Holds {
    /// A name, a title, an email address, a grade, a mark, a date, a number or an id.
    value,
    /// What someone wrote, escaped as the app sends it: 20,000 characters of maths working take some 33,000.
    /// Also a website's title and address, which the app sends as typed: the address of a search or of a
    /// shared form can run past 4,000 characters.
    writing,
};

inline constexpr std::size_t longestValue = 4096;
inline constexpr std::size_t longestWriting = 128 * 1024;

constexpr std::size_t longestOf(Holds holds)
{
    return holds == Holds::writing ? longestWriting : longestValue;
}

/// Reads a form body or a query. Refuses one of more than `mostVariables`, or where a percent sign starts no
/// escape of two hexadecimal digits.
Variables decodeForm(std::string_view encoded);

/// Ends a call without any change. A script's caller sees only `success=false`.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void require(bool condition, const std::string& reason)
{
    if (!condition)
        throw Refusal(reason);
}

template <class Value>
Value found(std::optional<Value> value, const std::string& what)
{
    require(value.has_value(), "there is no such " + what);
    return *std::move(value);
}

std::string numbered(std::string_view stem, int number);

/// Free text as a device sends it: without the six characters that would break a list reply. Refuses it where
/// that makes it longer than `longestWriting`.
std::string escaped(std::string_view text);

/// The date that the service stamps things with, as DD/MM/YY.
std::string today(int daysAgo = 0);

/// One request, or one command of a student, inside its transaction.
/// Asking for a variable that is missing or malformed, or longer than what it holds allows, refuses the call.
struct Call {
    Database& db;
    const Variables& variables;
    /// The path asked for, and the raw bytes of an upload.
    std::string path;
    std::string_view body;
    /// The variables asked for so far, in their order, so that a test can learn what a script reads.
    struct Asked {
        std::string name;
        enum Kind { text, item, number } kind;
        Holds holds;
    };
    mutable std::vector<Asked> asked;

    const std::string& text(const std::string& name, Holds holds = Holds::value) const;
    /// A text that will travel in a list reply, and so holds no comma.
    const std::string& item(const std::string& name, Holds holds = Holds::value) const;
    const std::string& filledItem(const std::string& name, Holds holds = Holds::value) const;
    /// A whole number within the bounds, written with digits alone.
    std::int64_t number(const std::string& name, std::int64_t lowest = 0,
                        std::int64_t highest = 1'000'000'000) const;
    /// The variables `stem`1 to `stem``count` as numbers.
    std::vector<std::int64_t> numbers(std::string_view stem, int count) const;

private:
    const std::string& read(const std::string& name, Asked::Kind kind, Holds holds = Holds::value) const;
};

} // namespace school
