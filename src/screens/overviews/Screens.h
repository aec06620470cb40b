#pragma once

class AppController;

/// The grids of a student's subjects, a class's grades, its homework, and the tutor group.
void addOverviewScreens(AppController& app);
