#pragma once

class AppController;

/// The quiz list and the questions of one quiz.
void addQuizScreens(AppController& app);
