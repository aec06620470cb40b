#pragma once

class AppController;

/// The class register.
void addRegisterScreens(AppController& app);
