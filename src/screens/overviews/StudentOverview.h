#pragma once

#include "screens/overviews/OverviewGrid.h"

/// The grades of the tutee in focus, one subject to a row, and the adding of a subject.
class StudentOverview : public Presenter {
public:
    explicit StudentOverview(AppController& app);

    void enterstudentoverview();

private:
    void retrieveall();
    void onLoginCompletedataretrieve(const ListReply& page);
    void saveperformanceoverviewbuttonpress();
    void leave();

    void shareKs2Of(int row);
    void showKs2(const QString& ks2);

    void poaddsubjectbuttonpress();
    void posubjectsubmitbuttonpress();

    Form studentForm() const;
    Dialog addnewsubject2() const { return dialog("addnewsubject2"); }

    BackFlag performancebackvalue;
    OverviewGrid m_grid;
};
