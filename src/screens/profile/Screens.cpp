/*
 * Registers the six screens about a single student and ties three of them together through one
 * ProfileState. The record, the graph and the tutor's record hold the same object, so what one
 * leaves there the next can use without a request. The other three are made without it.
 */
#include "screens/profile/Screens.h"

#include "app/AppController.h"
#include "screens/profile/GradeGraph.h"
#include "screens/profile/Rewards.h"
#include "screens/profile/StudentRecord.h"
#include "screens/profile/TargetList.h"
#include "screens/profile/TriumphList.h"
#include "screens/profile/TutorRecord.h"

void addProfileScreens(AppController& app)
{
    // The screens and the callback below share ownership, so the object lives as long as any of
    // them.
    const auto profile = std::make_shared<ProfileState>();
    // Assigns through the pointer instead of replacing it, so that every holder sees the emptied
    // state and no student's data carries over to the next sign-in.
    app.onSignInScreen([profile] { *profile = {}; });

    app.add({.position = ScreenId::subjecthome,
             .recoveryCode = 11,
             .layout = "profile/StudentRecord.qml",
             .enter = {app.make<StudentRecord>(profile), &StudentRecord::entersubjecthome}});
    app.add({.position = ScreenId::targethome,
             .recoveryCode = 12,
             .layout = "profile/TargetList.qml",
             .enter = {app.make<TargetList>(), &TargetList::entertargethome}});
    // GradeGraph takes the profile as const: it draws the grades and leaves changes to the other
    // screens.
    app.add({.position = ScreenId::graphhome,
             .recoveryCode = 13,
             .layout = "profile/GradeGraph.qml",
             .enter = {app.make<GradeGraph>(profile), &GradeGraph::entergraphhome}});
    app.add({.position = ScreenId::tutorhome,
             .recoveryCode = 16,
             .layout = "profile/TutorRecord.qml",
             .enter = {app.make<TutorRecord>(profile), &TutorRecord::entertutorhome}});
    app.add({.position = ScreenId::triumphhome,
             .recoveryCode = 17,
             .layout = "profile/TriumphList.qml",
             .enter = {app.make<TriumphList>(), &TriumphList::entertriumphhome}});
    app.add({.position = ScreenId::rewards,
             .recoveryCode = 33,
             .layout = "profile/Rewards.qml",
             .enter = {app.make<Rewards>(), &Rewards::enterrewards}});
}
