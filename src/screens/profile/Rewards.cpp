/*
 * Fetches a student's nine counts, shows each beside its shield and adds them up as points. One
 * request is made on entry; its reply drives showShield() for every shield, then the total, and
 * only then does the panel slide in. Back slides it out again and goes to the tutor's view of the
 * student.
 */
#include "screens/profile/Rewards.h"

#include <array>

namespace {

/// The count beside each shield, in the order of the shields and of the reply.
constexpr std::array countNames{"timetablecount",     "homeworkcount",     "tutorrecordcount",
                                "subjectrecordcount", "revisioncardcount", "targetcount",
                                "websitecount",       "triumphcount",      "datecount"};
constexpr int timetableShield = 1;

// The panel rests here and waits at awayX, 798 to the right; entering and leaving run between the
// same two values.
constexpr double restingX = -3.6;
constexpr double awayX = 794.4;

} // namespace

void Rewards::enterrewards()
{
    button("shieldback").arm({this, &Rewards::shieldbackbuttonpress});
    request("rewardcollection.php", {{"userid", state().studenthighlighteda}})
        .onList({this, &Rewards::onLoginCompletereward});
}

void Rewards::onLoginCompletereward(const ListReply& counts)
{
    // Wider than the counts, so that nine large ones cannot overflow the sum.
    qint64 points = 0;
    for (int shield = 1; shield <= std::ssize(countNames); ++shield) {
        // Shield n reads item n - 1. An item that is not an integer counts as 0, which leaves its
        // shield unearned.
        const int count = counts.integer(shield - 1).value_or(0);
        points += count;
        showShield(shield, count, counts.at(shield - 1));
    }
    rewards().text("current").setValue(state().studenthighlightedb + ": " + QString::number(points) +
                                       " points");

    hidebusyoverlay();
    rewards().slide(awayX, restingX);
}

void Rewards::showShield(int shield, int count, const QString& received) const
{
    const bool isEarned = count > 0;
    // Picture 1 is the unearned shield and each earned one has its own after it: shield 3 shows
    // picture 4 once its count is above 0.
    rewards().panel(numbered("shield", shield)).setPicture(isEarned ? shield + 1 : 1);

    const Text figure = rewards().text(countNames.at(shield - 1));
    figure.setVisible(isEarned);
    if (shield != timetableShield)
        figure.setValue(received);
    else if (isEarned)
        figure.setValue("50"); // whatever it adds to the points
}

void Rewards::shieldbackbuttonpress()
{
    showbusyoverlay();
    rewards().slide(restingX, awayX).then(movingTo(ScreenId::tutorhome));
}
