/*
 * Lists the forum topics of the subject in focus a page at a time, and opens, posts and deletes
 * them. A reply fills the rows and keeps the topic ids by row, since a press only tells its row
 * number. Opening a topic stores its id for the answers screen; posting ends in loadforum(), which
 * shows the list anew.
 */
#include "screens/forum/ForumTopics.h"

#include "service/Escaping.h"

void ForumTopics::enterforumtopics()
{
    m_list.listPanel().button("addtolist").arm({this, &ForumTopics::forumaddtolistbuttonpress});
    m_list.armRows("openforum", {this, &ForumTopics::openforumbuttonpress});
    m_list.armRows("deletedate", {this, &ForumTopics::forumdelbuttonpress});

    // Titles are limited to capital letters and spaces.
    forumview().field("importantsubject").restrict("A-Z ");
    forumview().closeOn("submitdate", {this, &ForumTopics::forumdonebuttonpress});

    m_list.enter({.load = {this, &ForumTopics::loadforum}, .leave = returningToHub()});
}

void ForumTopics::loadforum()
{
    m_list.listPanel().park();
    request("forumget2.php", subjectForm().add(m_list.itemNumbers("datenumber")))
        .onList({this, &ForumTopics::onLoginCompleteforum});
}

void ForumTopics::onLoginCompleteforum(const ListReply& page)
{
    // Title and creator row by row, the total, the ids.
    for (int row = 1; row <= rows; ++row) {
        // With 8 rows, row 1 takes values 0 and 1 and the id at 17, and row 8 takes 14 and 15 and
        // the id at 24. Value 16 between them is the total.
        m_list.row(row).text("importantsubject").setValue(page.at(2 * row - 2));
        m_list.row(row).text("importantcreator").setValue("Created by: " + page.at(2 * row - 1));
        forum.at(row - 1) = page.at(2 * rows + row);
    }
    // Without a total, this page counts as full and as the last.
    m_list.showPage(page.integer(2 * rows).value_or(m_list.itemNumber(rows)));
}

void ForumTopics::openforumbuttonpress(int row)
{
    // Has to be set before the move, because the answers screen reads it through openedTopic() for
    // its first request.
    forumnumber = forum.at(row - 1);
    m_list.listPanel().slideOut(Side::left);
    showbusyoverlay().then(movingTo(ScreenId::forumanswers));
}

void ForumTopics::forumaddtolistbuttonpress()
{
    m_list.listPanel().slideOut(Side::left);
    for (const char* name : {"importantsubject", "importantquestion"})
        forumview().field(name).clear();
    // The dialog opens once the overlay is up, so that it comes in above it.
    showbusyoverlay().then([this] { forumview().open(); });
}

void ForumTopics::forumdonebuttonpress()
{
    const Form topic{{"question", escapetext(forumview().field("importantquestion").value())},
                     {"titletext", forumview().field("importantsubject").value()}};
    // A topic with an empty value is not posted; the list is simply loaded again.
    if (topic.hasEmptyValue())
        return loadforum();

    request("forumnew.php", state().groupForm().add(topic)).onDone({this, &ForumTopics::loadforum});
}

void ForumTopics::forumdelbuttonpress(int row)
{
    // The row is bound to the step, so that the confirmed delete is for the row that was asked
    // about.
    m_list.askToDelete("forumdeletemessage", row, {this, &ForumTopics::forumdelete, row});
}

void ForumTopics::forumdelete(int row)
{
    m_list.sendDelete("forumdelete2.php", subjectForm().add("datenumber", m_list.itemNumber(row)));
}

Form ForumTopics::subjectForm() const
{
    return {
        {"userid", state().iduser}, {"subject", state().subjectfocus}, {"centrevalue", state().centrevalue}};
}
