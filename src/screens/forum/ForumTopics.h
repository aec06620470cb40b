#pragma once

#include "app/PagedList.h"

#include <array>

/// The forum topics of the subject in focus: opening, posting and deleting them.
class ForumTopics : public Presenter {
public:
    explicit ForumTopics(AppController& app)
        : Presenter(app),
          m_list(app, rows, {.panel = "forumcard", .rows = "importantdate", .back = "dateback"})
    {
    }

    void enterforumtopics();

    /// The id of the topic that was opened last, as the service sent it.
    const QString& openedTopic() const { return forumnumber; }

private:
    static constexpr int rows = 8;

    void loadforum();
    void onLoginCompleteforum(const ListReply& page);
    void openforumbuttonpress(int row);

    void forumaddtolistbuttonpress();
    void forumdonebuttonpress();
    void forumdelbuttonpress(int row);
    void forumdelete(int row);

    Form subjectForm() const;
    Dialog forumview() const { return dialog("forumview"); }

    PagedList m_list;
    /// The topic ids of the page in view.
    std::array<QString, rows> forum;
    QString forumnumber;
};
