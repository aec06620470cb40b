#pragma once

#include "screens/profile/GradeHelp.h"
#include "screens/profile/ProfileState.h"

#include <memory>

/// One student's grades in the subject in focus, a year at a time, and the way to the targets and the graph.
class StudentRecord : public Presenter {
public:
    StudentRecord(AppController& app, std::shared_ptr<ProfileState> profile);

    void entersubjecthome();

private:
    void callrecorddata();
    void onLoginCompleterecord(const ListReply& reply);
    void putdatainboxes();
    void onFinishmyTweenrecord();
    void focussedyeargrouphighlight();

    void changeyeargrouppress(int year);
    void onnewyeargroup();
    void saverecordbuttonpress();

    void targetsbuttonpress();
    void leaveFor(ScreenId screen);
    void recordbackbuttonpress();
    void onFinishmyTweenrecord2();

    /// Null when the service has put the student in no year from 7 to 13.
    YearGrades* gradesInView() const;
    Panel record() const { return panel("record"); }

    std::shared_ptr<ProfileState> m_profile;
    GradeHelp m_help;
    /// The year in view, which a save sends back as it came.
    QString studenthighlightedc;
    QString ks2average;
    /// Cleared for a visit to the targets, after which the year cache is still good.
    bool recordreload = true;
};
