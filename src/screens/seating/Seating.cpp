/*
 * Keeps a seating plan from reply to save. The constructor cuts the flat reply into desks and
 * students, drag and turn move the desks, and tap carries out whatever pick or toggle has left in
 * seatnow. A desk knows its student only by id, so face looks the student up each time and changes
 * to flags follow the student, not the desk. Ids, coordinates and marks stay text until they are
 * changed, and form writes them back under numbered names.
 */
#include "screens/seating/Seating.h"

#include "grades/GradeScale.h"
#include "platform/Items.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Where the groups of the reply begin. The names come first.
constexpr int totalAt = deskCount;
// With 33 desks the blocks begin at 34, the grades at 298, the ids at 364 and the genders at 397,
// which ends the reply at 430.
constexpr int blocksAt = totalAt + 1;
constexpr int blockSize = 8;
constexpr int gradesAt = blocksAt + blockSize * deskCount;
constexpr int idsAt = gradesAt + 2 * deskCount;
constexpr int gendersAt = idsAt + deskCount;
static_assert(gendersAt + deskCount == Seating::replySize);

// The stored values of a flag and of a gender; 0 is none.
constexpr int flagged = 1;
constexpr int boy = 1;
constexpr int girl = 2;

/// Whole thousandths of a grade, in which half a grade is exact.
std::optional<double> thousandths(const QString& grade)
{
    // The grade scale is tried first, and a leading decimal is the fallback. Rounding to whole
    // thousandths, such as 6500 for 6.5, keeps the comparisons in standingOf free of binary
    // fractions.
    const auto onScale = doConversionseat(grade.toStdString());
    const auto value = onScale ? onScale : leadingDecimal(grade);
    return value ? std::optional(std::round(*value * 1000)) : std::nullopt;
}

/// No number of students lists nobody.
int rowsFor(std::optional<double> total)
{
    // A total of 40 gives 33 rows, a negative one gives 1, and a missing one gives none.
    return !total || *total == 0 ? 0 : int(std::clamp<double>(*total, 1, deskCount));
}

QString coordinate(const QString& item)
{
    // The item's own spelling is returned when it is a number, so an undragged desk is saved as it
    // came.
    return wholeTextNumber(item) ? item : "0";
}

Seating::Gender genderOf(const QString& item)
{
    const auto value = wholeTextNumber(item);
    return value == 0 ? Seating::Gender::none : value == boy ? Seating::Gender::boy : Seating::Gender::girl;
}

void toggleMark(QString& mark, int value)
{
    // Choosing the value already stored clears it, and another value replaces it: a stored 2
    // toggled with 1 becomes 1, and toggled with 1 again becomes 0.
    mark = QString::number(wholeTextNumber(mark) == value ? 0 : value);
}

/// Where a centre keeps the outline drawn about it within the room.
QRectF centresKeeping(const QRectF& outline, const QRectF& room)
{
    // In a room from 0 to 100, an outline reaching from -10 to 10 about the centre leaves centres
    // from 10 to 90.
    return room.adjusted(-outline.left(), -outline.top(), -outline.right(), -outline.bottom());
}

QPointF nearestIn(const QRectF& area, QPointF point)
{
    // If the outline is larger than the room, left lies beyond right; this order of max and min
    // then still gives a definite answer, the left or top edge, where std::clamp would have
    // undefined behaviour.
    return {std::max(area.left(), std::min(point.x(), area.right())),
            std::max(area.top(), std::min(point.y(), area.bottom()))};
}

} // namespace

Standing standingOf(const QString& current, const QString& target)
{
    constexpr double halfAGrade = 500;

    const auto reached = thousandths(current);
    const auto wanted = thousandths(target);
    if (!reached || !wanted)
        return Standing::none;
    if (*reached >= *wanted)
        return Standing::green;
    // Half a grade short is already red: against a target of 7, a current grade of 6.6 is 400
    // short and amber, while 6.5 is 500 short and red.
    return *wanted - *reached < halfAGrade ? Standing::amber : Standing::red;
}

Seating::Seating(const ListReply& reply)
{
    const auto total = wholeTextNumber(reply.at(totalAt));
    m_listedRows = rowsFor(total);
    // A total that is no number compares unequal to 0, so the group does not count as empty.
    m_isEmptyGroup = total == 0;
    m_hasUnlistedStudents = total && *total > deskCount;

    for (int index = 0; index < deskCount; ++index) {
        // The flags in a desk's block are those of the student of the same number, wherever they sit.
        const auto block = [&](int offset) { return reply.at(blocksAt + blockSize * index + offset); };
        m_desks[index] = {.studentId = block(0),
                          .x = coordinate(block(5)),
                          .y = coordinate(block(6)),
                          .angle = numberOrZero(block(7))};
        m_students[index] = {.name = reply.at(index),
                             .id = reply.at(idsAt + index),
                             .current = reply.at(gradesAt + 2 * index),
                             .target = reply.at(gradesAt + 2 * index + 1),
                             .flags = {block(1), block(2), block(3), block(4)},
                             .gender = reply.at(gendersAt + index)};
    }
}

