#pragma once

#include "screens/profile/EntryList.h"

#include <array>
#include <map>

/// A student's targets in the subject in focus, which can be ticked, and deleted if a teacher set them.
class TargetList : public EntryList {
public:
    explicit TargetList(AppController& app);

    void entertargethome();

private:
    /// A card's achieved flag as it was loaded and after each tick since, by tick number. Ticks do not wait
    /// for each other, so any of them may turn out lost; the card shows the latest that is left.
    using FlagHistory = std::map<int, bool>;

    void fillCard(int card, const ListReply& page) override;
    void targettickbuttonpress(int card);
    void onTickLost(int card, int tick);

    bool isAchieved(int card) const { return objachieved.at(card - 1).rbegin()->second; }
    void backgroundcolour(int card) const;

    std::array<FlagHistory, cards> objachieved;
    int m_ticksSent = 0;
};
