/*
 * Answers questions about the shared app state and builds the forms that requests begin with, each
 * longer form adding to the shorter one.
 */
#include "app/AppState.h"

#include "service/Numbers.h"

bool isTutorGroup(const QString& subject)
{
    return subject.contains("TUTOR");
}

void AppState::resetFocus()
{
    subjectfocus = "0";
    classfocus = "0";
    teacherbackvalue.reset();
    afltransvalue.reset();
    cadrelclass.reset();
}

bool AppState::owns(const QString& ownerId) const
{
    // An iduser that does not begin with a number owns nothing.
    const auto teacher = leadingInteger(iduser);
    return teacher && wholeTextNumber(ownerId) == *teacher;
}

Form AppState::groupForm() const
{
    return {{"userid", iduser}, {"subject", subjectfocus}, {"classname", classfocus}};
}

Form AppState::groupAndCentreForm() const
{
    return groupForm().add("centrevalue", centrevalue);
}

Form AppState::groupCentreAndYearForm() const
{
    // This is the year group in focus, not the teacher's own in yeargroup.
    return groupAndCentreForm().add("yeargroup", selectedyeargroup);
}

QString AppState::groupCaption() const
{
    // Trimmed for a group with only one of the two; after resetFocus it reads "0 0".
    return (subjectfocus + ' ' + classfocus).trimmed();
}
