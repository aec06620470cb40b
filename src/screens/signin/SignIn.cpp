#include "screens/signin/SignIn.h"

#include "app/AppController.h"
#include "app/BlockedWords.h"

namespace {

/// Where the sign-in and forgotten-password panels rest.
constexpr double formX = -2;

int drawPassword()
{
    return QRandomGenerator::system()->bounded(1000, 10000);
}

void clearTexts(const Panel& panel, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        panel.text(name).clear();
}

} // namespace

SignIn::SignIn(AppController& app) : Presenter(app), m_store(app.device().privateStorage) {}

void SignIn::enterloginhome()
{
    overlay().hideAtOnce();
    state().resetFocus();

    for (const char* name : {"logincentreid", "loginuserid", "loginpassword"})
        loginmovie().field(name).restrict("0-9A-Z");
    loginmovie().button("loginbutton").arm({this, &SignIn::loginbuttonpress});
    loginmovie().button("needtocreatenew").arm({this, &SignIn::needtocreatenewpress});
    loginmovie().button("forgottenpassword").arm({this, &SignIn::forgottenpasswordpress});

    const auto remembered = m_store.openDatabase();
    if (remembered) {
        loginmovie().field("logincentreid").setValue(remembered->centre);
        loginmovie().field("loginuserid").setValue(remembered->user);
    }
    loginmovie().field(remembered ? "loginpassword" : "logincentreid").focus();
}

void SignIn::loginbuttonpress()
{
    const Form form = typedIn("loginmovie", {"logincentreid", "loginuserid", "loginpassword"});
    if (form.hasEmptyValue())
        return;

    text("loginmovie.phpmessage").clear();
    showbusyoverlay();
    request("login2.php", form)
        .onStatus({this, &SignIn::onLoginComplete})
        .onFailure({this, &SignIn::onFinishloaderloginerror});
}

void SignIn::onLoginComplete(const QString& success)
{
    if (success == "false" || success == "false2") {
        hidebusyoverlay();
        field("loginmovie.loginpassword").clear();
        text("loginmovie.phpmessage")
            .setValue(success == "false" ? "Login details not recognised." : "Account on blocked list.");
    } else if (!success.isEmpty()) {
        state().iduser = success;
        rollforward();
    }
}

void SignIn::rollforward()
{
    state().centrevalue = field("loginmovie.logincentreid").value();
    m_store.addnew({.centre = state().centrevalue, .user = field("loginmovie.loginuserid").value()});
    loginmovie().slide(formX, formX - displaySize).then(movingTo(ScreenId::subjectlist));
}

void SignIn::needtocreatenewpress()
{
    if (buildOnce("hasCreateAccount")) {
        for (const char* name : {"newcentreid", "newuserid"})
            createnewmovie().field(name).restrict("0-9A-Z");
        createnewmovie().button("createnewaccount").arm({this, &SignIn::createnewaccountpress});
        createnewmovie().button("loginbackbutton").arm({this, &SignIn::loginbackbuttonpress});
    }
    clearTexts(createnewmovie(), {"newcentreid", "newuserid", "newemail", "phpmessage"});
    leaveFormFor(createnewmovie(), 0);
}

void SignIn::createnewaccountpress()
{
    Form form = typedIn("createnewmovie", {"newcentreid", "newuserid", "newemail"});
    if (form.hasEmptyValue())
        return;

    const Field newuserid = field("createnewmovie.newuserid");
    if (isBlockedUserId(newuserid.value())) {
        newuserid.clear();
        text("createnewmovie.phpmessage").setValue("Inappropriate content not allowed.");
        return;
    }

    text("loginmovie.phpmessage").clear();
    field("loginmovie.logincentreid").setValue(field("createnewmovie.newcentreid").value());
    field("loginmovie.loginuserid").setValue(newuserid.value());
    showbusyoverlay();
    request("newaccount2.php", form.add("newpassword", drawPassword()))
        .onStatus({this, &SignIn::onLoginCompletenew})
        .onFailure({this, &SignIn::onFinishloaderloginerror});
}

void SignIn::onLoginCompletenew(const QString& success)
{
    if (success == "false" || success == "false2") {
        hidebusyoverlay();
        clearTexts(createnewmovie(), {"newcentreid", "newuserid", "newemail"});
        text("createnewmovie.phpmessage")
            .setValue(success == "false" ? "Email address is on the blocked list"
                                         : "Not on safe list - contact " + app().settings().contactAddress);
    } else if (!success.isEmpty()) {
        state().iduser = success;
        rollforward2();
    }
}

void SignIn::rollforward2()
{
    overlay().showDimmer();
    overlay().hideSpinner();
    showEmailNotice(0);
    returnToFormFrom(createnewmovie(), displaySize);
}

void SignIn::loginbackbuttonpress()
{
    returnToFormFrom(createnewmovie(), displaySize);
}

void SignIn::forgottenpasswordpress()
{
    if (buildOnce("hasPasswordReminder")) {
        passwordremindmovie().button("createnewaccount").arm({this, &SignIn::resendbuttonpress});
        passwordremindmovie().button("loginbackbutton").arm({this, &SignIn::forgottenbackbuttonpress});
    }
    clearTexts(passwordremindmovie(), {"newemail", "phpmessage"});
    leaveFormFor(passwordremindmovie(), formX);
}

void SignIn::resendbuttonpress()
{
    const Form form = typedIn("passwordremindmovie", {"newemail"});
    if (form.hasEmptyValue())
        return;

    overlay().showDimmer();
    text("passwordremindmovie.phpmessage").setValue("Checking details, please wait");
    request("resendemail.php", form)
        .onStatus({this, &SignIn::onLoginCompletenewforgot})
        .onFailure({this, &SignIn::onFinishloaderloginerror});
}

void SignIn::onLoginCompletenewforgot(const QString& success)
{
    if (success == "false") {
        overlay().hideDimmer();
        field("passwordremindmovie.newemail").clear();
        text("passwordremindmovie.phpmessage").setValue("Email address is not recognised");
    } else if (!success.isEmpty()) {
        showEmailNotice(formX);
        returnToFormFrom(passwordremindmovie(), displaySize);
    }
}

void SignIn::forgottenbackbuttonpress()
{
    returnToFormFrom(passwordremindmovie(), formX + displaySize);
}

void SignIn::onFinishloaderloginerror()
{
    showNetworkError([this] { hidebusyoverlay(); });
}

void SignIn::showEmailNotice(double restingX)
{
    const bool isFirst = buildOnce("hasEmailNotice");
    const Dialog findpassword = dialog("findpassword");
    if (isFirst)
        findpassword.closeOn("yesbutton", {&overlay(), &BusyOverlay::hideDimmer});
    findpassword.unlock();
    findpassword.slide(-displaySize, restingX);
}

void SignIn::leaveFormFor(const Panel& sidePanel, double restingX)
{
    loginmovie().lock();
    loginmovie().slide(formX, formX - displaySize);
    sidePanel.lock();
    sidePanel.slide(restingX + displaySize, restingX).then([sidePanel] { sidePanel.unlock(); });
}

void SignIn::returnToFormFrom(const Panel& sidePanel, double waitingX)
{
    sidePanel.lock();
    sidePanel.slide(sidePanel.x(), waitingX);
    loginmovie().slide(formX - displaySize, formX).then([this] { loginmovie().unlock(); });
}
