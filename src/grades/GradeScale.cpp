#include "grades/GradeScale.h"

#include <algorithm>

namespace {

/// A place on the axis in thousandths, so that the rules add up exactly.
using Thousandths = std::optional<int>;

bool isBetween(char character, char first, char last)
{
    return character >= first && character <= last;
}

/// "4C", "4B", "4A": low, middle and high within a numbered level.
Thousandths subLevel(std::string_view grade)
{
    if (grade.size() != 2 || !isBetween(grade[0], '1', '9') || !isBetween(grade[1], 'A', 'C'))
        return std::nullopt;
    return (grade[0] - '0') * 1000 + 800 - (grade[1] - 'A') * 300;
}

/// "C", "C.4" in tenths, and "C1" to "C3" in falling quarters; "A*" or "A+" with or without a digit.
Thousandths letterGrade(std::string_view grade)
{
    if (grade.empty() || !isBetween(grade[0], 'A', 'G'))
        return std::nullopt;

    const int letter = 9000 - (grade[0] - 'A') * 1000;
    const bool isTop = grade.starts_with("A*") || grade.starts_with("A+");
    const bool hasLastDigit = grade.size() == 3 && isBetween(grade[2], '0', '9');
    if (isTop && (grade.size() == 2 || hasLastDigit))
        return 10000;
    if (grade.size() == 1)
        return letter;
    if (grade.size() == 2 && isBetween(grade[1], '1', '3'))
        return letter + 1000 - (grade[1] - '0') * 250;
    if (hasLastDigit && grade[1] == '.')
        return letter + (grade[2] - '0') * 100;
    return std::nullopt;
}

/// The forms of "ungraded" that carry a digit, and pass, merit and distinction.
Thousandths namedGrade(std::string_view grade)
{
    constexpr std::pair<std::string_view, int> named[] = {{"U1", 2250},  {"U2", 1500},  {"U3", 750},
                                                          {"PAS", 7000}, {"MER", 8000}, {"DIS", 9000}};
    for (const auto& [name, value] : named) {
        if (grade == name)
            return value;
    }
    if (grade.size() == 3 && grade.starts_with("U.") && isBetween(grade[2], '0', '9'))
        return 0;
    return std::nullopt;
}

} // namespace

std::optional<double> doConversion(std::string_view grade)
{
    for (const auto rule : {subLevel, letterGrade, namedGrade}) {
        if (const Thousandths value = rule(grade))
            return *value / 1000.0;
    }
    return std::nullopt;
}

std::optional<double> doConversionseat(std::string_view grade)
{
    return grade == "U" ? 0 : doConversion(grade);
}

std::optional<double> doConversioncadrel(std::string_view grade)
{
    const auto value = doConversionseat(grade);
    return value ? std::optional(std::clamp(*value, 0.001, 9.95)) : std::nullopt;
}
