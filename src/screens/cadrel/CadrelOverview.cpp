/*
 * Fills a chart of up to 32 students from a single service reply, for two screens that share this
 * presenter. Each entry method describes its screen in a Kind and hands it to enter(), which arms
 * the buttons and sends the request. The reply then fills the rows, settles how many of them show
 * and slides the chart in. The Kind stays in m_kind, since the reply handler and the buttons read
 * it later.
 */
#include "screens/cadrel/CadrelOverview.h"

#include "service/Numbers.h"

#include <cmath>

void CadrelOverview::entercadrelsubject()
{
    enter({.panel = "cadrel",
           .back = "cadrelback",
           .script = "cadrelsubject.php",
           .shortestReply = 256, // the rows can be drawn without their count
           .countPosition = 256,
           .drawAxis = drawGradeAgainstTarget,
           .studentScreen = ScreenId::subjecthome},
          state().groupForm());
}

void CadrelOverview::entercadreltutor()
{
    // Items 0 to 255 are 32 rows of eight and items 256 to 319 a pair for each row, so the count
    // is item 320 and a reply that holds it has at least 321.
    enter({.panel = "cadreltutor",
           .back = "cadreltutorback",
           .script = "cadreltutor.php",
           .shortestReply = 321,
           .countPosition = 320,
           .drawAxis = drawSubjectCounts,
           .studentScreen = ScreenId::studentoverview},
          {{"userid", state().iduser}, {"classname", state().classfocus}});
}

void CadrelOverview::enter(Kind kind, Form form)
{
    // This comes first, because pupil() finds its rows through the panel that m_kind names.
    m_kind = std::move(kind);
    for (int row = 1; row <= cadrelRows; ++row)
        pupil(row).button("gotostudent").arm({this, &CadrelOverview::cadrelgotostudentbuttonpress, row});
    button(m_kind.back).arm({this, &CadrelOverview::cadrelbackbuttonpress2});

    form.add("centrevalue", state().centrevalue).add("yeargroup", state().selectedyeargroup);
    request(m_kind.script, form).onList({this, &CadrelOverview::onLoginCompletecadrel}, m_kind.shortestReply);
}

void CadrelOverview::onLoginCompletecadrel(const ListReply& reply)
{
    for (int row = 1; row <= cadrelRows; ++row) {
        const CadrelStudent student(reply, row);
        studentid.at(row - 1) = student.id;
        drawNameAndFlags(pupil(row), student);
        m_kind.drawAxis(pupil(row), student);
    }
    // A subject reply may pass with exactly 256 items, and then has no item 256 to read a count
    // from.
    if (reply.size() > m_kind.countPosition)
        showRows(reply.at(m_kind.countPosition));

    hidebusyoverlay();
    chart().slideIn(state().cadrelclass.takeSide());
}

/// What is no number of students leaves every row as it is; so does a fraction, unless it fills every row.
void CadrelOverview::showRows(const QString& count) const
{
    const auto students = wholeTextNumber(count);
    // A count of 12.5 is refused here, while 32.5 passes: it shows all 32 rows and the overflow
    // notice.
    if (!students || *students < 0 || (*students < cadrelRows && *students != std::floor(*students)))
        return;

    for (int row = 1; row <= cadrelRows; ++row)
        pupil(row).setVisible(row <= *students);
    chart().panel("emptynotice").setVisible(*students == 0);
    chart().panel("overflownotice").setVisible(*students > cadrelRows);
}

void CadrelOverview::cadrelgotostudentbuttonpress(int row)
{
    state().studenthighlighteda = studentid.at(row - 1);
    state().studenthighlightedb = pupil(row).text("pupilname").value();
    // The next entry takes this again through takeSide(), to choose the side from which the chart
    // slides in.
    state().cadrelclass.set();

    showbusyoverlay();
    chart().slideOut(Side::left).then(movingTo(m_kind.studentScreen));
}

void CadrelOverview::cadrelbackbuttonpress2()
{
    state().teacherbackvalue.set();
    showbusyoverlay();
    chart().slideOut(Side::right).then(movingTo(ScreenId::subjecthome2));
}
