/*
 * Makes the three presenters and registers each with its screen. Their constructors run here and
 * not on entry, so the sign-in hook that UsefulWebsites sets in its constructor is not added again
 * at each visit. Whatever a visit must renew belongs in the enter methods.
 */
#include "screens/noticeboards/Screens.h"

#include "app/AppController.h"
#include "screens/noticeboards/HouseFeed.h"
#include "screens/noticeboards/ImportantDates.h"
#include "screens/noticeboards/UsefulWebsites.h"

void addNoticeboardScreens(AppController& app)
{
    app.add({.position = ScreenId::importantdates,
             .recoveryCode = 26,
             .layout = "noticeboards/ImportantDates.qml",
             .enter = {app.make<ImportantDates>(), &ImportantDates::enterimportantdates}});
    app.add({.position = ScreenId::usefulwebsites,
             .recoveryCode = 28,
             .layout = "noticeboards/UsefulWebsites.qml",
             .enter = {app.make<UsefulWebsites>(), &UsefulWebsites::enterusefulwebsites}});
    app.add({.position = ScreenId::housefeed,
             .recoveryCode = 59,
             .layout = "noticeboards/HouseFeed.qml",
             .enter = {app.make<HouseFeed>(), &HouseFeed::enterhousefeed}});
}
