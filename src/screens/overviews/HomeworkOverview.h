#pragma once

#include "screens/overviews/OverviewGrid.h"

/// The homework grades of the group in focus, one term at a time.
class HomeworkOverview : public Presenter {
public:
    explicit HomeworkOverview(AppController& app);

    void enterhomeworkoverview();

private:
    static constexpr int terms = 6;

    void homeworkretrieveall();
    void savehomeworkbuttonpress();
    void termbuttonpress(int term);
    void chooseTerm(int term);

    Form termForm() const;
    Button termButton(int term) const { return m_grid.listPanel().button(numbered("term", term)); }

    OverviewGrid m_grid;
    int termnumber = 1;
};
