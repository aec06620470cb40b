#pragma once

class AppController;

/// One student's screens: the record, targets and graph, and a tutee's record, triumphs and rewards.
void addProfileScreens(AppController& app);
