/*
 * Declares the presenter for one topic's answers. It holds the topics presenter by reference and
 * asks it for the opened topic whenever it builds a form, so the topics presenter has to outlive
 * it.
 */
#pragma once

#include "app/AnswerList.h"
#include "screens/forum/ForumTopics.h"

/// The question of the opened topic and its answers, to which the teacher can add.
class ForumAnswers : public Presenter {
public:
    ForumAnswers(AppController& app, const ForumTopics& topics)
        : Presenter(app), m_topics(topics), m_list(app, Side::left)
    {
    }

    void enterforumanswers();

private:
    void forumclassloadlist();
    void onLoginCompletestudentnameforum1(const ListReply& page);
    void refreshedbuttonpress() const;
    void leaveForTopics() const;
    void gotohighlightedsubjectprofileforum() const;

    void forumaddbuttonpress() const;
    void forumaddsubmitbuttonpress();

    // Built afresh at each call, so that a request names the topic opened last.
    Form topicForm() const { return {{"userid", state().iduser}, {"choice", m_topics.openedTopic()}}; }
    Text question() const { return m_list.listPanel().text("question"); }
    Dialog forumadd() const { return dialog("forumadd"); }

    const ForumTopics& m_topics;
    AnswerList m_list;
};
