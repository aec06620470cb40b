/*
 * Looks for blocked words in user ids and titles, with one word fewer for user ids.
 */
#include "app/BlockedWords.h"

#include <algorithm>
#include <span>

namespace {

// The last place has a meaning: isBlockedUserId leaves that word out, so new words go in front of
// it.
constexpr const char* blockedWords[] = {"SHIT",  "FUCK",   "PUSSY",   "DICK",  "VAGINA", "WANKER",
                                        "COCK",  "CUNT",   "BASTARD", "BITCH", "TITTY",  "TITTIES",
                                        "PENIS", "BREAST", "RETARD",  "PRICK", "TWAT",   "FANNY"};

bool containsAny(const QString& text, std::span<const char* const> words)
{
    // Matches inside longer words and by exact case: "COCKPIT" is blocked and "cockpit" is not, so
    // callers pass capitals.
    return std::ranges::any_of(words, [&](const char* word) { return text.contains(QLatin1String(word)); });
}

} // namespace

bool isBlockedUserId(const QString& userId)
{
    // The last word is also a first name.
    return containsAny(userId, std::span(blockedWords).first(std::size(blockedWords) - 1));
}

bool isBlockedTitle(const QString& title)
{
    return containsAny(title, blockedWords);
}
