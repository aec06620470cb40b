#pragma once

#include "app/PagedList.h"

/// A paged list of eight cards that the teacher adds to and deletes from: what the three boards share.
class Noticeboard : public PagedList {
public:
    static constexpr int cards = 8;

    Noticeboard(AppController& app, Names names, BackFlag* pageBack = nullptr)
        : PagedList(app, cards, std::move(names), pageBack)
    {
    }

    Text importantsubject(int card) const { return row(card).text("importantsubject"); }

    /// Slides the list away for an add dialog. Gives the busy overlay's fade.
    Transition& makeWay() const;
};
