/*
 * Places a marker for each grade at a height worked out from its value, and shows or hides the
 * markers a year at a time. Entering positions the markers of all years from the shared profile
 * but hides them, apart from the KS2 marker, which belongs to no year. A year's button then flips
 * its picture and redraws that year. The profile is only read here, so whatever the record last
 * received or saved is what appears.
 */
#include "screens/profile/GradeGraph.h"

#include "grades/GradeScale.h"
#include "service/Numbers.h"

#include <cmath>

namespace {

// Where a marker of value 0 stands. A term's marker is 24 high, and has its value at its middle.
constexpr double targetZeroY = 522.85;
// Half of the 24 is taken off, which puts the middle of a term's marker level with a target of the
// same value.
constexpr double termZeroY = targetZeroY - 12;
constexpr double pixelsPerPoint = 30;

/// How far above 0 the grade stands; nothing for a text that is neither on the scale nor a number.
std::optional<double> heightOf(const QString& grade)
{
    // The grade scale is tried first, and a leading number is the fallback. A value of 5 gives a
    // height of 150, so a target stands at 372.85 and a term's marker at 360.85.
    const auto onScale = doConversion(grade.toStdString());
    const auto value = onScale ? onScale : leadingDecimal(grade);
    // The product is tested, not the value alone, since a huge but finite number can still
    // overflow when multiplied.
    if (!value || !std::isfinite(*value * pixelsPerPoint))
        return std::nullopt;
    return *value * pixelsPerPoint;
}

void drawMarker(const Item& marker, const QString& grade, double zeroY, bool isShown)
{
    const auto height = heightOf(grade);
    if (height)
        marker.setY(zeroY - *height);
    // This tests whether there is a height, not whether it is above 0, so a grade worth 0 is
    // shown. Without a height the marker keeps its old position and is hidden.
    marker.setVisible(height && isShown);
}

} // namespace

GradeGraph::GradeGraph(AppController& app, std::shared_ptr<const ProfileState> profile)
    : Presenter(app), m_profile(std::move(profile)), m_help(app)
{
}

void GradeGraph::entergraphhome()
{
    state().teacherbackvalue.set();
    graphtool().text("graphtitle").setValue(state().subjectfocus);
    graphtool().text("recordfocusname").setValue(state().studenthighlightedb);

    drawMarker(graphtool().panel("KS2result"), m_profile->target2, targetZeroY, true);
    for (int year = firstYear; year <= lastYear; ++year) {
        drawYear(year, false);
        graphtool()
            .button(yearButtonName(year) + ".yearselect")
            .arm({this, &GradeGraph::yearselectedpress, year});
    }

    m_help.enter(graphtool().button("websites"));
    graphtool().slideIn(Side::right).then({this, &GradeGraph::onFinishmyTweengraphtool});
}

void GradeGraph::onFinishmyTweengraphtool()
{
    hidebusyoverlay();
    // Back is armed once the panel has come to rest, so it cannot start a slide out during the
    // slide in.
    button("graphtoolbackbutton").arm({this, &GradeGraph::graphtoolbackbuttonpress});
}

void GradeGraph::yearselectedpress(int year)
{
    const Panel graphyearselect = graphtool().panel(yearButtonName(year) + ".graphyearselect");
    // The picture is the only record of whether a year is shown: 1 for hidden, 2 for shown.
    const bool wasHidden = graphyearselect.picture() == 1;
    graphyearselect.setPicture(wasHidden ? 2 : 1);
    drawYear(year, wasHidden);
}

void GradeGraph::graphtoolbackbuttonpress()
{
    showbusyoverlay();
    graphtool().slideOut(Side::right).then(movingTo(ScreenId::subjecthome));
}

void GradeGraph::drawYear(int year, bool isShown) const
{
    const Panel graph = graphtool();
    const YearGrades& grades = m_profile->gradesOf(year);
    drawMarker(graph.panel(numbered("year", year) + "target"), grades.target1, targetZeroY, isShown);

    // The terms' markers are counted in strokes: year7i to year7iiiiii.
    QString marker = numbered("year", year);
    for (const QString& grade : grades.terms)
        drawMarker(graph.panel(marker += 'i'), grade, termZeroY, isShown);
}
