#pragma once

/// Readies the process for the app: the web engine's settings, and the allocator's. Call first in main(),
/// before the QGuiApplication is made.
void prepareProcess();
