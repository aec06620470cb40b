#include "screens/skills/Screens.h"

#include "app/AppController.h"
#include "screens/skills/SkillsTestList.h"

void addSkillsScreens(AppController& app)
{
    app.add({.position = ScreenId::skillstest,
             .recoveryCode = 31,
             .layout = "skills/SkillsTestList.qml",
             .enter = {app.make<SkillsTestList>(), &SkillsTestList::enterskillstest}});
}
