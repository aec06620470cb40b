#include "app/Stepper.h"

#include "service/Numbers.h"

#include <algorithm>

namespace {

QString doConversion2(int value)
{
    return QString::number(value).rightJustified(2, '0');
}

} // namespace

QString Stepper::kept(const QString& text) const
{
    const bool isDigits = std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
    const auto read = leadingInteger(text);
    return isDigits && read && *read >= lowest && *read <= highest ? text : stepped(text, 0);
}

QString Stepper::stepped(const QString& text, int step) const
{
    const auto read = leadingInteger(text);
    const int value = read && *read >= lowest && *read <= highest ? *read : lowest;
    const int count = highest - lowest + 1;
    return doConversion2(lowest + (value - lowest + step + count) % count);
}

void Stepper::arm(const Panel& dialog, const QString& stem, const QString& textName) const
{
    const auto stepBy = [stepper = *this, text = dialog.text(textName)](int step) {
        return [=] { text.setValue(stepper.stepped(text.value(), step)); };
    };
    dialog.button(stem + "down").arm(stepBy(-1));
    dialog.button(stem + "up").arm(stepBy(+1));
}
