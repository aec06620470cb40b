/*
 * Reads numbers leniently from the start of a text or strictly from all of it, and writes them
 * back as plain decimals.
 */
#include "service/Numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

QString decimalPrefix(QStringView text)
{
    // Without a match the captured text is empty, which finiteNumber turns into none.
    static const QRegularExpression decimal(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
    return decimal.match(text.toString()).captured();
}

std::optional<double> finiteNumber(QStringView digits)
{
    bool isNumber = false;
    const double number = digits.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<int> leadingInteger(QStringView text)
{
    constexpr qint64 limit = 1'000'000'000;

    text = text.trimmed();
    const bool isNegative = text.startsWith(u'-');
    if (isNegative || text.startsWith(u'+'))
        text = text.sliced(1);

    std::optional<qint64> size;
    for (const QChar digit : text) {
        if (digit < u'0' || digit > u'9')
            break;
        // Capping after each digit keeps the product within 64 bits however long the text is: the
        // most it can reach is 10,000,000,009.
        size = std::min(limit, size.value_or(0) * 10 + digit.digitValue());
    }
    if (!size)
        return std::nullopt;
    return int(isNegative ? -*size : *size);
}

std::optional<double> leadingDecimal(QStringView text)
{
    return finiteNumber(decimalPrefix(text.trimmed()));
}

std::optional<double> wholeTextNumber(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    // The prefix must be the whole text, so anything after the number gives none.
    return decimalPrefix(text) == text ? finiteNumber(text) : std::nullopt;
}

QString numberText(double number)
{
    // Negative zero also equals 0, so it is written without its sign.
    return number == 0 ? "0" : QString::number(number, 'f', QLocale::FloatingPointShortest);
}
