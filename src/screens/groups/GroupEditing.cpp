/*
 * Runs the forms that add a group, change a subject or tutor group, and confirm a delete. Adding
 * moves the whole list out of the way first, whereas editing and deleting open over a dimmed list.
 * Each path that sends a change ends by having GroupSlots load again, and it is the arrival of the
 * new names there that hides the busy overlay. The dialogs must be built before use, so the
 * openers call buildDialogs first.
 */
#include "screens/groups/GroupEditing.h"

namespace {

void showGroup(const Dialog& form, const Group& group)
{
    form.field("subjectadd").setValue(group.subject);
    form.field("classadd").setValue(group.className);
    form.field("yearadd").setValue(group.year);
}

Group typedGroup(const Dialog& form)
{
    return {.subject = form.field("subjectadd").value(),
            .className = form.field("classadd").value(),
            .year = form.field("yearadd").value()};
}

// Only the subject's characters differ from form to form; class and year take the same set in all
// three.
void restrictFields(const Dialog& form, const CharacterSet& subjectCharacters)
{
    form.field("subjectadd").restrict(subjectCharacters);
    form.field("classadd").restrict("0-9A-Z");
    form.field("yearadd").restrict("0-9A-Z");
}

} // namespace

void GroupEditing::enter()
{
    button("addtolist.addsubject").arm({this, &GroupEditing::addsubjectbuttonpress});
    button("tutor1.edittutor").arm({this, &GroupEditing::tutor1editbuttonpress});
    for (int slot = 1; slot <= GroupSlots::count; ++slot) {
        const Panel row = panel(numbered("subject", slot));
        row.button("editsubject").arm({this, &GroupEditing::subjecteditbuttonpress, slot});
        row.button("deletesubject").arm({this, &GroupEditing::subjectdeletebuttonpress, slot});
    }
}

void GroupEditing::buildDialogs()
{
    // Every opener calls this, and the guard keeps the fields and buttons from being set up again.
    if (!buildOnce("hasGroupDialogs"))
        return;
    restrictFields(dialog("addnewsubject"), "0-9A-Z");
    restrictFields(dialog("editsubject"), "A-Z");
    restrictFields(dialog("edittutor"), "A-Z");
    button("addnewsubject.subjectsubmit").arm({this, &GroupEditing::subjectsubmitbuttonpress});
    button("editsubject.savesubject").arm({this, &GroupEditing::saveSubjectGroup});
    button("edittutor.savesubject").arm({this, &GroupEditing::saveTutorGroup});
}

void GroupEditing::addsubjectbuttonpress()
{
    buildDialogs();
    // The form opens only after the list has made way, and showing an empty group wipes what was
    // typed the last time.
    m_list.makeWay().then([addnewsubject = dialog("addnewsubject")] {
        showGroup(addnewsubject, {});
        addnewsubject.open();
    });
}

void GroupEditing::subjectsubmitbuttonpress()
{
    const Dialog addnewsubject = dialog("addnewsubject");
    addnewsubject.lock();
    showbusyoverlay();

    const Group group = typedGroup(addnewsubject);
    const Form form{{"addsubject", group.subject}, {"addclass", group.className}, {"addyear", group.year}};
    // A blank subject, class or year sends nothing and just closes the form. The user id is added
    // after this test, so only the three typed values are checked.
    if (form.hasEmptyValue())
        closeAddDialog();
    else
        request("addclass2.php", Form{{"userid", state().iduser}}.add(form))
            .onDone({this, &GroupEditing::closeAddDialog});
}

void GroupEditing::closeAddDialog()
{
    // makeWay also slid the header out and locked the panels, so this takes subjectlistload, which
    // restores the header too; reload would bring back only the list.
    dialog("addnewsubject").close().then({&m_list, &GroupSlots::subjectlistload});
}

void GroupEditing::subjecteditbuttonpress(int slot)
{
    // A slot without a group has an empty subject, and pressing it does nothing.
    if (const Group& group = m_list.group(slot); !group.subject.isEmpty())
        editingsubject(group);
}

// GroupList also comes here when a group without a usable year is pressed, so that the teacher can
// set one.
void GroupEditing::editingsubject(const Group& group)
{
    buildDialogs();
    showGroup(dialog("editsubject"), group);
    overlay().showDimmer();
    dialog("editsubject").open();
}

void GroupEditing::tutor1editbuttonpress()
{
    showbusyoverlay();
    request("edittutor2.php", {{"userid", state().iduser}})
        .onList({this, &GroupEditing::onLoginCompleteedit});
}

void GroupEditing::onLoginCompleteedit(const ListReply& tutorGroup)
{
    // A year of 0 is shown as an empty field, not as "0".
    const QString year = tutorGroup.integer(1) == 0 ? "" : tutorGroup.at(1);
    buildDialogs();
    showGroup(dialog("edittutor"), {.subject = "TUTOR", .className = tutorGroup.at(0), .year = year});
    overlay().showDimmer();
    dialog("edittutor").open();
}

void GroupEditing::saveSubjectGroup()
{
    const Dialog editor = dialog("editsubject");
    const Group group = typedGroup(editor);
    // The script's names are shifted against the group's: for subject MATHS and class 7A,
    // classname carries MATHS and classname2 carries 7A. The tutor script below takes the class
    // name as classname and is sent no subject.
    savesubjectbuttonpress(
        editor, "editclasssavec.php",
        {{"classname", group.subject}, {"classname2", group.className}, {"yeargroup", group.year}});
}

void GroupEditing::saveTutorGroup()
{
    const Dialog editor = dialog("edittutor");
    const Group group = typedGroup(editor);
    savesubjectbuttonpress(editor, "edittutorsave2.php",
                           {{"classname", group.className}, {"yeargroup", group.year}});
}

void GroupEditing::savesubjectbuttonpress(const Dialog& editor, const QString& script, const Form& details)
{
    // The lock prevents a second save while the first is on its way. The dimmer is already up from
    // when the editor opened, so only the spinner is added.
    editor.lock();
    overlay().showSpinner();
    // editor is captured by copy because it refers to a local of the caller, which is gone once a
    // later reply arrives.
    request(script, Form{{"userid", state().iduser}}.add(details)).onDone([this, editor] {
        editor.close();
        m_list.reload();
    });
}

void GroupEditing::subjectdeletebuttonpress(int slot)
{
    const Group& group = m_list.group(slot);
    if (group.subject.isEmpty())
        return;

    buildDialogs();
    const Dialog deletemessage = dialog("deletemessage");
    deletemessage.text("deletetitle").setValue("DELETING A GROUP");
    deletemessage.text("deleteprompt")
        .setValue("Are you sure you want to delete this group and all accompanying data?");
    deletemessage.text("deletesubject").setValue(group.className);
    state().subjectfocus = group.subject;

    overlay().showDimmer();
    // Answering no only has to lift the dimmer, since nothing has been sent yet.
    deletemessage.ask({this, &GroupEditing::yesdeletebuttonpress, group},
                      {&overlay(), &BusyOverlay::hideDimmer});
}

void GroupEditing::yesdeletebuttonpress(const Group& group)
{
    // The dimmer is still up from the question. A delete can empty the page in view, so the list
    // afterwards returns to its first page instead of reloading in place.
    overlay().showSpinner();
    request("delclass.php",
            {{"userid", state().iduser}, {"subject", group.subject}, {"classname", group.className}})
        .onDone({&m_list, &GroupSlots::reloadFirstPage});
}
