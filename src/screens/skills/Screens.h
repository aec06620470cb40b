#pragma once

class AppController;

/// The skills tests.
void addSkillsScreens(AppController& app);
