/*
 * Passes the one AppController to the add function of each feature in turn, so that the caller
 * needs to know none of them. The cadrel one, for instance, makes its presenter and adds two
 * screens to the app. A new feature needs its header included here and its call in the list.
 */
#include "screens/Screens.h"

#include "screens/cadrel/Screens.h"
#include "screens/feedback/Screens.h"
#include "screens/forum/Screens.h"
#include "screens/gapanalysis/Screens.h"
#include "screens/groups/Screens.h"
#include "screens/noticeboards/Screens.h"
#include "screens/overviews/Screens.h"
#include "screens/profile/Screens.h"
#include "screens/quizzes/Screens.h"
#include "screens/register/Screens.h"
#include "screens/revision/Screens.h"
#include "screens/seating/Screens.h"
#include "screens/signin/Screens.h"
#include "screens/skills/Screens.h"
#include "screens/timetable/Screens.h"

void addAllScreens(AppController& app)
{
    addSignInScreens(app);
    addGroupScreens(app);
    addRegisterScreens(app);
    addFeedbackScreens(app);
    addQuizScreens(app);
    addSkillsScreens(app);
    addTimetableScreens(app);
    addNoticeboardScreens(app);
    addProfileScreens(app);
    addSeatingScreens(app);
    addForumScreens(app);
    addOverviewScreens(app);
    addCadrelScreens(app);
    addGapAnalysisScreens(app);
    addRevisionScreens(app);
}
