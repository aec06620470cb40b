/*
 * Lists a quiz's questions and uses one dialog both to add and to change them. A loaded page is
 * kept as plain text in m_questions, from which the editor is filled without another request.
 * Whether questioninitiate holds an id tells a change from a new question, from the opening of the
 * editor to the save. The quiz itself comes from the shared focus, which the quiz list fills
 * before it moves here.
 */
#include "screens/quizzes/QuestionList.h"

namespace {

/// The editor's fields, which are sent under their own names.
constexpr std::array editorFields{"question", "answera", "answerb", "answerc", "answerd"};

} // namespace

QuestionList::QuestionList(AppController& app, QuizFocus& focus)
    : Presenter(app), m_focus(focus), m_list(app, "quizquestions", "quizquestionsback", &focus.quizbackvalue)
{
}

void QuestionList::enterquizquestions()
{
    text("quizname").setValue(m_focus.quizTitle);
    m_list.listPanel().button("addtolistb").arm({this, &QuestionList::newquizquestionsbuttonpressb});
    m_list.armRows("gotolink", {this, &QuestionList::quizquestionsdelbuttonpress});
    m_list.armRows("deletedate", {this, &QuestionList::quizqudeletedelbuttonpress});

    quizquestionnew().closeOn("savesubject", {this, &QuestionList::savequizbuttonpressb});
    quizquestionnew().closeOn("closebutton", [this] { hidebusyoverlay(); });

    m_list.enter(
        {.load = {this, &QuestionList::loadquizquestionsb}, .leave = {this, &QuestionList::leaveForQuizzes}});
}

void QuestionList::loadquizquestionsb()
{
    request("quizquestionsget2.php",
            state().groupAndCentreForm().add(
                {{"websitenumber1", m_focus.quizinitiate}, {"screennumber", m_list.page()}}))
        .onList({this, &QuestionList::onLoginCompletequizquestions});
}

void QuestionList::onLoginCompletequizquestions(const ListReply& page)
{
    // Has to come first, because the question texts are read back below from the titles it shows.
    m_list.showFreeTextPage(page);

    // The answers follow row by row, four to a row, so row 2 starts at detailsPosition + 4.
    int position = AssessmentList::detailsPosition;
    for (int row = 1; row <= AssessmentList::rows; ++row) {
        Texts& texts = m_questions.at(row - 1);
        texts.front() = m_list.title(row).value();
        for (int answer = 1; answer <= answerCount; ++answer)
            texts.at(answer) = page.unescaped(position++);
    }
}

void QuestionList::leaveForQuizzes()
{
    // Set before the move, so that the quiz list finds it on entry.
    m_focus.quizbackvalue.set();
    moveTo(ScreenId::quizzes);
}

void QuestionList::newquizquestionsbuttonpressb()
{
    // Without this, a question edited earlier would be overwritten by the new one.
    questioninitiate.reset();
    openEditor("New question", {});
}

void QuestionList::quizquestionsdelbuttonpress(int row)
{
    questioninitiate = m_list.id(row);
    openEditor("Edit question", m_questions.at(row - 1));
}

void QuestionList::openEditor(const QString& title, const Texts& texts)
{
    const Dialog editor = quizquestionnew();
    editor.set("title", title);
    // Fields and texts are matched by index: 0 is the question, 1 to 4 the answers. A new question
    // passes empty texts, which clears what the last one left.
    for (std::size_t index = 0; index < editorFields.size(); ++index)
        editor.field(editorFields.at(index)).setValue(texts.at(index));
    showbusyoverlay();
    editor.open();
}

void QuestionList::savequizbuttonpressb()
{
    Form form = state().groupAndCentreForm().add("testnumber", m_focus.quizinitiate);
    // The id goes along only for a change; the same test picks the script below.
    if (questioninitiate)
        form.add("questionnumber", *questioninitiate);
    for (const char* name : editorFields)
        form.add(name, escapeInPlace(quizquestionnew().field(name)));
    m_list.save(questioninitiate ? "quizquestionsedit2.php" : "quizquestionssave2.php", form);
}

void QuestionList::quizqudeletedelbuttonpress(int row)
{
    // The id is bound when the question is asked, so the answer applies to that entry and not to a
    // row number.
    m_list.askToDelete("quizqudeletedeletemessage", row,
                       {this, &QuestionList::quizqudeleteyesbuttonpress, m_list.idNumber(row)});
}

void QuestionList::quizqudeleteyesbuttonpress(int questionId)
{
    m_list.remove("quizqudeletedelete.php", {"quizqudelete", questionId});
    m_list.fadeOutArrowIfFullyShown();
}
