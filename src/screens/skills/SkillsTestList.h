#pragma once

#include "app/AssessmentList.h"
#include "screens/skills/SkillSheet.h"
#include "screens/skills/SkillsAnalysis.h"

/// The skills tests of the group in focus: analysing any of them, adding one, and editing or deleting
/// one's own.
class SkillsTestList : public Presenter {
public:
    explicit SkillsTestList(AppController& app);

    void enterskillstest();

private:
    void loadskillstest();
    void skillstestdelbuttonpress(int row);
    void analysisbuttonpress(int row);
    void skillstestdelbuttonpressa(int row);
    void skillstestyesbuttonpress(const QString& skillsdelete);

    AssessmentList m_list;
    SkillSheet m_sheet;
    SkillsAnalysis m_analysis;
    /// The id of the test last edited or analysed. The save of a new test carries it too.
    int testinitiate = 0;
};
