#pragma once

#include "screens/seating/Desks.h"
#include "service/Form.h"
#include "service/ListReply.h"

#include <QRectF>

#include <array>
#include <variant>

/// How a current grade stands against its target, as the number of a desk's state picture.
enum class Standing { none = 1, red, amber, green };

Standing standingOf(const QString& current, const QString& target);

/// A group's seating plan without a display: the desks, the students, and what the next tap will do.
class Seating {
public:
    static constexpr int replySize = 430;
    /// The row of the list that seats nobody.
    static constexpr int emptyEntry = deskCount + 1;

    /// Where a dragged desk stands: the room, and the body and the turning grip about the desk's centre while
    /// it is upright.
    struct Floor {
        QRectF room;
        QRectF body;
        QRectF grip;
    };

    /// The four flags come first, in the order in which they travel.
    enum class Tool { eal, sen, fsm, pp, boy, girl };
    static constexpr std::array toolNames{"eal", "sen", "fsm", "pp", "boy", "girl"};
    static constexpr int flagCount = 4;

    /// The numbers of the gender mark's state pictures.
    enum class Gender { none = 1, boy, girl };

    /// All that a desk shows of its student.
    struct Face {
        QString name;
        QString current;
        QString target;
        std::array<bool, flagCount> flags{};
        Gender gender = Gender::none;

        bool operator==(const Face&) const = default;
    };

    Seating() = default;
    explicit Seating(const ListReply& reply);

    /// The desks and the students' marks, as the service saves them.
    Form form() const;

    int listedRows() const { return m_listedRows; }
    /// Whether the service counts no student in the group. A count that is no number says nothing.
    bool isEmptyGroup() const { return m_isEmptyGroup; }
    /// Whether the class has more students than the plan has places.
    bool hasUnlistedStudents() const { return m_hasUnlistedStudents; }
    const QString& name(int row) const { return m_students.at(row - 1).name; }
    Face face(int desk) const;
    Placement placement(int desk) const;

    /// Puts the desk's centre at the pointer, or at the nearest place to it where the desk may stand:
    /// wherever its body would stay on the floor upright, and also wherever the desk, turned as it is, stays
    /// on the floor whole, grip and all.
    void drag(int desk, QPointF pointer, const Floor& floor);
    /// Points the desk's downward axis at the pointer.
    void turn(int desk, QPointF pointer);

    void pick(int row) { seatnow = Row{row}; }
    /// Arms the tool, or disarms it when it is armed already.
    void toggle(Tool tool);
    bool isPicked(int row) const { return seatnow == Mode(Row{row}); }
    bool isArmed(Tool tool) const { return seatnow == Mode(tool); }
    /// Seats the picked student or applies the armed tool, once.
    void tap(int desk);

private:
    // What the teacher leaves alone goes back in the service's own spelling, so it is kept as text.
    struct Desk {
        QString studentId;
        QString x;
        QString y;
        double angle = 0;
    };
    struct Student {
        QString name;
        QString id;
        QString current;
        QString target;
        std::array<QString, flagCount> flags;
        QString gender;

        bool sitsAt(const Desk& desk) const { return !id.isEmpty() && id == desk.studentId; }
    };

    enum class Row : int {};
    using Mode = std::variant<std::monostate, Row, Tool>;

    void hotseatchange(const Desk& desk, Tool tool);

    std::array<Desk, deskCount> m_desks;
    std::array<Student, deskCount> m_students;
    int m_listedRows = 0;
    bool m_isEmptyGroup = false;
    bool m_hasUnlistedStudents = false;
    Mode seatnow;
};
