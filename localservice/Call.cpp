/*
 * Decodes a form into variables and hands them out only after checking them. The getters of a Call
 * all pass through read(), which notes the request and checks presence, length and null bytes;
 * each getter then adds the rules of its own kind. A failed check throws Refusal by way of
 * require(), so callers use the returned values without testing for errors.
 */
#include "localservice/Call.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

namespace school {
namespace {

std::string percentDecoded(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            plain += text[at] == '+' ? ' ' : text[at];
            continue;
        }
        const char* digits = text.data() + at + 1;
        unsigned char byte = 0;
        // The length test comes first, so from_chars never reads past the end: a text ending in
        // "%4" is refused. Comparing the end pointer demands two digits, so "%4G" is refused too.
        require(at + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2,
                "the form holds a percent sign that starts no escape");
        plain += char(byte);
        at += 2;
    }
    return plain;
}

} // namespace

// Up to 4,095 ampersands pass, which makes at most 4,096 pairs. A name that comes twice keeps its
// last value, and a pair without an equals sign is skipped.
Variables decodeForm(std::string_view encoded)
{
    // Decoded, a variable takes far more room than its bytes: more than a few would only fill the memory.
    require(std::ranges::count(encoded, '&') < mostVariables, "the form holds too many variables");
    Variables variables;
    while (!encoded.empty()) {
        const std::string_view pair = encoded.substr(0, encoded.find('&'));
        // Splitting comes before decoding, so an escaped ampersand or equals sign stays inside its
        // value. Only the first equals sign splits: "a=b=c" gives a the value "b=c".
        if (const auto equals = pair.find('='); equals != pair.npos)
            variables[percentDecoded(pair.substr(0, equals))] = percentDecoded(pair.substr(equals + 1));
        // The extra one drops the ampersand; the last pair has none, so min() keeps the step
        // within the text.
        encoded.remove_prefix(std::min(pair.size() + 1, encoded.size()));
    }
    return variables;
}

std::string numbered(std::string_view stem, int number)
{
    return std::string(stem) + std::to_string(number);
}

std::string escaped(std::string_view text)
{
    static const std::map<char, std::string> tokens{
        {',', "@@@@@@@@@@"}, {'\'', "----------"}, {'"', "~~~~~~~~~~"},
        {'%', ">>>>>>>>>>"}, {'+', "%2B"},         {'&', "££££££££££££££"},
    };
    std::string safe;
    for (const char character : text)
        safe += tokens.contains(character) ? tokens.at(character) : std::string(1, character);
    // The limit applies after replacement. A comma becomes ten bytes, so 13,107 commas pass with
    // 131,070 of the 131,072 bytes, and one more is refused.
    require(safe.size() <= longestWriting, "the text is longer than anyone would write");
    return safe;
}

std::string today(int daysAgo)
{
    const std::time_t moment =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - std::chrono::days(daysAgo));
    std::tm date{};
    // sizeof counts the terminating null, which strftime needs room for; the string takes the
    // eight characters that strftime reports.
    char text[sizeof "DD/MM/YY"];
    return {text, std::strftime(text, sizeof text, "%d/%m/%y", localtime_r(&moment, &date))};
}

const std::string& Call::read(const std::string& name, Asked::Kind kind, Holds holds) const
{
    // Noted before the checks, so even a variable that is then refused appears in the list.
    asked.push_back({name, kind, holds});
    const auto variable = variables.find(name);
    require(variable != variables.end(), name + " is missing");
    require(variable->second.size() <= longestOf(holds), name + " is too long for what it holds");
    require(variable->second.find('\0') == std::string::npos, name + " is no text");
    return variable->second;
}

const std::string& Call::text(const std::string& name, Holds holds) const
{
    return read(name, Asked::text, holds);
}

const std::string& Call::item(const std::string& name, Holds holds) const
{
    const std::string& value = read(name, Asked::item, holds);
    require(value.find(',') == std::string::npos, name + " holds a comma");
    return value;
}

const std::string& Call::filledItem(const std::string& name, Holds holds) const
{
    const std::string& value = item(name, holds);
    require(!value.empty(), name + " is empty");
    return value;
}

std::int64_t Call::number(const std::string& name, std::int64_t lowest, std::int64_t highest) const
{
    const std::string& digits = read(name, Asked::number);
    const char* end = digits.data() + digits.size();
    std::int64_t value = 0;
    const auto parsed = std::from_chars(digits.data(), end, value);
    // No sign, so that "-0" is refused as well.
    const bool isDigits = digits.find_first_not_of("0123456789") == std::string::npos;
    // An empty value passes isDigits, but from_chars reports an error for it, as it does for a
    // number too large for 64 bits. Leading zeros are accepted: "007" gives 7.
    require(isDigits && parsed.ec == std::errc() && parsed.ptr == end && value >= lowest && value <= highest,
            name + " is no number from " + std::to_string(lowest) + " to " + std::to_string(highest));
    return value;
}

std::vector<std::int64_t> Call::numbers(std::string_view stem, int count) const
{
    std::vector<std::int64_t> values;
    // Numbering starts at 1, and one missing or malformed member refuses the whole call.
    for (int member = 1; member <= count; ++member)
        values.push_back(number(numbered(stem, member)));
    return values;
}

} // namespace school
