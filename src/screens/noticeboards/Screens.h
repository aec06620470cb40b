#pragma once

class AppController;

/// The important dates, the useful websites and the house feed.
void addNoticeboardScreens(AppController& app);
