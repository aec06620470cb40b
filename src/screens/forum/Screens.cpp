/*
 * Registers the topics screen and the answers screen. The topics presenter is made first and
 * passed by reference to the answers presenter, which asks it which topic was opened.
 */
#include "screens/forum/Screens.h"

#include "app/AppController.h"
#include "screens/forum/ForumAnswers.h"

void addForumScreens(AppController& app)
{
    auto* topics = app.make<ForumTopics>();
    app.add({.position = ScreenId::forumtopics,
             .recoveryCode = 51,
             .layout = "forum/ForumTopics.qml",
             .enter = {topics, &ForumTopics::enterforumtopics}});
    app.add({.position = ScreenId::forumanswers,
             .recoveryCode = 52,
             .layout = "forum/ForumAnswers.qml",
             .enter = {app.make<ForumAnswers>(*topics), &ForumAnswers::enterforumanswers}});
}
