#include "screens/timetable/Timetable.h"

#include "service/Numbers.h"

namespace {

QString lessonVariable(int cellNumber)
{
    const auto place = Timetable::Place::ofCell(cellNumber);
    return QString("week%1p%2%3").arg(place.week).arg(place.period).arg(Timetable::dayWord(place.day));
}

QString roomVariable(int cellNumber)
{
    return lessonVariable(cellNumber) + "room";
}

QString colourVariable(int cellNumber)
{
    return QString("colour%1").arg(cellNumber);
}

/// One value of all the cells. The load and the save carry the same three runs, in the same order.
struct Run {
    QString Timetable::Cell::*value;
    QString (*variable)(int cellNumber);
};

constexpr Run runs[] = {
    {&Timetable::Cell::lesson, lessonVariable},
    {&Timetable::Cell::room, roomVariable},
    {&Timetable::Cell::colour, colourVariable},
};

} // namespace

Timetable::Place Timetable::Place::ofCell(int number)
{
    const int before = number - 1;
    return {
        .week = before / cellsInWeek + 1, .day = before / periods % days + 1, .period = before % periods + 1};
}

QString Timetable::Place::title() const
{
    return QString("%1 Period %2: Week %3")
        .arg(dayWord(day).toUpper())
        .arg(period)
        .arg(week == 1 ? "A" : "B");
}

QString Timetable::dayWord(int day)
{
    constexpr std::array words{"mon", "tues", "wed", "thurs", "fri", "sat", "sun"};
    return words.at(day - 1);
}

std::optional<int> Timetable::colourNumber(const QString& colour)
{
    const auto number = leadingInteger(colour);
    return number && *number >= 1 && *number <= colours ? number : std::nullopt;
}

void Timetable::load(const ListReply& list)
{
    settings = {.noweek = list.at(0), .nolessons = list.at(1), .weekend = list.at(2)};
    int position = 3;
    for (const Run& run : runs) {
        for (Cell& cell : m_cells)
            cell.*run.value = list.at(position++);
    }
}

Form Timetable::form() const
{
    Form variables{
        {"weeks", settings.noweek}, {"lessons", settings.nolessons}, {"weekend", settings.weekend}};
    for (const Run& run : runs) {
        for (int number = 1; number <= cellCount; ++number)
            variables.add(run.variable(number), m_cells.at(number - 1).*run.value);
    }
    return variables;
}
