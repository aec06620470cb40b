#pragma once

class AppController;

/// Revision cards and mind maps.
void addRevisionScreens(AppController& app);
