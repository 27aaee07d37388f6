/*
 * Checks timed tasks by feeding Update hand-picked time steps, so no real clock is involved. A
 * task either has a fixed interval or answers by itself how long it still has to wait. Callbacks
 * write to locals of the test, which then compares the number of fires and the elapsed time passed
 * in. Several tests add or remove tasks from inside a callback, which must not disturb the update
 * in progress.
 */
#include "vorra/Scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vorra {
namespace {

TEST(SchedulerTest, SingleFloatSixtiethTicksEveryFrameOfASixtiethSecond) {
    Scheduler s;
    int fired = 0;
    s.Schedule([&](float) { ++fired; }, 1.0f / 60.0f);
    // If rounding left one step just short of the interval, that update would pass without a fire
    // and the count would fall below 600.
    for (int i = 0; i < 600; ++i)
        s.Update(static_cast<float>(1.0 / 60.0));
    EXPECT_EQ(fired, 600);
}

TEST(SchedulerTest, FiresAtMostOncePerUpdateWithTheWholeElapsedTime) {
    Scheduler s;
    std::vector<float> dts;
    s.Schedule([&](float dt) { dts.push_back(dt); }, 0.05f);
    s.Update(0.2f);  // a stall: one fire, no catch-up
    // The stall spanned four intervals but left nothing over. Counting starts again at zero: 0.02
    // and 0.04 are below 0.05, and 0.06 fires with the whole 0.06.
    s.Update(0.02f);
    s.Update(0.02f);
    s.Update(0.02f);
    ASSERT_EQ(dts.size(), 2u);
    EXPECT_FLOAT_EQ(dts[0], 0.2f);
    EXPECT_NEAR(dts[1], 0.06f, 1e-6);
}

TEST(SchedulerTest, ZeroIntervalRunsEveryUpdate) {
    Scheduler s;
    int fired = 0;
    s.Schedule([&](float) { ++fired; }, 0);
    s.Update(0.001f);
    // Even an update in which no time passes fires a task of interval 0.
    s.Update(0.0f);
    EXPECT_EQ(fired, 2);
}

TEST(SchedulerTest, TaskMayUnscheduleItselfAndOthersInsideItsCallback) {
    Scheduler s;
    int self = 0, later = 0;
    TaskId laterId = 0;
    TaskId selfId = 0;
    // The ids are captured by reference because they get their values after the lambdas are made;
    // the callback first reads them during Update.
    selfId = s.Schedule(
        [&](float) {
            ++self;
            s.Unschedule(selfId);
            // The other task is next in line in this same update, yet it must not run any more.
            s.Unschedule(laterId);
        },
        0);
    laterId = s.Schedule([&](float) { ++later; }, 0);
    s.Update(0.1f);
    s.Update(0.1f);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(s.Count(), 0u);
}

TEST(SchedulerTest, TaskScheduledInsideUpdateWaitsForTheNextUpdate) {
    Scheduler s;
    int inner = 0;
    bool added = false;
    s.Schedule(
        [&](float) {
            // Adds a single inner task, however often the outer one runs.
            if (added) return;
            added = true;
            s.Schedule([&](float) { ++inner; }, 0);
        },
        0);
    s.Update(0.1f);
    EXPECT_EQ(inner, 0);
    s.Update(0.1f);
    EXPECT_EQ(inner, 1);
}

TEST(SchedulerTest, RescheduleFromInsideItselfChangesTheInterval) {
    Scheduler s;
    int fast = 0, slow = 0;
    TaskId id = 0;
    id = s.Schedule(
        [&](float) {
            ++fast;
            s.Unschedule(id);
            // Still uses its captures after removing itself, so the scheduler has to keep the
            // running callback alive until it returns.
            id = s.Schedule([&](float) { ++slow; }, 1.0f);
        },
        0);
    for (int i = 0; i < 20; ++i)
        s.Update(0.1f);
    EXPECT_EQ(fast, 1);
    // Those 1.9 seconds hold one full interval of 1 second but not two.
    EXPECT_EQ(slow, 1);  // 19 × 0.1 s after it was scheduled
    EXPECT_TRUE(s.IsScheduled(id));
}

TEST(SchedulerTest, AnIdFromAReplacedSchedulerNeverNamesATaskOfItsSuccessor) {
    TaskId stale = 0;
    {
        Scheduler old;
        stale = old.Schedule([](float) {}, 1.0f);
    }
    Scheduler replacement;
    int fired = 0;
    const TaskId live = replacement.Schedule([&](float) { ++fired; }, 0.0f);
    // If each scheduler numbered its tasks from the same start, both ids would be equal and this
    // call would remove the live task.
    replacement.Unschedule(stale);
    replacement.Update(0.1f);
    EXPECT_NE(live, stale);
    EXPECT_TRUE(replacement.IsScheduled(live));
    EXPECT_EQ(fired, 1);
}

// What a host that waits exactly sleeps for: the earliest task by its interval or its own answer; tasks of
// interval 0 ride on the updates that happen anyway.
TEST(SchedulerTest, SecondsUntilDueIsTheEarliestTaskAfterTheTimeSinceTheLastUpdate) {
    Scheduler s;
    EXPECT_TRUE(std::isinf(s.SecondsUntilDue(0.0)));
    s.Schedule([](float) {}, 0);
    // A task of interval 0 gives no reason to wake up, so the wait stays infinite.
    EXPECT_TRUE(std::isinf(s.SecondsUntilDue(0.0)));
    s.Schedule([](float) {}, 0.5f);
    s.Update(0.2f);
    // Of the 0.5 seconds, 0.2 went by in Update and 0.1 since then, which leaves 0.2.
    EXPECT_NEAR(s.SecondsUntilDue(0.1), 0.2, 1e-6);
    // 0.4 seconds is past the 0.3 that were left; the result stops at 0 and does not become
    // negative.
    EXPECT_EQ(s.SecondsUntilDue(0.4), 0.0);
    double answer = 0.05;
    const TaskId asked = s.ScheduleWhenDue([](float) {}, [&answer] { return answer; });
    // A task's own answer is taken as it is: the 0.1 is not subtracted from it, and 0.05 is
    // earlier than the other task's 0.2.
    EXPECT_DOUBLE_EQ(s.SecondsUntilDue(0.1), 0.05);
    s.Unschedule(asked);
    EXPECT_NEAR(s.SecondsUntilDue(0.1), 0.2, 1e-6);
}

TEST(SchedulerTest, TaskThatAnswersItsDueTimeFiresOnlyWhenItSaysSoWithTheTimeSinceItsLastFire) {
    Scheduler s;
    double answer = 1.0;
    std::vector<float> dts;
    s.ScheduleWhenDue([&](float dt) { dts.push_back(dt); }, [&answer] { return answer; });
    s.Update(0.3f);
    s.Update(0.3f);
    EXPECT_TRUE(dts.empty());
    // An answer of exactly the tolerance already counts as due, so it need not reach zero.
    answer = Scheduler::TOLERANCE_SECONDS;
    s.Update(0.1f);
    ASSERT_EQ(dts.size(), 1u);
    // 0.3 + 0.3 + 0.1: the updates that did not fire are included.
    EXPECT_NEAR(dts[0], 0.7f, 1e-6);
}

}  // namespace
}  // namespace vorra
