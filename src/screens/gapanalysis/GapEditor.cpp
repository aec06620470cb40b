/*
 * Loads one analysis, lets the teacher page through its skills, and saves it. m_record holds the
 * texts of the whole analysis, while the dialog shows those of skill m_skill; entergapanalysis()
 * copies from record to fields and storegapanalysispage() copies back. Turning a page or pressing
 * done therefore stores first. enter() has to run before gotogapanalysis(), because it supplies
 * the steps that are called once the analysis opens and when it is finished.
 */
#include "screens/gapanalysis/GapEditor.h"

#include "screens/gapanalysis/GapChoice.h"

#include <QDebug>

void GapEditor::enter(Steps steps)
{
    m_steps = std::move(steps);
    // Drops the texts of the analysis that was edited before.
    m_record = {};

    const Dialog editor = gapanalysisview();
    gapanalysistitle().restrict("0-9A-Z ");
    editor.field(GapRecord::maximumMark.pageField).restrict("0-9");
    editor.button("gapback").arm({this, &GapEditor::gapanalysisgobackbuttonpress});
    editor.button("forward").arm({this, &GapEditor::gapanalysisgoforwardbuttonpress});
    editor.button("submitdate").arm({this, &GapEditor::gapanalysisdonebuttonpress});
}

void GapEditor::gotogapanalysis()
{
    showbusyoverlay();
    const Form form = gapScope(state()).add(
        {{"userid", state().iduser}, {"gapanalysisnumber", m_choice.gapanalysisnumber}});
    // A reply that is cut short would be saved back as blanks.
    request("gapload3.php", form)
        .onList({this, &GapEditor::onLoginCompleteloadgap}, GapRecord::titlePosition + 1);
}

void GapEditor::onLoginCompleteloadgap(const ListReply& reply)
{
    m_record.load(reply);
    gapanalysistitle().setValue(reply.at(GapRecord::titlePosition));
    m_skill = 1;
    // Always starts at the first skill, whichever one was in view last time.
    entergapanalysis(Side::right);
    m_steps.opened();
}

void GapEditor::entergapanalysis(Side from)
{
    const Dialog editor = gapanalysisview();
    for (const auto& kind : GapRecord::kinds) {
        editor.field(kind.pageField).setValue(m_record.text(kind, m_skill));
        // Some kinds have no label on the page. For the others the skill's number is put into the
        // label's text.
        if (kind.label)
            editor.text(kind.label).setValue(QString(kind.labelText).arg(m_skill));
    }
    editor.button("gapback").setVisible(m_skill > 1);
    editor.button("forward").setVisible(m_skill < GapRecord::slotCount);
    editor.open(from);
}

// Has to run before m_skill changes, or the fields in view would be stored under another skill.
void GapEditor::storegapanalysispage()
{
    for (const auto& kind : GapRecord::kinds)
        m_record.text(kind, m_skill) = gapanalysisview().field(kind.pageField).value();
}

void GapEditor::gapanalysisgobackbuttonpress()
{
    storegapanalysispage();
    // The limit keeps m_skill at 1 or above even if a press arrives on the first page; the forward
    // step is held at slotCount in the same way.
    m_skill = std::max(m_skill - 1, 1);
    // The old page leaves to the right and the next comes in from the left; going forward mirrors
    // this. The fields are refilled after the close, so the old page does not change while still
    // in view.
    gapanalysisview().close(Side::right).then({this, &GapEditor::entergapanalysis, Side::left});
}

void GapEditor::gapanalysisgoforwardbuttonpress()
{
    storegapanalysispage();
    m_skill = std::min(m_skill + 1, GapRecord::slotCount);
    gapanalysisview().close(Side::left).then({this, &GapEditor::entergapanalysis, Side::right});
}

void GapEditor::gapanalysisdonebuttonpress()
{
    storegapanalysispage();
    const QString& firstObjective = m_record.text(GapRecord::objective, 1);
    qDebug() << firstObjective << m_record.text(GapRecord::activityA, 1)
             << m_record.text(GapRecord::maximumMark, 1);

    // Just the title and the first skill's objective decide whether the analysis was left empty.
    // If both are, nothing is sent and the finished step runs after the dialog has closed.
    if (gapanalysistitle().isEmpty() && firstObjective.isEmpty()) {
        gapanalysisview().close(Side::right).then(m_steps.finished);
        return;
    }

    Form form{{"userid", state().iduser},
              {"subject", state().subjectfocus},
              {"classname", state().classfocus},
              {"centrevalue", state().centrevalue},
              {"yeargroup", state().selectedyeargroup},
              {"titled", gapanalysistitle().value()},
              {"gapnumber", m_choice.gapanalysisnumber}};
    form.add(m_record.variables());
    request("gapsave3.php", form)
        .onDone(m_steps.finished)
        .onFailure({this, &GapEditor::onFinishloaderloadergapanalysisnewerror});
    // The dialog closes without waiting for the reply. If the save fails, the handler below opens
    // it again.
    gapanalysisview().close(Side::right);
}

void GapEditor::onFinishloaderloadergapanalysisnewerror()
{
    // Opens the dialog directly instead of through entergapanalysis(), so the fields are not
    // filled again from the record.
    showNetworkError([this] { gapanalysisview().open(); }, Side::left);
}
