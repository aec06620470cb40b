#pragma once

class AppController;

/// The list of gap analyses with their editor, and the class's grid of marks with its reports.
void addGapAnalysisScreens(AppController& app);
