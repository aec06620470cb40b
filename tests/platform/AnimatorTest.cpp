/*
 * Checks how Animator moves a QQuickItem's properties and when it runs the end step. The fixture's
 * animator has a manual clock, moved on by advance(); the tests of the real clock make their own
 * and wait in the event loop.
 */
#include "platform/Animator.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct AnimatorTest : testing::Test {
    Animator animator{Clock::manual};
    QQuickItem item;
    int ends = 0;
    const Step countEnd = [this] { ++ends; };
};

TEST_F(AnimatorTest, EasesInAndOutAndEndsOnce)
{
    animator.start(&item, {{"x", 800, 0}}).after(1s).then(countEnd);
    // Four steps pass in the one-second wait and four in the move. A quarter through, 2 × 0.25² =
    // 0.125 of the way is done: 800 − 100 = 700.
    for (const double x : {800, 800, 800, 800, 700, 400, 100, 0}) {
        EXPECT_EQ(ends, 0);
        animator.advance(250ms);
        EXPECT_DOUBLE_EQ(item.x(), x);
    }
    animator.advance(1s);
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorTest, ALaterTransitionStopsTheEarlierWhereItStands)
{
    animator.start(&item, {{"x", 800, 0}}).then(countEnd);
    animator.advance(500ms);
    // Animates another property, yet still stops the move of x and drops its end step.
    animator.start(&item, {{"opacity", 1, 0}});
    animator.advance(2s);
    EXPECT_EQ(item.x(), 400);
    EXPECT_EQ(ends, 0);
}

TEST_F(AnimatorTest, RunsAChainOnTheRealClock)
{
    Animator real(Clock::real);
    real.start(&item, {{"x", 0, 5}}).over(30ms).then([&] {
        real.start(&item, {{"x", 5, 9}}).over(30ms).then(countEnd);
    });
    EXPECT_TRUE(QTest::qWaitFor([this] { return ends == 1; }));
    EXPECT_EQ(item.x(), 9);
}

TEST_F(AnimatorTest, ATransitionOfNoLengthEndsAtTheNextFrame)
{
    Animator real(Clock::real);
    real.start(&item, {{"opacity", 0.4, 1}}).over(0s).then(countEnd);
    EXPECT_EQ(ends, 0) << "the end step, named after the start, runs later";
    EXPECT_TRUE(QTest::qWaitFor([this] { return ends == 1; }));
    EXPECT_EQ(item.opacity(), 1);
}

} // namespace
