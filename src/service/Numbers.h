#pragma once

#include <QString>

#include <optional>

// The three ways in which a text is read as a number. None gives an infinity or a NaN.
// Mind that an empty optional compares as less than every number: test it before asking "less than".

/// The integer at the start of the text, after blanks and a sign: " -12.9x" is -12.
/// It stops at plus or minus a thousand million, so that adding to it cannot overflow.
std::optional<int> leadingInteger(QStringView text);

/// The decimal number at the start of the text: "4.5B" is 4.5.
std::optional<double> leadingDecimal(QStringView text);

/// The whole text as a decimal number, where a blank text is 0: "4.5B" is none.
std::optional<double> wholeTextNumber(QStringView text);

/// The shortest decimal text that reads back as the same number: "7", "368.3".
QString numberText(double number);
