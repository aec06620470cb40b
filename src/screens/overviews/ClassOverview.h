#pragma once

#include "screens/overviews/OverviewGrid.h"

#include <bitset>

/// The year's grades of the group in focus, with a padlock on each column and the two printed reports.
class ClassOverview : public Presenter {
public:
    explicit ClassOverview(AppController& app);

    void enterclassoverview();

private:
    static constexpr int padlocks = 8;
    static constexpr int classIds = 50;

    void poretrieveall();
    void onLoginCompletepodataretrieve11(const ListReply& page);
    void saveperformanceoverviewbuttonpress2();

    void padlockbuttonpress(int column);
    void sendpadlock(int column);
    void onFinishloaderpadlockerror(int column);
    void setLocked(int column, bool locked);
    bool isLocked(int column) const { return lock.test(column - 1); }
    Button padlock(int column) const { return m_grid.listPanel().button(numbered("padlock", column)); }

    void performanceprint(const char* page);

    BackFlag pobackvalueclass;
    OverviewGrid m_grid;
    std::bitset<padlocks> lock;
    /// The whole class, whichever page is in view.
    std::array<QString, classIds> idpassed;
};
