/*
 * Deals revision cards one at a time in shuffled order. Starting asks the server how many cards
 * the chosen scope has; with none it runs the caller's step, otherwise it shuffles that many
 * numbers and fetches the first card. Each fetch takes the next number from the shuffle, and its
 * reply fills the card and slides it in. Skipping slides the card out and fetches again. The scope
 * and the shuffle are kept from card to card.
 */
#include "screens/revision/Deck.h"

#include "app/AppController.h"
#include "screens/revision/SubjectLine.h"
#include "service/Escaping.h"
#include "service/Numbers.h"

#include <cmath>

namespace {

/// Anything but a whole number of at least 1 counts as none.
int cardCount(const QString& success)
{
    // Caps the count before the cast, as a double beyond the range of int has no defined
    // conversion: 5000000000 becomes 1000000000, while 2.5 gives 0.
    constexpr double largest = 1'000'000'000;
    const double count = wholeTextNumber(success).value_or(0);
    return count >= 1 && count == std::floor(count) ? int(std::min(count, largest)) : 0;
}

} // namespace

void Deck::build()
{
    if (!buildOnce("hasDeck"))
        return;
    showGroup(revisioncard(), state());
    const Button revealans = revisioncard().button("revealans");
    const Button next = revisioncard().button("forward3.forwardbutton3");
    // Focus moves on first, so that it is not left on a hidden button.
    revealans.arm([revealans, next] {
        revealans.passFocusTo(next);
        revealans.hide();
    });
    next.arm({this, &Deck::skipcardbuttonpress});
    revisioncard().button("reportcard").arm({this, &Deck::reportcardbuttonpress});
}

void Deck::start(Scope choice, Step empty)
{
    build();
    revisioncardchoice = choice;
    const char* cards[] = {"your own cards",
                           isTutorGroup(state().subjectfocus) ? "all tutor cards" : "your class's cards",
                           "global cards"};
    // The index is the scope's value less one, so the entries must keep the order of Scope's
    // values.
    revisioncard().panel("revisionsubject").set("shows", QString("· Revising ") + cards[int(choice) - 1]);
    showbusyoverlay().then([this, empty] {
        request("revisioncount3.php", choiceForm())
            .onAnyStatus({this, &Deck::onLoginCompleterevisioncount, empty});
    });
}

void Deck::onLoginCompleterevisioncount(const Step& empty, const QString& success)
{
    const int revisiontotal = cardCount(success);
    // The menu has not moved yet, so lifting the overlay is enough to give it back.
    if (revisiontotal == 0) {
        hidebusyoverlay();
        return empty();
    }

    // The first card may take the overlay down while the menu is still on its way out.
    panel("revisionmenu").lock();
    panel("revisionmenu").slideOut(Side::left);
    setReported(false);
    shuffledNumbers = ShuffledNumbers(revisiontotal);
    retrievemycardinformation();
}

void Deck::retrievemycardinformation()
{
    // The button hid itself when the last answer was revealed, so each card has to bring it back.
    revisioncard().button("revealans").show();
    request("revisionmycard5b.php",
            choiceForm().add("cardnumber", shuffledNumbers.next(app().device().random)))
        .onList({this, &Deck::onLoginCompletemyrevisioninfo});
}

void Deck::onLoginCompletemyrevisioninfo(const ListReply& card)
{
    revisioncard().text("revisionqu").setValue(card.unescaped(0));
    revisioncard().text("revisionans").setValue(card.unescaped(1));
    hidebusyoverlay();
    revisioncard().slideIn(Side::right);
}

void Deck::skipcardbuttonpress()
{
    setReported(false);
    showbusyoverlay();
    // The fetch waits for the slide to end, so the texts do not change on a card still in view.
    revisioncard().slideOut(Side::left).then({this, &Deck::retrievemycardinformation});
}

void Deck::reportcardbuttonpress()
{
    // The tick follows the press and not the reply, and stays until the next card or a new start
    // clears it.
    setReported(true);
    request("revisioncardreport.php",
            {{"userid", state().iduser},
             {"subject", state().subjectfocus},
             {"revisionqu", escapetext(revisioncard().text("revisionqu").value())},
             {"revisionans", escapetext(revisioncard().text("revisionans").value())},
             {"yeargroup", state().yeargroup}});
}

void Deck::setReported(bool reported) const
{
    revisioncard().button("reportcard").set("enabled", !reported);
    revisioncard().panel("targettick").setVisible(reported);
}

// The count and the card requests share this form, so a drawn number refers to the same selection
// that was counted.
Form Deck::choiceForm() const
{
    return {{"userid", state().iduser},
            {"subject", state().subjectfocus},
            {"cardchoice", int(revisioncardchoice)},
            {"classname", state().classfocus}};
}
