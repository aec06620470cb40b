/*
 * Supplies the load and save steps for an OverviewGrid that it owns.
 */
#pragma once

#include "screens/overviews/OverviewGrid.h"

/// The sanctions, attendance and ambition of every tutee.
class TutorGroupOverview : public Presenter {
public:
    explicit TutorGroupOverview(AppController& app);

    void entertutorgroupoverview();

private:
    void tutorporetrieveall();
    void onLoginCompletepodataretrieve11b(const ListReply& page);
    void saveperformanceoverviewbuttonpressc();

    // Declared before m_grid, whose constructor takes its address, so that it outlives the grid.
    BackFlag tutorpobackvalue;
    OverviewGrid m_grid;
};
