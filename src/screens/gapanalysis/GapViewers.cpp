/*
 * Fills and opens two dialogs over the grid. A student's report is fetched first and its dialog
 * opens when the reply arrives, while a skill's dialog opens at once from texts the caller already
 * holds. Both show the busy overlay, and it stays up behind the dialog until the button armed in
 * arm hides it.
 */
#include "screens/gapanalysis/GapViewers.h"

#include "screens/gapanalysis/GapChoice.h"

#include <array>

namespace {

/// In the order of the report's reply.
constexpr std::array reportFields{"www1", "www2", "ebi1", "ebi2", "ff1", "ff2"};

// "0042" becomes "42", while an id that is not a number, or is too large for 64 bits, is returned
// unchanged.
QString withoutLeadingZeros(const QString& id)
{
    bool isNumber = false;
    const qint64 number = id.toLongLong(&isNumber);
    return isNumber ? QString::number(number) : id;
}

} // namespace

void GapViewers::arm()
{
    for (const char* viewer : {"gapanalysisreport", "objectivemessage"})
        dialog(viewer).closeOn("submitdate", [this] { hidebusyoverlay(); });
}

void GapViewers::loadgapreport(const QString& studentId, const QString& name)
{
    // Both ways in share this key, so the close buttons are armed by whichever dialog is wanted
    // first.
    if (buildOnce("hasViewers"))
        arm();
    text("gapanalysisreport.studentname").setValue(name);
    showbusyoverlay();
    const Form form = gapScope(state()).add({{"classname", state().classfocus},
                                             {"gapnumber", m_choice.gapanalysisnumber},
                                             {"studentid", withoutLeadingZeros(studentId)}});
    request("gaploadreport2.php", form)
        .onList({this, &GapViewers::onLoginCompletegapreport1}, reportFields.size());
}

void GapViewers::onLoginCompletegapreport1(const ListReply& report)
{
    const Dialog gapanalysisreport = dialog("gapanalysisreport");
    // The reply carries no names: value 0 goes to www1 and value 5 to ff2, so the order of
    // reportFields matters.
    for (int position = 0; const char* name : reportFields)
        gapanalysisreport.text(name).setValue(report.unescaped(position++));
    gapanalysisreport.open();
}

void GapViewers::showObjective(const Skill& skill)
{
    if (buildOnce("hasViewers"))
        arm();
    const Dialog objectivemessage = dialog("objectivemessage");
    objectivemessage.text("question").setValue("Question Objective: " + skill.question);
    objectivemessage.text("www1").setValue(skill.objective);
    // The count comes from activities alone, so answers must hold at least as many entries.
    for (int number = 1; number <= skill.activities.size(); ++number) {
        objectivemessage.text(numbered("ff", number)).setValue(skill.activities.at(number - 1));
        objectivemessage.text(numbered("answer", number)).setValue(skill.answers.at(number - 1));
    }
    showbusyoverlay();
    objectivemessage.open();
}
