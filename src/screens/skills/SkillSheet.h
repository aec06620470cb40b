#pragma once

#include "app/AssessmentList.h"

inline constexpr int skillCount = 8;
/// A test's skills and then its title, with which the replies of the sheet and of the analysis both begin.
inline constexpr int sheetSize = skillCount + 1;

/// Puts those into `skill1` to `skill8` and `skillname` of the panel.
void showSheet(const Panel& panel, const ListReply& sheet);

/// The dialog in which a skills test is written or changed.
class SkillSheet : public Presenter {
public:
    SkillSheet(AppController& app, const AssessmentList& list) : Presenter(app), m_list(list) {}

    void loadtest(int testId);
    void newtestbuttonpress(int lastTestId);

private:
    /// The layout builds the sheet when it is first opened.
    void arm();
    void open(const ListReply& sheet);
    void savetestbuttonpress();
    void send();
    void closeskillssheetbuttonpress();

    Dialog skillsheet() const { return dialog("skillsheet"); }

    const AssessmentList& m_list;
    bool skillsnew = false;
    int testnumber = 0;
};
