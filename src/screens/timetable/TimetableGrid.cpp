#include "screens/timetable/TimetableGrid.h"

#include "service/Numbers.h"

namespace {

constexpr int fewestPeriods = 3;
constexpr int schoolDays = 5;
constexpr int shownLetters = 5;
constexpr int plainColour = 1;
constexpr double restingX = 4.2;

/// The y of each row in view, from three periods a day to six.
constexpr double rowTops[][Timetable::periods] = {
    {252.8, 347.9, 439.55},
    {235.2, 312.72, 391.24, 468.75},
    {222.08, 286.45, 351.83, 416.2, 480.58},
    {215.4, 273.1, 331.8, 389.5, 447.2, 505.7},
};

using ColumnLefts = std::array<double, Timetable::days>;
constexpr ColumnLefts fiveDayLefts{16.3, 113.1, 209.9, 306.7, 403.5, 338.97, 403.5};
constexpr ColumnLefts sevenDayLefts{16.3, 80.83, 145.35, 209.9, 274.4, 338.97, 403.5};

} // namespace

void TimetableGrid::enter(const Callback<int, int>& cellbuttonpress)
{
    m_shown.reset();
    for (int period = 1; period <= Timetable::periods; ++period) {
        const Panel cells = row(period);
        for (int day = 1; day <= Timetable::days; ++day)
            cell(cells, day).button("backgroundcolour").arm([=] { cellbuttonpress(day, period); });
    }
}

void TimetableGrid::layOut(const Timetable::Settings& settings)
{
    const Layout shown = m_shown.value_or(Layout{.periods = Timetable::periods, .withWeekend = true});
    Layout wanted = shown;
    const int periods = leadingInteger(settings.nolessons).value_or(0);
    if (periods >= fewestPeriods && periods <= Timetable::periods)
        wanted.periods = periods;
    const auto weekend = leadingInteger(settings.weekend);
    if (weekend == 0 || weekend == 1)
        wanted.withWeekend = weekend == 1;

    if (!m_shown || wanted.periods != shown.periods)
        layOutRows(wanted.periods);
    if (!m_shown || wanted.withWeekend != shown.withWeekend)
        layOutColumns(wanted.withWeekend);
    m_shown = wanted;
}

void TimetableGrid::layOutRows(int periods) const
{
    const auto& tops = rowTops[periods - fewestPeriods];
    for (int period = 1; period <= Timetable::periods; ++period) {
        const Panel shown = row(period);
        shown.setVisible(period <= periods);
        if (period > periods)
            continue;
        shown.setY(tops[period - 1]);
        shown.set("height", tops[periods - 1] - tops[periods - 2]);
    }
}

void TimetableGrid::layOutColumns(bool withWeekend) const
{
    const ColumnLefts& lefts = withWeekend ? sevenDayLefts : fiveDayLefts;
    for (int period = 1; period <= Timetable::periods; ++period) {
        const Panel cells = row(period);
        cells.set("columnWidth", lefts[1] - lefts[0]);
        for (int day = 1; day <= Timetable::days; ++day) {
            const Panel shown = cell(cells, day);
            shown.setX(lefts.at(day - 1));
            shown.setVisible(withWeekend || day <= schoolDays);
        }
    }
}

void TimetableGrid::fill(const Timetable& timetable, int week) const
{
    for (int period = 1; period <= Timetable::periods; ++period) {
        const Panel cells = row(period);
        for (int day = 1; day <= Timetable::days; ++day) {
            const Timetable::Cell& stored = timetable.at({week, day, period});
            const Panel shown = cell(cells, day);
            shown.text("subjectname").setValue(stored.lesson.left(shownLetters));
            shown.text("room").setValue(stored.room);
            shown.panel("backgroundcolour")
                .setPicture(Timetable::colourNumber(stored.colour).value_or(plainColour));
        }
    }
}

void TimetableGrid::slideIn() const
{
    for (int period = 1; period <= Timetable::periods; ++period)
        row(period).slide(restingX + displaySize, restingX).over(1s + (period - 1) * 100ms);
}

void TimetableGrid::slideOut() const
{
    for (int period = 1; period <= Timetable::periods; ++period)
        row(period).slide(restingX, restingX - displaySize);
}

void TimetableGrid::fadeOut() const
{
    for (int period = 1; period <= Timetable::periods; ++period)
        row(period).fadeOut();
}
