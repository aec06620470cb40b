/*
 * Reads a flat reply into desks and students, turns taps into changed counts, and writes the
 * counts out as a form. Desks and students are two separate arrays joined only by id, so what a
 * desk shows and what a tap changes both go through studentAt.
 */
#include "screens/seating/Sanctions.h"

#include "platform/Items.h"

#include <algorithm>

Sanctions::Sanctions(const ListReply& reply)
{
    // One running position serves both loops, so the order of the reads is the format: 33 desks of
    // 4 items and 33 students of 10 make 132 + 330 = 462.
    int position = 0;
    const auto nextNumber = [&] { return numberOrZero(reply.at(position++)); };

    for (Desk& desk : m_desks) {
        desk.studentId = nextNumber();
        desk.placement.position.setX(nextNumber());
        desk.placement.position.setY(nextNumber());
        desk.placement.angle = nextNumber();
    }
    for (Student& student : m_students) {
        student.name = reply.at(position++);
        student.id = nextNumber();
        for (double& count : student.counts)
            count = std::max(0.0, nextNumber());
    }
}

Form Sanctions::form() const
{
    Form records;
    for (int number = 1; number <= deskCount; ++number) {
        const Student& student = m_students[number - 1];
        records.add(numbered("seatsanctionid", number), student.id);
        for (int category = 0; category < categoryCount; ++category)
            records.add(numbered(QString("seatsanction") + categories[category], number),
                        student.counts[category]);
    }
    return records;
}

Sanctions::Face Sanctions::face(int desk) const
{
    Face shown{.isMarked = m_marked.test(desk - 1)};
    if (const auto index = studentAt(desk)) {
        shown.name = m_students[*index].name;
        // A student without a name leaves the count texts blank instead of showing zeros.
        if (!shown.name.isEmpty())
            std::ranges::transform(m_students[*index].counts, shown.counts.begin(), numberText);
    } else if (const double stranger = m_desks.at(desk - 1).studentId; stranger != nobody) {
        shown.name = numberText(stranger);
    }
    return shown;
}

void Sanctions::tap(int desk)
{
    m_marked.set(desk - 1);
    if (const auto index = studentAt(desk); index && sanctioncode) {
        double& count = m_students[*index].counts.at(sanctioncode->category);
        // A step down from 0 stays at 0.
        count = std::max(0.0, count + sanctioncode->step);
    }
}

void Sanctions::clearMarksAndMode()
{
    m_marked.reset();
    sanctioncode.reset();
}

std::optional<int> Sanctions::studentAt(int desk) const
{
    const double id = m_desks.at(desk - 1).studentId;
    const auto student = std::ranges::find(m_students, id, &Student::id);
    // Unfilled student rows carry id 0 as well, so an empty desk would match one of them without
    // the test for nobody.
    if (id == nobody || student == m_students.end())
        return std::nullopt;
    return int(student - m_students.begin());
}
