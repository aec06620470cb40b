/*
 * Registers the list and the grid as screens. The grid works on the GapChoice inside the list, so
 * the list is made first and must outlive the grid.
 */
#include "screens/gapanalysis/Screens.h"

#include "app/AppController.h"
#include "screens/gapanalysis/GapGrid.h"
#include "screens/gapanalysis/GapList.h"

void addGapAnalysisScreens(AppController& app)
{
    auto* list = app.make<GapList>();
    app.add({.position = ScreenId::gapanalysislist,
             .recoveryCode = 55,
             .layout = "gapanalysis/GapList.qml",
             .enter = {list, &GapList::entergapanalysislist}});
    app.add({.position = ScreenId::gapanalysisoverview,
             .recoveryCode = 56,
             .layout = "gapanalysis/GapGrid.qml",
             .enter = {app.make<GapGrid>(list->choice()), &GapGrid::entergapanalysisoverview}});
    // The flag lives on between visits to the list, so the sign-in screen clears it.
    app.onSignInScreen([list] { list->choice().gaptransvalue.reset(); });
}
