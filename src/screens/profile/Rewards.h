#pragma once

#include "app/Presenter.h"

/// A tutee's nine reward shields and the points that they add up to.
class Rewards : public Presenter {
public:
    using Presenter::Presenter;

    void enterrewards();

private:
    void onLoginCompletereward(const ListReply& counts);
    /// `count` is the figure read from the text `received`, which is what the shield shows.
    void showShield(int shield, int count, const QString& received) const;
    void shieldbackbuttonpress();

    Panel rewards() const { return panel("rewards"); }
};
