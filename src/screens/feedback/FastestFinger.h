#pragma once

#include "screens/feedback/Poll.h"

/// The contest in which the first student to buzz wins.
class FastestFinger : public Presenter {
public:
    FastestFinger(AppController& app, Poll& poll) : Presenter(app), m_poll(poll) {}

    /// `closed` runs each time the panel has slid away.
    void enter(const Step& closed);
    void open();

private:
    void awaitWinner();
    Request rocknroll();
    void onLoginCompletefastlogin(const QString& success);
    void onFinishloaderfastloginerror();
    void fingerresetbuttonpress();
    void fingercancelbuttonpress(const Step& closed);
    void showWinner(const std::optional<QString>& winner) const;

    Dialog fastestfinger() const { return dialog("fastestfinger"); }

    Poll& m_poll;
    Loader loaderfastreset;
};
