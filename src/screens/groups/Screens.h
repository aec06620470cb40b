#pragma once

class AppController;

/// The group list and the group menu.
void addGroupScreens(AppController& app);
