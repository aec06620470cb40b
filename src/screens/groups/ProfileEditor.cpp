#include "screens/groups/ProfileEditor.h"

void ProfileEditor::enter()
{
    button("edityourprofile").arm({this, &ProfileEditor::edityourprofilebuttonpress});
}

void ProfileEditor::edityourprofilebuttonpress()
{
    // Built before the list moves, so that no frame of its slide waits for it.
    if (buildOnce("hasProfile")) {
        editprofile().field("centreid").restrict("0-9A-Z");
        editprofile().field("userid").restrict("A-Z");
        editprofile().field("updatepassword").restrict("0-9A-Z");
        editprofile().button("saveprofile").arm({this, &ProfileEditor::saveprofilebuttonpress});
    }
    m_list.makeWay().then({this, &ProfileEditor::loadProfile});
    button("edityourprofile").slide(-1, -801);
}

void ProfileEditor::loadProfile()
{
    editprofile().field("yeargroup").setValue(state().yeargroup);
    request("checkprofile1b.php", {{"userid", state().iduser}})
        .onList({this, &ProfileEditor::onLoginCompleteprofile1});
}

void ProfileEditor::onLoginCompleteprofile1(const ListReply& profile)
{
    editprofile().field("centreid").setValue(profile.at(0));
    editprofile().field("userid").setValue(profile.at(1));
    editprofile().field("updatepassword").setValue(profile.at(2));
    editprofile().open();
}

void ProfileEditor::saveprofilebuttonpress()
{
    const Form account = Form{{"updatecentreid", editprofile().field("centreid").value()}}.add(
        typedIn("editprofile", {"userid", "updatepassword"}));
    // With any of the three empty the teacher could never sign in again.
    if (account.hasEmptyValue())
        return;

    state().yeargroup = editprofile().field("yeargroup").value();
    showbusyoverlay();
    editprofile().close();
    // Requests go on naming the centre signed in to: a new one counts from the next sign-in.
    request("checkprofile4.php",
            Form{{"idvalue", state().iduser}}.add(account).add("updateyear", state().yeargroup))
        .onDone({&m_list, &GroupSlots::subjectlistload});
}
