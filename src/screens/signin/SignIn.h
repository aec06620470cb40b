#pragma once

#include "app/Presenter.h"
#include "store/SignInStore.h"

/// The first screen: the sign-in form, and beside it the new-account and forgotten-password panels.
class SignIn : public Presenter {
public:
    explicit SignIn(AppController& app);

    void enterloginhome();

private:
    void loginbuttonpress();
    void onLoginComplete(const QString& success);
    void rollforward();

    void needtocreatenewpress();
    void createnewaccountpress();
    void onLoginCompletenew(const QString& success);
    void rollforward2();
    void loginbackbuttonpress();

    void forgottenpasswordpress();
    void resendbuttonpress();
    void onLoginCompletenewforgot(const QString& success);
    void forgottenbackbuttonpress();

    void onFinishloaderloginerror();
    void showEmailNotice(double restingX);
    void leaveFormFor(const Panel& sidePanel, double restingX);
    void returnToFormFrom(const Panel& sidePanel, double waitingX);

    Panel loginmovie() const { return panel("loginmovie"); }
    Panel createnewmovie() const { return panel("createnewmovie"); }
    Panel passwordremindmovie() const { return panel("passwordremindmovie"); }

    SignInStore m_store;
};
