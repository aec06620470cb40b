#pragma once

#include <QUrl>

/// Begins loading the kit and gives the address of its window. The system's font configuration is read
/// meanwhile on a thread of its own: it takes a while, and the window's layouts can load beside it.
QUrl loadKit();

/// Ends loading the kit: waits for the font configuration, then adds the embedded fonts, the first as every
/// text's default, and opens the faces of the first screen. Must come before the first text is laid out.
void finishLoadingKit();
