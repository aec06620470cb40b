/*
 * Lists quizzes and passes a chosen one on in two ways: to m_run, which shows it over this list,
 * or through m_focus to the question screen. The focus belongs to this object, and its back flag
 * is shared with the list here and with the question list. Saving and deleting go through m_list,
 * which also supplies the ids of the rows.
 */
#include "screens/quizzes/QuizList.h"

QuizList::QuizList(AppController& app)
    : Presenter(app), m_list(app, "quizzes", "quizzesback", &m_focus.quizbackvalue), m_run(app)
{
}

void QuizList::enterquizzes()
{
    m_list.listPanel().button("addtolist").arm({this, &QuizList::newquizbuttonpress});
    m_list.armRows("gotolink", [this](int row) { m_run.quizload(m_list.id(row)); });
    m_list.armRows("editsubject", {this, &QuizList::loadquiz});
    m_list.armRows("deletedate", {this, &QuizList::quizdeletedelbuttonpress});

    quiznew().field("quiztitle").restrict("0-9A-Z ");
    quiznew().closeOn("savesubject", {this, &QuizList::savequizbuttonpress});
    quiznew().closeOn("closebutton", [this] { hidebusyoverlay(); });

    m_run.enter();
    m_list.enter({.load = {this, &QuizList::loadquizzes}, .leave = returningToHub()});
}

void QuizList::loadquizzes()
{
    request("quizzesget3.php", state().groupCentreAndYearForm().add(m_list.itemNumbers("websitenumber")))
        .onList({&m_list, &AssessmentList::showOwnedPage});
}

void QuizList::loadquiz(int row)
{
    // Id and title are taken before the panel slides out, as the question screen reads both on
    // entry.
    m_focus.quizinitiate = m_list.id(row);
    m_focus.quizTitle = m_list.title(row).value();
    showbusyoverlay();
    m_list.listPanel().slideOut(Side::left).then(movingTo(ScreenId::quizquestions));
}

void QuizList::newquizbuttonpress()
{
    // The dialog is used again for each new quiz, so the last title has to go.
    quiznew().field("quiztitle").clear();
    showbusyoverlay();
    quiznew().open();
}

void QuizList::savequizbuttonpress()
{
    m_list.save("quizzessave3.php",
                state().groupCentreAndYearForm().add("testname", quiznew().field("quiztitle").value()));
}

void QuizList::quizdeletedelbuttonpress(int row)
{
    // Binds the quiz's id now, so that a yes does not depend on the row.
    m_list.askToDelete("quizdeletedeletemessage", row,
                       {this, &QuizList::quizdeleteyesbuttonpress, m_list.idNumber(row)});
}

void QuizList::quizdeleteyesbuttonpress(int quizId)
{
    m_list.remove("quizdeletedelete2.php", {"quizdelete", quizId});
    m_list.fadeOutArrowIfFullyShown();
}
