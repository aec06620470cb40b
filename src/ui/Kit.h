#pragma once

#include <QUrl>

/// Loads the kit's embedded fonts, and gives the address of its window.
QUrl loadKit();
