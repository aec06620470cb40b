#pragma once

#include "app/Presenter.h"
#include "screens/revision/Scope.h"
#include "screens/revision/ShuffledNumbers.h"

/// Deals the cards of one scope in a shuffled order, each with its answer covered.
class Deck : public Presenter {
public:
    using Presenter::Presenter;

    /// Counts the cards under the busy overlay. Then it takes the menu's place, or runs `empty`.
    void start(Scope choice, Step empty);

private:
    /// Builds the card, once in a visit.
    void build();
    void onLoginCompleterevisioncount(const Step& empty, const QString& success);
    void retrievemycardinformation();
    void onLoginCompletemyrevisioninfo(const ListReply& card);
    void skipcardbuttonpress();
    void reportcardbuttonpress();
    void setReported(bool reported) const;
    Form choiceForm() const;

    Panel revisioncard() const { return panel("revisioncard"); }

    Scope revisioncardchoice = Scope::own;
    ShuffledNumbers shuffledNumbers;
};
