#include "screens/cadrel/CadrelRows.h"

#include "grades/GradeScale.h"
#include "service/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double markerWidth = 6;
constexpr double outOfView = 3000;
/// The most subjects that the tutor group's axis shows; a tutee with more stands at its end.
constexpr double mostSubjects = 20;

/// Where a value lies on the axis. No number has no place, nor has one too vast to draw.
std::optional<double> placeOf(std::optional<double> value)
{
    constexpr double vast = 1e6;
    if (!value || std::abs(*value) > vast)
        return std::nullopt;
    return 27.175 * *value + 176.5;
}

std::optional<double> gradeValue(const QString& grade)
{
    const auto onScale = doConversioncadrel(grade.toStdString());
    return onScale ? onScale : wholeTextNumber(grade);
}

std::optional<bool> flagValue(const QString& flag)
{
    const auto number = wholeTextNumber(flag);
    return number == 0 || number == 1 ? std::optional(number == 1) : std::nullopt;
}

void placeMarkers(const Panel& pupil, double current, double target)
{
    const bool isOver = current >= target;
    pupil.panel("target").setX(target);
    pupil.panel("over").setX(isOver ? current : outOfView);
    pupil.panel("under").setX(isOver ? outOfView : current);

    const Panel bar = pupil.panel(isOver ? "overline" : "underline");
    bar.setX(std::min(current, target));
    bar.set("width", std::abs(current - target) + markerWidth);
}

} // namespace

CadrelStudent::CadrelStudent(const ListReply& reply, int row)
{
    // Eight items for each row, and after all of those a pair for each.
    int position = 8 * (row - 1);
    for (QString* item : {&id, &name, &eal, &pp, &sen, &fsm, &achieved, &outOf})
        *item = reply.at(position++);

    const int pair = 8 * cadrelRows + 2 * (row - 1);
    maths = reply.at(pair);
    english = reply.at(pair + 1);
}

void drawNameAndFlags(const Panel& pupil, const CadrelStudent& student)
{
    pupil.text("pupilname").setValue(student.name);
    for (const auto& [badge, flag] :
         {std::pair("EAL", student.eal), {"SEN", student.sen}, {"FSM", student.fsm}, {"PP", student.pp}})
        pupil.panel(badge).setVisible(flagValue(flag) == true);
}

void drawGradeAgainstTarget(const Panel& pupil, const CadrelStudent& student)
{
    const auto current = gradeValue(student.achieved);
    const auto target = gradeValue(student.outOf);
    const auto currentX = placeOf(current);
    const auto targetX = placeOf(target);
    if (currentX && targetX)
        placeMarkers(pupil, *currentX, *targetX);

    // A missing grade reads as 0, which the scale keeps even a U just above.
    const bool hasBoth = currentX && targetX && current != 0 && target != 0;
    for (const char* part : {"under", "over", "target", "underline", "overline"})
        pupil.panel(part).setVisible(hasBoth);
}

void drawSubjectCounts(const Panel& pupil, const CadrelStudent& student)
{
    pupil.text("greaterthanC").setValue(student.achieved);
    pupil.text("totalcount").setValue(student.outOf);

    const Panel groupdata = pupil.panel("groupdata");
    const auto maths = flagValue(student.maths);
    const auto english = flagValue(student.english);
    if (maths && english)
        groupdata.setPicture(1 + (*maths ? 2 : 0) + (*english ? 1 : 0));

    const auto count = wholeTextNumber(student.achieved);
    const auto x = placeOf(count ? std::optional(std::min(*count, mostSubjects)) : std::nullopt);
    groupdata.setVisible(x.has_value());
    if (x)
        groupdata.setX(*x);
}
