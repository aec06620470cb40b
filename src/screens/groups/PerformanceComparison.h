#pragma once

#include "app/Presenter.h"

/// The dialog over the group menu that shows the service's table of this class beside the others of its year.
class PerformanceComparison : public Presenter {
public:
    using Presenter::Presenter;

    void open();

private:
    void onLoginCompletecompare(const ListReply& table);
};