Form Seating::form() const
{
    // Three forms are filled in one pass so that all desk blocks come first, then all ids, then
    // all genders, the order these groups have in the reply.
    Form blocks, ids, genders;
    for (int number = 1; number <= deskCount; ++number) {
        const Desk& desk = m_desks[number - 1];
        const Student& student = m_students[number - 1];
        const QString seat = numbered("seat", number);

        blocks.add(numbered("seatname", number), desk.studentId);
        for (int flag = 0; flag < flagCount; ++flag)
            blocks.add(seat + toolNames[flag], student.flags[flag]);
        blocks.add(seat + "x", desk.x).add(seat + "y", desk.y).add(seat + "angle", desk.angle);
        ids.add(numbered("seatstudentidno", number), student.id);
        genders.add(seat + "gender", student.gender);
    }
    return blocks.add(ids).add(genders);
}

Seating::Face Seating::face(int desk) const
{
    // The first match is shown if several students share the id. An empty id matches no desk, so
    // an unoccupied desk gets a blank face.
    const auto student = std::ranges::find_if(
        m_students, [&](const Student& each) { return each.sitsAt(m_desks.at(desk - 1)); });
    if (student == m_students.end())
        return {};

    Face shown{.name = student->name,
               .current = student->current,
               .target = student->target,
               .gender = genderOf(student->gender)};
    std::ranges::transform(student->flags, shown.flags.begin(),
                           [](const QString& flag) { return wholeTextNumber(flag) == flagged; });
    return shown;
}

Placement Seating::placement(int desk) const
{
    const Desk& placed = m_desks.at(desk - 1);
    return {.position = {numberOrZero(placed.x), numberOrZero(placed.y)}, .angle = placed.angle};
}

void Seating::drag(int desk, QPointF pointer, const Floor& floor)
{
    Desk& dragged = m_desks.at(desk - 1);
    // Every place that keeps an upright body on the floor is open at any turn, so that a desk dragged away
    // can always be put back where it stood; there a turned desk's grip or corners may hang over the edge.
    const QTransform turn = QTransform().rotate(std::fmod(dragged.angle, 360));
    const QPointF upright = nearestIn(centresKeeping(floor.body, floor.room), pointer);
    // The turned shapes are measured by their upright bounding rectangles, joined into one. A long
    // desk turned by 90 degrees can thus come closer to a side wall than its upright body would
    // allow, if its grip leaves room.
    const QPointF whole = nearestIn(
        centresKeeping(turn.mapRect(floor.body).united(turn.mapRect(floor.grip)), floor.room), pointer);
    const auto distance = [pointer](QPointF place) {
        return QPointF::dotProduct(place - pointer, place - pointer);
    };
    // Squared distances are enough to compare. On a tie, as when the pointer itself is allowed by
    // both, the upright place is taken, which is then the same point.
    const QPointF placed = distance(whole) < distance(upright) ? whole : upright;
    dragged.x = numberText(placed.x());
    dragged.y = numberText(placed.y());
}

void Seating::turn(int desk, QPointF pointer)
{
    const QPointF way = pointer - placement(desk).position;
    // With y growing downward, a pointer straight below gives 90 + 270 = 360, which is upright,
    // and one to the left gives 180 + 270 = 450, a quarter turn clockwise. Results run from 90 to
    // 450 and are stored without being reduced.
    m_desks.at(desk - 1).angle = 180 * std::atan2(way.y(), way.x()) / std::numbers::pi + 270;
}

void Seating::toggle(Tool tool)
{
    seatnow = isArmed(tool) ? Mode() : Mode(tool);
}

void Seating::tap(int desk)
{
    Desk& tapped = m_desks.at(desk - 1);
    // The empty entry must be tested first, because its row lies one past the end of m_students.
    if (const auto* row = std::get_if<Row>(&seatnow))
        tapped.studentId = isPicked(emptyEntry) ? QString() : m_students.at(int(*row) - 1).id;
    else if (const auto* tool = std::get_if<Tool>(&seatnow))
        hotseatchange(tapped, *tool);
    // The mode is spent by any tap, even on a desk where the tool found no student.
    seatnow = {};
}

void Seating::hotseatchange(const Desk& desk, Tool tool)
{
    for (Student& student : m_students) {
        if (!student.sitsAt(desk))
            continue;
        // This relies on the flags standing first in Tool, so that a tool below flagCount is also
        // the index of its flag.
        if (int(tool) < flagCount)
            toggleMark(student.flags[int(tool)], flagged);
        else
            toggleMark(student.gender, tool == Tool::boy ? boy : girl);
    }
}
