#include "screens/skills/SkillsTestList.h"

SkillsTestList::SkillsTestList(AppController& app)
    : Presenter(app), m_list(app, "skillstest", "skillstestback"), m_sheet(app, m_list), m_analysis(app)
{
}

void SkillsTestList::enterskillstest()
{
    m_list.listPanel().button("addtolist").arm([this] { m_sheet.newtestbuttonpress(testinitiate); });
    m_list.armRows("editsubject", {this, &SkillsTestList::skillstestdelbuttonpress});
    m_list.armRows("gotolink", {this, &SkillsTestList::analysisbuttonpress});
    m_list.armRows("deletedate", {this, &SkillsTestList::skillstestdelbuttonpressa});

    m_list.enter({.load = {this, &SkillsTestList::loadskillstest}, .leave = returningToHub()});
}

void SkillsTestList::loadskillstest()
{
    Form form = state().groupForm();
    form.add({{"yeargroup", state().selectedyeargroup}, {"centrevalue", state().centrevalue}});
    form.add(m_list.itemNumbers("websitenumber"));
    request("skillstestgetd.php", form).onList({&m_list, &AssessmentList::showOwnedPage});
}

void SkillsTestList::skillstestdelbuttonpress(int row)
{
    testinitiate = m_list.idNumber(row);
    m_sheet.loadtest(testinitiate);
}

void SkillsTestList::analysisbuttonpress(int row)
{
    testinitiate = m_list.idNumber(row);
    m_analysis.loadanalysis(testinitiate);
}

void SkillsTestList::skillstestdelbuttonpressa(int row)
{
    m_list.askToDelete("skillstestdeletemessage", row,
                       {this, &SkillsTestList::skillstestyesbuttonpress, m_list.id(row)});
}

void SkillsTestList::skillstestyesbuttonpress(const QString& skillsdelete)
{
    m_list.remove("skillstestdelete.php", {"datenumber", skillsdelete});
    m_list.fadeOutArrow();
}
