#pragma once

class AppController;

/// The sign-in screen, with the new account and the forgotten password.
void addSignInScreens(AppController& app);
