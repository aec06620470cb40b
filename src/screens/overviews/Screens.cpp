/*
 * Registers four grid screens with the app, each as a position, a recovery code, a layout and the
 * method that runs on entry, bound to an object from app.make().
 */
#include "screens/overviews/Screens.h"

#include "app/AppController.h"
#include "screens/overviews/ClassOverview.h"
#include "screens/overviews/HomeworkOverview.h"
#include "screens/overviews/StudentOverview.h"
#include "screens/overviews/TutorGroupOverview.h"

// These screens are made from the app alone and are handed no common state, unlike some of those
// in addProfileScreens(). The designated initialisers must keep the order in which the struct
// declares its members.
void addOverviewScreens(AppController& app)
{
    app.add({.position = ScreenId::studentoverview,
             .recoveryCode = 23,
             .layout = "overviews/StudentOverview.qml",
             .enter = {app.make<StudentOverview>(), &StudentOverview::enterstudentoverview}});
    app.add({.position = ScreenId::classoverview,
             .recoveryCode = 24,
             .layout = "overviews/ClassOverview.qml",
             .enter = {app.make<ClassOverview>(), &ClassOverview::enterclassoverview}});
    app.add({.position = ScreenId::homeworkoverview,
             .recoveryCode = 29,
             .layout = "overviews/HomeworkOverview.qml",
             .enter = {app.make<HomeworkOverview>(), &HomeworkOverview::enterhomeworkoverview}});
    app.add({.position = ScreenId::tutorgroupoverview,
             .recoveryCode = 32,
             .layout = "overviews/TutorGroupOverview.qml",
             .enter = {app.make<TutorGroupOverview>(), &TutorGroupOverview::entertutorgroupoverview}});
}
