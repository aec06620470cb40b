#pragma once

#include "platform/Items.h"
#include "service/ListReply.h"

// How one student of a cadrel reply is read, and drawn on a freshly laid out row.

inline constexpr int cadrelRows = 32;

/// One row's share of the reply, as it came.
struct CadrelStudent {
    CadrelStudent(const ListReply& reply, int row);

    QString id;
    QString name;
    QString eal, pp, sen, fsm;
    /// The current grade and the target; of a tutee, the count of good grades and the count of subjects.
    QString achieved, outOf;
    /// Of a tutee alone: whether each has a good grade.
    QString maths, english;
};

void drawNameAndFlags(const Panel& pupil, const CadrelStudent& student);
void drawGradeAgainstTarget(const Panel& pupil, const CadrelStudent& student);
void drawSubjectCounts(const Panel& pupil, const CadrelStudent& student);
