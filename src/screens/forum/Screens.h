#pragma once

class AppController;

/// The class forum: its topics, and the answers to one.
void addForumScreens(AppController& app);
