#pragma once

class AppController;

/// The cadrel overviews of a subject group and of the tutor group.
void addCadrelScreens(AppController& app);
