#include "screens/skills/SkillsAnalysis.h"

#include "screens/skills/SkillSheet.h"

namespace {

struct Colour {
    const char* buttonStem;
    const char* totalEnding;
    int picture;
};

constexpr std::array<Colour, 3> colours{
    {{"red", "atotal", 2}, {"amber", "btotal", 3}, {"green", "ctotal", 4}}};
constexpr int colourCount = colours.size();
constexpr int ratingCount = skillCount * colourCount;

constexpr int registerRows = 32;
constexpr double registerOpenX = 12;
constexpr double registerClosedX = registerOpenX + displaySize;

} // namespace

struct SkillsAnalysis::Rating {
    /// As the service counts: 1 is red of skill 1, and 24 is green of skill 8.
    int code;

    int skill() const { return (code - 1) / colourCount + 1; }
    const Colour& colour() const { return colours.at((code - 1) % colourCount); }

    QString skillName() const { return numbered("skill", skill()); }
    QString buttonName() const { return numbered(colour().buttonStem, skill()); }
    QString totalName() const { return skillName() + colour().totalEnding; }
};

void SkillsAnalysis::arm()
{
    const Dialog analysis = skillsheetanalysis();
    for (Rating rating{1}; rating.code <= ratingCount; ++rating.code)
        analysis.closeOn(rating.buttonName(), {this, &SkillsAnalysis::loadraglist, rating});
    analysis.closeOn("savesubject", [this] { hidebusyoverlay(); });
    ragregister().button("savesubject").arm({this, &SkillsAnalysis::raganalysisbuttonpress});
}

void SkillsAnalysis::loadanalysis(int testId)
{
    testnumber = testId;
    showbusyoverlay();
    request("skillstestanalysisb.php", testForm())
        .onList({this, &SkillsAnalysis::onLoginCompleteskillstest5}, sheetSize + ratingCount);
}

void SkillsAnalysis::onLoginCompleteskillstest5(const ListReply& reply)
{
    if (buildOnce("hasAnalysis"))
        arm();
    const Dialog analysis = skillsheetanalysis();
    showSheet(analysis, reply);
    for (Rating rating{1}; rating.code <= ratingCount; ++rating.code) {
        const bool hasSkill = !analysis.text(rating.skillName()).isEmpty();
        const Text total = analysis.text(rating.totalName());
        total.setValue(reply.at(sheetSize + rating.code - 1));
        total.setVisible(hasSkill);
        analysis.button(rating.buttonName()).setVisible(hasSkill);
    }
    analysis.open();
}

void SkillsAnalysis::loadraglist(Rating rating)
{
    overlay().showSpinner();
    ragregister().text("skilltitle").setValue(skillsheetanalysis().text(rating.skillName()).value());
    request("ragregisterb.php", testForm().add("ragnumber", rating.code))
        .onList({this, &SkillsAnalysis::onLoginCompleteraglist, rating}, registerRows);
}

void SkillsAnalysis::onLoginCompleteraglist(Rating rating, const ListReply& names)
{
    const Panel list = ragregister();
    bool isEmpty = true;
    for (int row = 1; row <= registerRows; ++row) {
        const Panel student = list.panel(numbered("student", row));
        const QString name = names.at(row - 1);
        student.text("studentresponse").setValue(name);
        student.panel("deletestudenthighlight").setPicture(rating.colour().picture);
        student.setVisible(!name.isEmpty());
        isEmpty = isEmpty && name.isEmpty();
    }
    list.setPicture(rating.colour().picture);
    list.panel("emptynotice").setVisible(isEmpty);

    list.unlock();
    list.slide(registerClosedX, registerOpenX);
}

void SkillsAnalysis::raganalysisbuttonpress()
{
    ragregister().lock();
    ragregister().slide(registerOpenX, registerClosedX);
    overlay().hideSpinner();
    skillsheetanalysis().open(Side::left);
}

Form SkillsAnalysis::testForm() const
{
    return {{"userid", state().iduser},
            {"centreid", state().centrevalue},
            {"subject", state().subjectfocus},
            {"classname", state().classfocus},
            {"testnumber", testnumber}};
}
