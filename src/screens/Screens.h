#pragma once

class AppController;

/// Hands the app the screens of every feature.
void addAllScreens(AppController& app);
