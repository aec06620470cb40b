#include "screens/skills/SkillSheet.h"

void showSheet(const Panel& panel, const ListReply& sheet)
{
    for (int skill = 1; skill <= skillCount; ++skill)
        panel.text(numbered("skill", skill)).setValue(sheet.unescaped(skill - 1));
    panel.text("skillname").setValue(sheet.at(skillCount));
}

void SkillSheet::arm()
{
    skillsheet().field("skillname").restrict("0-9A-Z ");
    skillsheet().button("savesubject").arm({this, &SkillSheet::savetestbuttonpress});
    skillsheet().button("closebutton").arm({this, &SkillSheet::closeskillssheetbuttonpress});
}

void SkillSheet::loadtest(int testId)
{
    skillsnew = false;
    testnumber = testId;
    showbusyoverlay();
    request("skillstestedit.php", {{"userid", state().iduser}, {"testnumber", testnumber}})
        .onList({this, &SkillSheet::open});
}

void SkillSheet::newtestbuttonpress(int lastTestId)
{
    skillsnew = true;
    testnumber = lastTestId;
    showbusyoverlay();
    open(ListReply(""));
}

void SkillSheet::open(const ListReply& sheet)
{
    if (buildOnce("hasSkillSheet"))
        arm();
    showSheet(skillsheet(), sheet);
    skillsheet().set("isNew", skillsnew);
    skillsheet().open();
}

void SkillSheet::savetestbuttonpress()
{
    const bool hasTitle = !skillsheet().field("skillname").isEmpty();
    const bool hasFirstSkill = !skillsheet().field("skill1").isEmpty();
    if (!skillsnew || (hasTitle && hasFirstSkill))
        send();
    else if (!hasTitle && !hasFirstSkill)
        closeskillssheetbuttonpress();
}

void SkillSheet::send()
{
    const Dialog sheet = skillsheet();
    sheet.close();

    Form form = skillsnew ? state().groupAndCentreForm() : Form{{"userid", state().iduser}};
    form.add({{"testnumber", testnumber},
              {"testname", sheet.field("skillname").value()},
              {"yeargroup", state().selectedyeargroup}});
    for (int skill = 1; skill <= skillCount; ++skill)
        form.add(numbered("testresult", skill), escapeInPlace(sheet.field(numbered("skill", skill))));
    m_list.save(skillsnew ? "skillstestsavef.php" : "skillstestsaved.php", form);
}

void SkillSheet::closeskillssheetbuttonpress()
{
    skillsheet().close();
    hidebusyoverlay();
}
