#pragma once

/// Whose cards or mind maps are meant, numbered as the service numbers them.
enum class Scope { own = 1, wholeClass = 2, global = 3 };
