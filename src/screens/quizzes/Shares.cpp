/*
 * Turns answer counts into percentage texts, with "0%" throughout unless all counts are known,
 * none is negative and their sum is above zero.
 */
#include "screens/quizzes/Shares.h"

#include "service/Numbers.h"

#include <algorithm>
#include <numeric>

std::array<QString, answerCount> sharesOf(const AnswerCounts& counts)
{
    std::array<QString, answerCount> shares;
    shares.fill("0%");
    if (!std::ranges::all_of(counts, [](auto count) { return count && *count >= 0; }))
        return shares;

    // Added up in 64 bits, as four large int counts could overflow an int.
    const qint64 sum = std::accumulate(counts.begin(), counts.end(), qint64(0),
                                       [](qint64 soFar, auto count) { return soFar + *count; });
    if (sum == 0)
        return shares;

    // Since each share is cut, they may add up to less than 100: counts of 1, 1, 1 and 0 give
    // three times 33.3%.
    std::ranges::transform(counts, shares.begin(), [sum](auto count) {
        // Cut in whole numbers: in floating point, 23 of 40 falls just short of 57.5.
        const qint64 tenths = qint64(1000) * *count / sum;
        return numberText(double(tenths) / 10) + '%';
    });
    return shares;
}
