#pragma once

#include "service/Form.h"
#include "service/ListReply.h"

#include <array>

/// The two weeks of a teacher's lessons and the settings that shape their grid.
/// Every value is kept as the text that it came as, so that a save changes nothing that was not edited.
class Timetable {
public:
    static constexpr int days = 7;
    static constexpr int periods = 6;
    static constexpr int cellsInWeek = days * periods;
    static constexpr int cellCount = 2 * cellsInWeek;
    static constexpr int colours = 16;

    struct Settings {
        QString noweek;
        QString nolessons;
        QString weekend;
    };

    struct Cell {
        QString lesson;
        QString room;
        QString colour;
    };

    /// Where a cell is. All three count from 1: Week A, Monday, the first period.
    struct Place {
        int week;
        int day;
        int period;

        /// Cells are numbered from 1, by week, then day, then period.
        static Place ofCell(int number);
        int cellNumber() const { return (week - 1) * cellsInWeek + (day - 1) * periods + period; }
        /// "MON Period 1: Week A".
        QString title() const;
    };

    /// How many items of a list reply load() reads: the settings, then all lessons, rooms and colours.
    static constexpr int listSize = 3 + 3 * cellCount;

    /// A day as it stands in names: "mon", "tues".
    static QString dayWord(int day);
    /// The colour that a text stands for, if it is one of the palette.
    static std::optional<int> colourNumber(const QString& colour);

    void load(const ListReply& list);
    /// The settings and every cell, also those that the settings hide.
    Form form() const;

    Cell& at(Place place) { return m_cells.at(place.cellNumber() - 1); }
    const Cell& at(Place place) const { return m_cells.at(place.cellNumber() - 1); }

    Settings settings;

private:
    std::array<Cell, cellCount> m_cells;
};
