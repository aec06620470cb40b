#pragma once

#include <optional>
#include <string_view>

// The grade scale puts grades of every form ("4B", "C.4", "B2", "A*", "MER") on one axis, where G is 3 and
// A* is 10. A text that is not on the scale, such as a plain number, gives nothing: each caller has its own
// way of reading those. Case counts and nothing is trimmed.

/// The base scale, of the grade graph. A lone "U" is not on it.
std::optional<double> doConversion(std::string_view grade);

/// The seating plan's scale, on which a lone "U" is 0.
std::optional<double> doConversionseat(std::string_view grade);

/// The cadrel overview's scale, which keeps every grade strictly between 0 and 10.
std::optional<double> doConversioncadrel(std::string_view grade);
