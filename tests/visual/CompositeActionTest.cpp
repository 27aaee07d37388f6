// Sequences, parallels and repeats on the manual clock: which child gets which progress in each frame,
// instant children firing once, cancelling in reverse order, and repeated cycles returning to the start.
#include "ActionTestSupport.h"
#include "KIV_DelayAction.h"
#include "KIV_ParallelAction.h"
#include "KIV_RepeatAction.h"
#include "KIV_SequentialAction.h"

using namespace Kiv;

namespace KivTest {
namespace {

using CompositeActionTest = ActionTest;

TEST_F(CompositeActionTest, SequenceGivesEachChildItsSpanAndEveryEndExactlyOnce) {
    Ptr<SequentialAction> sequence =
        SequentialAction::Combine(Instant("start"), Probe("a", 0.2), Instant("mid"), Probe("b", 0.4));
    sequence->Start(owner);
    // 0.2 + 0.4: instant children add nothing to the length.
    EXPECT_DOUBLE_EQ(sequence->GetDurationTime(), 0.6);
    struct Step {
        double dt;
        Log updates;
    };
    // The elapsed times are 0.1, 0.3, 0.5 and 0.7. At 0.3, a and mid are over and b has had 0.1 of
    // its 0.4 seconds, hence 0.25. The last step passes the end at 0.6 and still gives exactly
    // 1.00.
    const Step steps[] = {
        {0.1, {"start!", "a first", "a 0.50"}},
        {0.2, {"a 1.00", "mid!", "b first", "b 0.25"}},  // a jumped past its end: one final update
        {0.2, {"b 0.75"}},
        {0.2, {"b 1.00"}},
    };
    for (const Step& step : steps) {
        Frame(step.dt);
        EXPECT_EQ(Take(), step.updates) << "after " << step.dt;
    }
    EXPECT_FALSE(sequence->IsRunning());
}

// At 0.3 seconds a is over, hide has fired, b is half done and c would begin only at 0.4. Undoing
// from the last started child to the first matters when two children change the same property: the
// earliest start value is then the one that remains.
TEST_F(CompositeActionTest, CancelReturnsStartedChildrenToTheirStartLaterOnesFirst) {
    Ptr<SequentialAction> sequence =
        SequentialAction::Combine(Probe("a", 0.2), Instant("hide"), Probe("b", 0.2), Probe("c", 0.2));
    sequence->Start(owner);
    Frame(0.3);
    Take();
    sequence->Cancel();
    // c never started and stays untouched; the instant child does not fire again at progress 0.
    EXPECT_EQ(Take(), (Log{"b 0.00", "a 0.00"}));
    EXPECT_TRUE(sequence->IsAborted());
}

// Callers can thus pass an optional child straight to Combine; a null takes no place in the child
// list.
TEST_F(CompositeActionTest, NullArgumentsOfCombineAreSkipped) {
    Ptr<SequentialAction> sequence = SequentialAction::Combine(nullptr, Probe("a", 0.5), nullptr);
    Ptr<ParallelAction> parallel = ParallelAction::Combine(Probe("b", 0.5), nullptr);
    EXPECT_EQ(sequence->GetActionCount(), 1);
    EXPECT_EQ(parallel->GetActionCount(), 1);
}

// At 0.5 seconds move has long passed its 0.2, so its progress is held at 1 and the same final
// update comes in every later frame. Children must therefore tolerate being updated at 1 more than
// once.
TEST_F(CompositeActionTest, ParallelLastsAsLongAsItsLongestChildAndRepeatsEndedChildrensFinalUpdate) {
    Ptr<ParallelAction> parallel = ParallelAction::Combine(Probe("move", 0.2), Probe("fade", 1.0));
    parallel->Start(owner);
    EXPECT_DOUBLE_EQ(parallel->GetDurationTime(), 1.0);
    Frame(0.1);
    EXPECT_EQ(Take(), (Log{"move first", "move 0.50", "fade first", "fade 0.10"}));
    Frame(0.4);
    EXPECT_EQ(Take(), (Log{"move 1.00", "fade 0.50"}));
    Frame(0.4);
    EXPECT_EQ(Take(), (Log{"move 1.00", "fade 0.90"}));
    Frame(0.4);
    EXPECT_EQ(Take(), (Log{"move 1.00", "fade 1.00"}));
    EXPECT_FALSE(parallel->IsRunning());
}

TEST_F(CompositeActionTest, RepeatedSequenceReturnsEveryChildToItsStartAtEachNewCycle) {
    Ptr<RepeatAction> repeat =
        new RepeatAction(SequentialAction::Combine(Probe("a", 0.2), Probe("b", 0.2)), 3);
    repeat->Start(owner);
    EXPECT_DOUBLE_EQ(repeat->GetDurationTime(), 1.2);
    Frame(0.3);
    EXPECT_EQ(Take(), (Log{"a first", "a 1.00", "b first", "b 0.50"}));
    // b goes back to 0 because its turn in the new cycle has not come, while a passes directly
    // from 1 to 0.50. Neither logs "first" again: the start values captured in the first cycle are
    // kept.
    Frame(0.2);  // 0.5: second cycle at 0.1
    EXPECT_EQ(Take(), (Log{"b 0.00", "a 0.50"}));
    // The elapsed time is now 1.3 of 1.2 seconds. The jump skips the rest of the second cycle and
    // all of the third, and each child gets a single final update instead of one per cycle.
    Frame(0.8);  // past the end
    EXPECT_EQ(Take(), (Log{"a 1.00", "b 1.00"}));
    EXPECT_FALSE(repeat->IsRunning());
    EXPECT_FALSE(repeat->GetChild()->IsRunning());
}

// After 0.6 seconds the child is in its second cycle. Finish goes straight to the end state, with
// one update and no walk through the remaining cycles.
TEST_F(CompositeActionTest, FinishingAnEndlessRepeatGivesTheChildOneFinalUpdate) {
    Ptr<RepeatAction> repeat = new RepeatAction(Probe("pulse", 0.5), 100000);
    repeat->Start(owner);
    Frame(0.6);
    Take();
    repeat->Finish();
    EXPECT_EQ(Take(), (Log{"pulse 1.00"}));
    EXPECT_FALSE(repeat->IsRunning());
    EXPECT_TRUE(repeat->IsAborted());
}

TEST_F(CompositeActionTest, ChildrenAreNeverRegisteredAndEndWithTheirParent) {
    Ptr<ProbeAction> child = Probe("a", 1.0);
    Ptr<SequentialAction> sequence = SequentialAction::Combine(child, new DelayAction(1.0));
    sequence->Start(owner, ACTIVITY_STOP_WHEN_INACTIVE);
    // Only the sequence counts for the manager. The child runs under its parent, with the parent's
    // flags, and is driven by the parent's updates; if it were registered as well, each frame
    // would advance it twice.
    EXPECT_EQ(ActivityManager::GetActionCount(), 1);
    EXPECT_TRUE(child->IsRunning());
    EXPECT_EQ(child->GetFlags(), ACTIVITY_STOP_WHEN_INACTIVE);
    sequence->Stop();
    EXPECT_FALSE(child->IsRunning());
    EXPECT_TRUE(child->IsAborted());
    EXPECT_EQ(ActivityManager::GetActionCount(), 0);
}

// The test still holds the repeat, so the probe can disappear only if Cleanup makes the composites
// let go of their children. The sweep must follow, because releasing an object does not delete it
// by itself.
TEST_F(CompositeActionTest, CleanupDropsTheChildren) {
    Ptr<WeakRef<Action>> child = new WeakRef<Action>(Probe("a", 1.0));
    Ptr<RepeatAction> repeat =
        new RepeatAction(ParallelAction::Combine(child->GetObject(), Probe("b", 1)), 2);
    repeat->Start(owner);
    ActivityManager::Cleanup();
    Object::DeleteUnused();
    EXPECT_FALSE(repeat->IsRunning());
    EXPECT_EQ(child->GetObject(), nullptr);
}

}  // namespace
}  // namespace KivTest
