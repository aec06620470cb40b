#pragma once

#include "screens/seating/Desks.h"
#include "service/Form.h"
#include "service/ListReply.h"

#include <array>
#include <bitset>

/// A group's sanctions plan without a display: the desks, the students' counts, and what a tap counts.
class Sanctions {
public:
    static constexpr int replySize = 462;
    static constexpr std::array categories{"lateness", "equipment", "behaviour", "homework",
                                           "mobile",   "uniform",   "truancy",   "defiance"};
    static constexpr int categoryCount = categories.size();

    struct Mode {
        /// An index into `categories`.
        int category;
        /// 1 or -1.
        int step;

        bool operator==(const Mode&) const = default;
    };

    /// All that a desk shows.
    struct Face {
        QString name;
        std::array<QString, categoryCount> counts;
        bool isMarked = false;
    };

    Sanctions() = default;
    explicit Sanctions(const ListReply& reply);

    /// Every student's counts, as the service saves them.
    Form form() const;

    Face face(int desk) const;
    const Placement& placement(int desk) const { return m_desks.at(desk - 1).placement; }

    std::optional<Mode> mode() const { return sanctioncode; }
    void choose(Mode mode) { sanctioncode = mode; }
    /// Marks the desk, and counts for its student when a mode is chosen.
    void tap(int desk);
    void clearMarksAndMode();

private:
    static constexpr double nobody = 0;

    struct Desk {
        double studentId = nobody;
        Placement placement;
    };
    struct Student {
        QString name;
        double id = nobody;
        std::array<double, categoryCount> counts{};
    };

    /// The index of the first student with the desk's id.
    std::optional<int> studentAt(int desk) const;

    std::array<Desk, deskCount> m_desks;
    std::array<Student, deskCount> m_students;
    std::bitset<deskCount> m_marked;
    std::optional<Mode> sanctioncode;
};
