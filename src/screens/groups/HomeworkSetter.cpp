/*
 * Lets the teacher view and replace the homework of the group in focus. A press on the menu
 * fetches the current task, the reply fills the dialog, and only then is the menu covered and the
 * dialog opened. Submitting sends the task with its due date, and the overlay stays until the
 * service has answered.
 */
#include "screens/groups/HomeworkSetter.h"

#include "app/Stepper.h"
#include "service/Escaping.h"

void HomeworkSetter::enter()
{
    homeworkview().text("homeworksubject").setValue(state().classfocus);
    homeworkview().field("homeworktask").restrict("a-z A-Z");
    dayStepper.arm(homeworkview(), "day", "homeworkday");
    monthStepper.arm(homeworkview(), "month", "homeworkmonth");
    homeworkview().closeOn("submithomework", {this, &HomeworkSetter::homeworkdonebuttonpress});
}

void HomeworkSetter::homeworksetterbuttonpress()
{
    loaderhomeworkname.await(request("homeworknamec.php", state().groupForm())
                                 .onList({this, &HomeworkSetter::onLoginCompletehomeworkname}));
}

void HomeworkSetter::onLoginCompletehomeworkname(const ListReply& homework)
{
    const QString day = homework.at(0);
    // Without a day the month counts as missing too, so both steppers start from an empty value
    // instead of half a date.
    const QString month = day.isEmpty() ? "" : homework.at(1);
    homeworkview().text("homeworkday").setValue(dayStepper.kept(day));
    homeworkview().text("homeworkmonth").setValue(monthStepper.kept(month));
    homeworkview().field("homeworktask").setValue(homework.unescaped(2));

    showbusyoverlay();
    homeworkview().open();
}

void HomeworkSetter::homeworkdonebuttonpress()
{
    // An empty task sends nothing, so homework already set stays as it was.
    const QString task = homeworkview().field("homeworktask").value();
    if (task.isEmpty()) {
        hidebusyoverlay();
        return;
    }

    const Form form =
        state().groupCentreAndYearForm().add({{"task", escapetext(task)},
                                              {"dueday", homeworkview().text("homeworkday").value()},
                                              {"duemonth", homeworkview().text("homeworkmonth").value()}});
    request("homeworksetter2.php", form).onDone([this] { hidebusyoverlay(); });
}
