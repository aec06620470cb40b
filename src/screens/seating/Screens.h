#pragma once

class AppController;

/// The seating plan and the sanctions plan.
void addSeatingScreens(AppController& app);
