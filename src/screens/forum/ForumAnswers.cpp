/*
 * Shows one topic's question and answers and lets the teacher add an answer. Every load goes
 * through forumclassloadlist(), whose reply fills the rows, the question and the total. The
 * question's text on the list panel is then the source for both dialogs, so it has to be filled
 * before either is opened.
 */
#include "screens/forum/ForumAnswers.h"

#include "service/Escaping.h"

void ForumAnswers::enterforumanswers()
{
    panel("hideheader").fadeIn();
    m_list.listPanel().button("refreshed").arm({this, &ForumAnswers::refreshedbuttonpress});
    m_list.listPanel().button("addtolist").arm({this, &ForumAnswers::forumaddbuttonpress});
    forumadd().closeOn("submitdate", {this, &ForumAnswers::forumaddsubmitbuttonpress});

    m_list.enter({.load = {this, &ForumAnswers::forumclassloadlist},
                  .leave = {this, &ForumAnswers::leaveForTopics},
                  .view = {this, &ForumAnswers::gotohighlightedsubjectprofileforum}});
}

void ForumAnswers::forumclassloadlist()
{
    m_list.emptyRows();
    request("forumstudentname.php", topicForm().add("studentnumber", m_list.itemNumber(1)))
        .onList({this, &ForumAnswers::onLoginCompletestudentnameforum1});
}

void ForumAnswers::onLoginCompletestudentnameforum1(const ListReply& page)
{
    // The rows, the total, the question.
    m_list.fillRows(page);
    question().setValue(page.unescaped(AnswerList::firstExtra + 1));
    m_list.showPage(page.integer(AnswerList::firstExtra));
}

void ForumAnswers::refreshedbuttonpress() const
{
    showbusyoverlay();
    // The list does the reload itself, through the load step given to it on entry.
    m_list.slideOutAndReload();
}

void ForumAnswers::leaveForTopics() const
{
    m_list.listPanel().fadeOut();
    panel("hideheader").fadeOut();
    // The move waits for the overlay, so the change of screen happens behind it.
    showbusyoverlay().then(movingTo(ScreenId::forumtopics));
}

void ForumAnswers::gotohighlightedsubjectprofileforum() const
{
    const Dialog forumviewer = dialog("forumviewer");
    forumviewer.text("importantanswer").setValue(state().studenthighlighteda);
    forumviewer.text("ownercomment").setValue(state().studenthighlightedb);
    forumviewer.text("importantquestion").setValue(question().value());
    m_list.openViewer(forumviewer, "submitdate");
}

void ForumAnswers::forumaddbuttonpress() const
{
    forumadd().text("importantquestion").setValue(question().value());
    // Clears what was typed for an earlier answer, which would otherwise still stand in the field.
    forumadd().field("importantanswer").clear();
    overlay().showDimmer();
    forumadd().open();
}

// Both ways out end in forumclassloadlist(). An empty answer is not sent and the list is just
// loaded again; a real one is escaped and posted, and the load waits for the post to be done so
// that the new answer can be in it.
void ForumAnswers::forumaddsubmitbuttonpress()
{
    overlay().showSpinner();
    m_list.listPanel().slideOut(Side::left);

    const QString answer = forumadd().field("importantanswer").value();
    if (answer.isEmpty())
        return forumclassloadlist();

    request("forumnew2.php", topicForm().add("answer", escapetext(answer)))
        .onDone({this, &ForumAnswers::forumclassloadlist});
}
