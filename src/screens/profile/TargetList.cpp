/*
 * Shows a tick on its card at once and takes it back if the service loses it. Filling a card
 * starts its flag history afresh, a press adds a numbered entry before the request goes out, and a
 * failure removes just that entry. After each of these changes the background is redrawn from the
 * latest entry left.
 */
#include "screens/profile/TargetList.h"

namespace {

// A page's reply, after the dates and texts.
constexpr int firstSetByItem = 10;
// Both blocks are indexed by card - 1, so card 1 reads items 10 and 15.
constexpr int firstAchievedItem = 15;

} // namespace

TargetList::TargetList(AppController& app)
    : EntryList(app, {.panel = "targets",
                      .card = "smarttarget",
                      .back = "backbutton2.back2",
                      .created = "targetcreated",
                      .comment = "targetcomment",
                      .adder = "addtarget",
                      .viewer = "targetviewer",
                      .deleteMessage = "targetdeletemessage",
                      .listScript = "targetspeedy.php",
                      .addScript = "targetadd.php",
                      .deleteScript = "targetdelete.php",
                      .totalItem = 20,
                      .keepsArrowOnEmptySave = true})
{
}

void TargetList::entertargethome()
{
    text("targets.targetsubjectname").setValue(state().subjectfocus);
    for (int card = 1; card <= cards; ++card)
        list().row(card).button("targettick").arm({this, &TargetList::targettickbuttonpress, card});

    // TutorRecord puts TUTOR in focus before it comes here, which picks tutorhome.
    enter({{"userid", state().studenthighlighteda}, {"subject", state().subjectfocus}},
          state().subjectfocus == "TUTOR" ? ScreenId::tutorhome : ScreenId::subjecthome);
}

void TargetList::fillCard(int card, const ListReply& page)
{
    EntryList::fillCard(card, page);
    list().row(card).button("deletesubject").setVisible(page.integer(firstSetByItem + card - 1) == 0);
    // Key 0 holds the loaded flag. Tick numbers start at 1, so no failure can erase it and a
    // filled card keeps a flag to show.
    objachieved.at(card - 1) = {{0, page.integer(firstAchievedItem + card - 1) != 0}};
    backgroundcolour(card);
}

void TargetList::targettickbuttonpress(int card)
{
    const int tick = ++m_ticksSent;
    const bool achieved = !isAchieved(card);
    objachieved.at(card - 1).emplace(tick, achieved);
    backgroundcolour(card);

    requestForOwner("targetachievedornot.php",
                    {{"targetachieved", list().itemNumber(card)}, {"targetvalue", achieved ? "1" : "0"}})
        .onFailure({this, &TargetList::onTickLost, card, tick});
}

// With false loaded, tick 1 true and tick 2 false, losing 2 shows true again, while losing 1
// changes nothing on screen.
void TargetList::onTickLost(int card, int tick)
{
    // A card that has been filled again since no longer holds the tick.
    if (objachieved.at(card - 1).erase(tick) > 0)
        backgroundcolour(card);
}

void TargetList::backgroundcolour(int card) const
{
    list().row(card).panel("targetbackground").setPicture(isAchieved(card) ? 2 : 1);
}
