#pragma once

#include "platform/Items.h"
#include "service/Form.h"

#include <QString>

/// Set on the way back, so that the screen or page returned to comes in from the left.
class BackFlag {
public:
    void set() { m_isSet = true; }
    void reset() { m_isSet = false; }
    bool isSet() const { return m_isSet; }

    /// The side to come in from; asking resets the flag.
    Side takeSide() { return std::exchange(m_isSet, false) ? Side::left : Side::right; }

private:
    bool m_isSet = false;
};

/// Whether a group of this subject counts as the tutor group.
bool isTutorGroup(const QString& subject);

/// What one feature leaves for another: who is signed in, what is in focus, and the way back.
struct AppState {
    QString iduser;
    QString centrevalue;
    /// The teacher's own year group, from the profile.
    QString yeargroup;

    /// The group in focus: subject, class and year group.
    QString subjectfocus = "0";
    QString classfocus = "0";
    QString selectedyeargroup;

    /// The student in focus: id and name.
    QString studenthighlighteda;
    QString studenthighlightedb;

    /// The recovery code of the screen in view.
    int crashednumber = 1;

    /// Back to the group menu, the register or a student's record.
    BackFlag teacherbackvalue;
    /// Back to the feedback hub.
    BackFlag afltransvalue;
    /// The student in focus was opened from a cadrel overview, and so the way back leads there.
    BackFlag cadrelclass;

    /// Forgets the group in focus and every way back, as the sign-in screen does.
    void resetFocus();

    /// Whether a list item's owner id is the signed-in teacher's, compared as numbers.
    bool owns(const QString& ownerId) const;

    /// How most requests begin: `userid`, `subject` and `classname` of the group in focus.
    Form groupForm() const;
    /// The same with `centrevalue`, and that again with the group's `yeargroup`.
    Form groupAndCentreForm() const;
    Form groupCentreAndYearForm() const;
    /// The group in focus as a subtitle: "MATHS 10A".
    QString groupCaption() const;
};
