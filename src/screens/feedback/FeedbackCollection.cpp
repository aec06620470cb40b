/*
 * Shows how many students are logged in and how many have answered, by asking the service
 * repeatedly while the waiting panel is open. open() sets the kind of collection and starts the
 * poll. Each reply updates both figures and asks the poll for another turn, until the panel's
 * button stops it and leads on to the results.
 */
#include "screens/feedback/FeedbackCollection.h"

void FeedbackCollection::enter()
{
    showCounts("0", "0");
    waitingmessage().closeOn("nobutton", {this, &FeedbackCollection::waitingcancelbuttonpress});
}

void FeedbackCollection::open(Pad pad)
{
    feedbackchoice = pad;
    m_isOddRound = false;
    waitingmessage().set("written", pad == Pad::written);
    waitingmessage().open();
    m_poll.start([this] { return collectfeedbacklisttotal(); });
}

Request FeedbackCollection::collectfeedbacklisttotal()
{
    // The flag only picks the debug line: open() clears it, so the first request turns it true and
    // its reply logs the total.
    m_isOddRound = !m_isOddRound;
    return request("feedbackcountb2.php", form().add("centrevalue", state().centrevalue))
        .onList({this, &FeedbackCollection::onLoginCompleteabcdlogin}, 2);
}

void FeedbackCollection::onLoginCompleteabcdlogin(const ListReply& counts)
{
    qDebug(m_isOddRound ? "Checked total logged in" : "Checked number of answers");
    showCounts(counts.at(0), counts.at(1));
    m_poll.repeat();
}

void FeedbackCollection::showCounts(const QString& total, const QString& answered)
{
    feedbacktotal = total;
    waitingmessage().text("numbertotal").setValue(total);
    waitingmessage().text("numberanswered").setValue(answered);
}

void FeedbackCollection::waitingcancelbuttonpress()
{
    m_poll.stop();
    // The collection ends only through the results, whose back resets it: the hub's back would leave it
    // standing, and the next collection would open on its answers.
    button("feedbackback").lock();
    overlay().hideDimmer().then([this] {
        showbusyoverlay();
        moveTo(ScreenId::resultspage);
    });
}
