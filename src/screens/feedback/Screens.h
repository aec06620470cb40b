#pragma once

class AppController;

/// The feedback hub, the results register and the name spinner.
void addFeedbackScreens(AppController& app);
