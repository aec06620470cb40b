#pragma once

#include <QString>

// Whether a text holds an offensive word, in capitals, anywhere in it.

bool isBlockedUserId(const QString& userId);
bool isBlockedTitle(const QString& title);
