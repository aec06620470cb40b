#pragma once

#include <QString>

#include <array>
#include <optional>

/// A question has the answers A to D.
inline constexpr int answerCount = 4;

using AnswerCounts = std::array<std::optional<int>, answerCount>;

/// Each answer's share of all answers, cut to tenths of a per cent: "28.5%", "50%".
/// Every share is "0%" when nobody has answered, or when one of the counts is none.
std::array<QString, answerCount> sharesOf(const AnswerCounts& counts);
