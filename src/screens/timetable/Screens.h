#pragma once

class AppController;

/// The teacher's own timetable.
void addTimetableScreens(AppController& app);
