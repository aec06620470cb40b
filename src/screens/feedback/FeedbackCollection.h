#pragma once

#include "screens/feedback/Poll.h"

/// The kinds of collection, by the numbers that the service knows them by.
enum class Pad { abcd = 1, written = 2 };

/// One round of answers from the class, and the panel that counts them as they come in.
class FeedbackCollection : public Presenter {
public:
    FeedbackCollection(AppController& app, Poll& poll) : Presenter(app), m_poll(poll) {}

    void enter();
    void open(Pad pad);

    Pad pad() const { return feedbackchoice; }
    /// How many students were logged in at the last count, as the service sent it.
    const QString& total() const { return feedbacktotal; }
    /// How every request about the collection begins: the group and the `choice`.
    Form form() const { return state().groupForm().add("choice", int(feedbackchoice)); }

private:
    Request collectfeedbacklisttotal();
    void onLoginCompleteabcdlogin(const ListReply& counts);
    void showCounts(const QString& total, const QString& answered);
    void waitingcancelbuttonpress();

    Dialog waitingmessage() const { return dialog("waitingmessage"); }

    Poll& m_poll;
    Pad feedbackchoice = Pad::abcd;
    QString feedbacktotal;
    bool m_isOddRound = false;
};
