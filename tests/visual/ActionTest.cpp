// One action on the manual clock: progress per frame, the end, pause and system pause, the owner's speed
// and deactivation policies, forced ends, easings, and the instant actions with one-time effects.
#include <cmath>

#include "ActionTestSupport.h"
#include "KIV_AudioAction.h"
#include "KIV_DelayAction.h"
#include "KIV_DelegatorAction.h"
#include "KIV_ExpoAccelAction.h"
#include "KIV_ExpoDecelAction.h"
#include "KIV_Integer.h"
#include "KIV_LinearMove2D.h"
#include "KIV_ParallelAction.h"
#include "KIV_SequentialAction.h"
#include "KIV_SoundAction.h"
#include "KIV_ThreadAction.h"
#include "KIV_WeakDelegator.h"

using namespace Kiv;

namespace KivTest {
namespace {

// Start only enters the action in the manager and in the owner's list; the log stays empty until a
// frame runs. A frame of 0 seconds is enough to end it, since 0 elapsed seconds already reach a
// duration of 0. Both entries are gone within that same frame.
TEST_F(ActionTest, ZeroDurationActionGetsOneFinalUpdateOnItsFirstFrameAndEndsNormally) {
    Ptr<ProbeAction> probe = Probe("a", 0.0);
    probe->Start(owner);
    EXPECT_EQ(ActivityManager::GetActionCount(), 1);
    EXPECT_EQ(owner->GetActions()->GetCount(), 1);
    EXPECT_TRUE(Take().empty());
    Frame(0.0);
    EXPECT_EQ(Take(), (Log{"a first", "a 1.00"}));
    EXPECT_FALSE(probe->IsRunning());
    EXPECT_FALSE(probe->IsAborted());
    EXPECT_EQ(ActivityManager::GetActionCount(), 0);
    EXPECT_EQ(owner->GetActions()->GetCount(), 0);
}

// Elapsed time runs 0.25, 0.75, 1.25 against a duration of 1. The third frame overshoots, yet the
// update is exactly 1.00 and not 1.25, and the fourth frame finds the action ended and logs
// nothing.
TEST_F(ActionTest, ProgressFollowsTheFramesAndTheLastUpdateIsExactlyOne) {
    Ptr<ProbeAction> probe = Probe("a", 1.0);
    probe->Start(owner);
    Frame(0.25);
    EXPECT_DOUBLE_EQ(probe->GetElapsedTime(), 0.25);
    EXPECT_DOUBLE_EQ(probe->GetLeftTime(), 0.75);
    Frame(0.5);
    Frame(0.5);
    Frame(0.5);
    EXPECT_EQ(Take(), (Log{"a first", "a 0.25", "a 0.75", "a 1.00"}));
    EXPECT_FALSE(probe->IsRunning());
}

// The probe has no Ptr here, so between frames it lives only through what Start registered. Start
// must come before the first Frame, whose closing sweep deletes objects nobody refers to.
TEST_F(ActionTest, StartedActionNeedsNoReferenceOfTheCaller) {
    Ptr<WeakRef<Action>> weak = new WeakRef<Action>(Probe("a", 0.5));
    weak->GetObject()->Start(owner);
    Frame(0.25);
    EXPECT_NE(weak->GetObject(), nullptr);
    Frame(0.25);
    EXPECT_EQ(Take(), (Log{"a first", "a 0.50", "a 1.00"}));
    // The frame's copy of the list keeps it until the next frame's copy replaces it.
    Frame(0.0);
    EXPECT_EQ(weak->GetObject(), nullptr);
}

// The two pauses are separate states, each with its own resume call. The two frames of 5 seconds
// would end the 1-second action at once if either leaked through; only 0.25 + 0.25 counts, which
// gives 0.50.
TEST_F(ActionTest, PausedAndSystemPausedActionsDoNotAdvanceAndContinueWhereTheyWere) {
    Ptr<ProbeAction> probe = Probe("a", 1.0);
    probe->Start(owner);
    Frame(0.25);
    probe->Pause();
    EXPECT_TRUE(probe->IsPaused());
    Frame(5.0);
    probe->Resume();
    probe->SystemPause();
    EXPECT_TRUE(probe->IsSystemPaused());
    Frame(5.0);
    probe->SystemResume();
    Frame(0.25);
    EXPECT_EQ(Take(), (Log{"a first", "a 0.25", "a 0.50"}));
}

// At speed 0.5 a frame of 1 second adds 0.5 seconds, so the 1-second action needs two such frames
// and is still running after the first.
TEST_F(ActionTest, OwnerSpeedScalesTheTimeItsActionsSee) {
    owner->SetActivityScaleSpeed(0.5);
    Ptr<ProbeAction> probe = Probe("a", 1.0);
    probe->Start(owner);
    Frame(1.0);
    EXPECT_TRUE(probe->IsRunning());
    Frame(1.0);
    EXPECT_EQ(Take(), (Log{"a first", "a 0.50", "a 1.00"}));
    EXPECT_FALSE(probe->IsRunning());
}

TEST_F(ActionTest, ActionOfAnInactiveOwnerStartsSystemPaused) {
    owner->active = false;
    Ptr<ProbeAction> probe = Probe("a", 1.0);
    probe->Start(owner);
    EXPECT_TRUE(probe->IsSystemPaused());
    Frame(2.0);
    EXPECT_TRUE(Take().empty());
    // Writing the field only changes what IsActive answers and notifies nobody. The call on the
    // next line is what reaches the owned actions and lifts their system pause.
    owner->active = true;
    owner->ActivateOwnedObjects(true);
    Frame(0.5);
    EXPECT_EQ(Take(), (Log{"a first", "a 0.50"}));
}

// One policy and its outcome. An end brought about by the policy counts as an abort, so
// runningAfter settles both checks at the end of the test: IsRunning must equal it and IsAborted
// must be its opposite.
struct PolicyCase {
    int flags;
    bool runningAfter;
    Log updates;  // what deactivating the owner half-way through does to the action
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PolicyCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PolicyCase& c, std::ostream* os) {
    *os << "flags " << c.flags;
}

class DeactivationPolicyTest : public ActionTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(DeactivationPolicyTest, DeactivatedOwnerAppliesTheActionsPolicy) {
    const PolicyCase& c = GetParam();
    Ptr<ProbeAction> probe = Probe("a", 1.0);
    probe->Start(owner, c.flags);
    Frame(0.5);
    // Drops "a first" and "a 0.50", so that the next Take holds only what the deactivation itself
    // causes.
    Take();
    // The owner's active field stays true here: the policy is applied by this call, not by what
    // IsActive answers.
    owner->ActivateOwnedObjects(false);
    EXPECT_EQ(Take(), c.updates);
    EXPECT_EQ(probe->IsRunning(), c.runningAfter);
    EXPECT_EQ(probe->IsAborted(), !c.runningAfter);
}

// Finish and cancel each give one last update, at 1 and at 0, while stop ends the action where it
// stands, without an update. Pausing and running on both leave the action running, with no update
// at the moment of deactivation.
INSTANTIATE_TEST_SUITE_P(Policies, DeactivationPolicyTest,
                         ::testing::Values(PolicyCase{ACTIVITY_PAUSE_WHEN_INACTIVE, true, {}},
                                           PolicyCase{ACTIVITY_KEEP_RUNNING, true, {}},
                                           PolicyCase{ACTIVITY_CANCEL_WHEN_INACTIVE, false, {"a 0.00"}},
                                           PolicyCase{ACTIVITY_STOP_WHEN_INACTIVE, false, {}},
                                           PolicyCase{ACTIVITY_FINISH_WHEN_INACTIVE, false, {"a 1.00"}}));

TEST_F(ActionTest, ForcedEndsUpdateOnceAndAreAbortedAndDoNothingOnAStoppedAction) {
    struct Case {
        void (Action::*end)();
        Log updates;
    };
    for (const Case& c :
         {Case{&Action::Stop, {}}, Case{&Action::Finish, {"a 1.00"}}, Case{&Action::Cancel, {"a 0.00"}}}) {
        Ptr<ProbeAction> probe = Probe("a", 1.0);
        probe->Start(owner);
        Frame(0.5);
        Take();
        (probe->*c.end)();
        EXPECT_EQ(Take(), c.updates);
        EXPECT_FALSE(probe->IsRunning());
        EXPECT_TRUE(probe->IsAborted());
        // Once the call has returned, the abort is over: IsAborting is false, while IsAborted
        // stays true as the record of how the action ended.
        EXPECT_FALSE(probe->IsAborting());
        EXPECT_EQ(owner->GetActions()->GetCount(), 0);
        (probe->*c.end)();
        EXPECT_TRUE(Take().empty());
    }
}

// Starting an ended action again is allowed, unlike starting a running one, which is fatal.
// Elapsed time begins at 0 again, so 0.25 of 0.5 seconds gives 0.50, and FirstHit runs a second
// time to capture the new start values.
TEST_F(ActionTest, RestartedActionCapturesItsStartAgain) {
    Ptr<ProbeAction> probe = Probe("a", 0.5);
    probe->Start(owner);
    Frame(1.0);
    probe->Start(owner);
    Frame(0.25);
    EXPECT_EQ(Take(), (Log{"a first", "a 1.00", "a first", "a 0.50"}));
}

// The delegator reaches Owner::InvokeMethod, which runs onCall. Since onCall writes to the same
// log as the probe, the log proves the order: "post" follows its update, also for the final update
// that Finish makes outside any frame.
TEST_F(ActionTest, PostProcessDelegatorRunsAfterEveryUpdate) {
    Ptr<ProbeAction> probe = Probe("a", 1.0);
    probe->SetPostProcessDelegator(owner->CreateWeakDelegator(Owner::METHOD_CALL));
    owner->onCall = [this] { log.push_back("post"); };
    probe->Start(owner);
    Frame(0.5);
    probe->Finish();
    EXPECT_EQ(Take(), (Log{"a first", "a 0.50", "post", "a 1.00", "post"}));
}

// EXPECT_DEATH runs its statement in a child process, so a fatal call leaves the delay of this
// process as it was. That is why one object can serve the whole list: the first five checks need
// it unstarted, the two after Start need it running.
TEST_F(ActionTest, MisuseIsAProgrammingError) {
    Ptr<DelayAction> delay = new DelayAction(1.0);
    EXPECT_DEATH(delay->Start(nullptr), "Runtime error KIV_Action.cpp");
    EXPECT_DEATH(delay->Pause(), "Runtime error KIV_Action.cpp");
    EXPECT_DEATH(delay->GetOwner(), "Runtime error KIV_Action.cpp");
    EXPECT_DEATH(delay->Process(0.1), "Runtime error KIV_Action.cpp");
    EXPECT_DEATH(delay->SetDuration(-1.0), "Runtime error KIV_IntervalAction.cpp");
    delay->Start(owner);
    EXPECT_DEATH(delay->Start(owner), "Runtime error KIV_Action.cpp");
    // The duration is valid this time; what makes the call fatal is that the action is running.
    // The earlier check with -1.0 is the reverse, a bad value on an idle action.
    EXPECT_DEATH(delay->SetDuration(2.0), "Runtime error KIV_IntervalAction.cpp");
    EXPECT_DEATH(new ExpoAccelAction(nullptr), "Runtime error KIV_EffectAction.cpp");
    EXPECT_DEATH(new ExpoAccelAction(new DelayAction(1.0), 0.0), "Runtime error KIV_ExpoAccelAction.cpp");
    EXPECT_DEATH(new ExpoDecelAction(new DelayAction(1.0), -2.0), "Runtime error KIV_ExpoDecelAction.cpp");
    EXPECT_DEATH(new AudioAction(nullptr), "Runtime error KIV_AudioAction.cpp");
}

// --- Easings ---

// Records the exact progress its parent passes.
class ExactProbe : public IntervalAction {
public:
    // Writes through a pointer to the caller's variable, which must therefore outlive the action.
    // ProbeAction would not do here, as its two decimals turn 0.03024999995 into "0.03" and hide
    // small errors of the curve.
    explicit ExactProbe(double* out) : IntervalAction(1.0), last(out) {}

protected:
    void Update(double progress) override { *last = progress; }

private:
    double* last;
};

// One point of one curve. wrap receives a new child and returns the new easing around it, both as
// raw pointers; the test's Ptr takes the result.
struct EasingCase {
    const char* name;
    std::function<Action*(Action*)> wrap;
    double progress;
    double expected;
};

void PrintTo(const EasingCase& c, std::ostream* os) {
    *os << c.name << " at " << c.progress;
}

class EasingTest : public ActionTest, public ::testing::WithParamInterface<EasingCase> {};

TEST_P(EasingTest, PassesTheCurvesValueToItsChild) {
    const EasingCase& c = GetParam();
    // No curve in the table yields -99, so a child that is not updated at all shows up as a
    // failure even where 0 is expected.
    double passed = -99.0;
    Ptr<Action> effect = c.wrap(new ExactProbe(&passed));
    effect->Start(owner);
    // Progress is fed in directly instead of through Frame, so the curve gets exactly the number
    // in the table, free of any rounding from elapsed time over duration.
    effect->DoUpdate(c.progress);
    EXPECT_DOUBLE_EQ(passed, c.expected) << c.name << " at " << c.progress;
}

// With the default base, progress 0.5 gives 2^-5 - OFFSET = 0.03125 - 0.00100000005 =
// 0.03024999995. At 0.002 the power is about 0.00099, less than OFFSET, and the child gets 0
// instead of a negative value. At 1 the formula would give only 0.999, so the end must be passed
// on as exactly 1.
Action* Accel(Action* a) {
    return new ExpoAccelAction(a);
}
// The mirrored curve: 1 - 2^-5 = 0.96875 at 0.5 and 1 - 2^-1 = 0.5 at 0.1. At 1 it would give 1 -
// 2^-10, about 0.99902, so here too the end must come through as exactly 1.
Action* Decel(Action* a) {
    return new ExpoDecelAction(a);
}
Action* Accel2(Action* a) {
    return new ExpoAccelAction(a, 2.0);
}
// Differs from Decel although the powers are the same: the explicit base brings in the division by
// 1 - 2^-10, so 0.96875 becomes about 0.9697.
Action* Decel2(Action* a) {
    return new ExpoDecelAction(a, 2.0);
}
Action* Accel1(Action* a) {
    return new ExpoAccelAction(a, 1.0);
}
Action* Decel1(Action* a) {
    return new ExpoDecelAction(a, 1.0);
}

// With an explicit base 2 the ease-in's normaliser, 2^-10 - 0.001, is below 0 and so not applied, while the
// ease-out's, 1 - 2^-10, is. With base 1 the ease-out's normaliser is exactly 0 and not applied either.
INSTANTIATE_TEST_SUITE_P(
    Curves, EasingTest,
    ::testing::Values(EasingCase{"accel", Accel, 0.5, 0.03024999995250255},
                      EasingCase{"accel", Accel, 0.0, 0.0}, EasingCase{"accel", Accel, 1.0, 1.0},
                      EasingCase{"accel", Accel, 0.002, 0.0},
                      EasingCase{"accel", Accel, 0.9, 0.5 - ExpoAccelAction::OFFSET},
                      EasingCase{"accel base 2", Accel2, 0.5, 0.03024999995250255},
                      EasingCase{"accel base 1", Accel1, 0.5, 0.0}, EasingCase{"decel", Decel, 0.5, 0.96875},
                      EasingCase{"decel", Decel, 0.0, 0.0}, EasingCase{"decel", Decel, 1.0, 1.0},
                      EasingCase{"decel", Decel, 0.1, 0.5},
                      EasingCase{"decel base 2", Decel2, 0.5, 0.96875 / (1.0 - 1.0 / 1024)},
                      EasingCase{"decel base 1", Decel1, 0.5, 0.0}));

// The comparison is exact on purpose. A double 0.001 differs by about 5e-11, which would also
// break the expected accel values at 0.5 and 0.9.
TEST(ExpoConstantTest, TheOffsetIsTheSinglePrecisionThousandthWidened) {
    EXPECT_EQ(ExpoAccelAction::OFFSET, 0.0010000000474974513);
}

// --- Instant actions ---

TEST_F(ActionTest, DelegatorActionCallsOnceWithItsParametersEvenWhenUpdatedAgain) {
    Ptr<Array<Object*>> params = new Array<Object*>();
    params->Add(new Integer(7));
    // The 1-second probe keeps the parallel running after the delegator has fired. The second
    // frame and Cancel then reach the delegator again, and its call count must still be 1.
    Ptr<ParallelAction> both = ParallelAction::Combine(
        new DelegatorAction(owner->CreateWeakDelegator(Owner::METHOD_CALL), params), Probe("a", 1.0));
    both->Start(owner);
    Frame(0.25);
    Frame(0.25);
    both->Cancel();
    EXPECT_EQ(owner->calls, 1);
    EXPECT_EQ(static_cast<Integer*>(owner->lastParams->GetAt(0))->Get(), 7);
}

TEST_F(ActionTest, DelegatorThatFinishesItsOwnSequenceIsNotInvokedTwice) {
    Ptr<SequentialAction> sequence = SequentialAction::Combine(
        new DelegatorAction(owner->CreateWeakDelegator(Owner::METHOD_CALL)), Probe("a", 1.0));
    // Finish is called from inside the sequence's own update: the frame updates the sequence, the
    // delegator calls the owner, and the owner ends the sequence. The delegator must already count
    // as performed at that moment, or the ending would invoke it again.
    owner->onCall = [&sequence] { sequence->Finish(); };
    sequence->Start(owner);
    Frame(0.1);
    EXPECT_EQ(owner->calls, 1);
    EXPECT_FALSE(sequence->IsRunning());
    EXPECT_TRUE(sequence->IsAborted());
    // The walk that the call interrupted does not move the finished child back.
    EXPECT_EQ(Take(), (Log{"a first", "a 1.00"}));
}

// Both kinds of action end in PlayEffect. A SoundAction without a name is accepted and plays
// nothing, whereas an AudioAction without one is fatal. The delay keeps the parallel alive for
// four frames, so the instant actions are updated repeatedly but may sound only once.
TEST_F(ActionTest, SoundActionsPlayTheirEffectOnceAndNothingWithoutAName) {
    Ptr<EffectLog> player = new EffectLog();
    Audio::SetPlayer(player);
    Ptr<ParallelAction> sounds =
        ParallelAction::Combine(new SoundAction(Str::Create("star")), new AudioAction(Str::Create("win")),
                                new SoundAction(nullptr), new DelayAction(1.0));
    sounds->Start(owner);
    for (int i = 0; i < 5; ++i)
        Frame(0.25);
    // The player is shared by the whole process, so it is taken out before the test ends; later
    // tests must not play into this log.
    Audio::SetPlayer(nullptr);
    EXPECT_EQ(player->played, (std::vector<std::string>{"star", "win"}));
}

// The sequence lasts 0.5 seconds, since thread actions take no time, and ends in the second frame.
// The spun action runs on by itself through the elapsed times 0.25, 0.5 and 1.0. A thread action
// without an action does nothing.
TEST_F(ActionTest, ThreadActionStartsItsActionAndTheSequenceGoesOnWithoutWaiting) {
    Ptr<ProbeAction> spun = Probe("spun", 1.0);
    Ptr<SequentialAction> sequence =
        SequentialAction::Combine(new ThreadAction(spun), Probe("next", 0.5), new ThreadAction(nullptr));
    sequence->Start(owner, ACTIVITY_FINISH_WHEN_INACTIVE);
    Frame(0.25);
    EXPECT_TRUE(spun->IsRunning());
    // The spun action takes over the owner but not the flags of the sequence, which was started
    // with the finish policy. Children inside a composite do inherit them.
    EXPECT_EQ(spun->GetFlags(), ACTIVITY_PAUSE_WHEN_INACTIVE);
    EXPECT_EQ(spun->GetOwner(), owner.Get());
    Frame(0.25);
    Frame(0.25);
    Frame(0.5);
    EXPECT_FALSE(sequence->IsRunning());
    EXPECT_FALSE(spun->IsRunning());
    // The spun action is first processed in the frame after the one that started it.
    EXPECT_EQ(Take(), (Log{"next first", "next 0.50", "next 1.00", "spun first", "spun 0.25", "spun 0.50",
                           "spun 1.00"}));
}

// --- Point movers ---

TEST(LinearMove2DTest, MovesAtConstantSpeedStopsOnTheTargetAndRunsBack) {
    Ptr<LinearMove2D> move = new LinearMove2D();
    move->Start(0, 0, 30, 40, 100);  // 50 pixels: half a second
    // 0.25 seconds at 100 pixels a second is 25 of the 50 pixels, half the way to (30, 40). Move
    // answers whether the target is reached.
    EXPECT_FALSE(move->Move(0.25));
    EXPECT_DOUBLE_EQ(move->GetX(), 15);
    EXPECT_DOUBLE_EQ(move->GetY(), 20);
    EXPECT_TRUE(move->Move(0.5));
    // After 0.75 seconds the plain formula would give 45. The position is compared exactly because
    // it must be the target itself, not a rounded sum.
    EXPECT_EQ(move->GetX(), 30);
    EXPECT_EQ(move->GetY(), 40);
    EXPECT_TRUE(move->IsCompleted());
    // Swaps the two ends and keeps the speed: 0.1 seconds is 10 of 50 pixels, a fifth of the way
    // from 30 back to 0, which is 24.
    move->StartReverse();
    EXPECT_EQ(move->GetFromX(), 30);
    EXPECT_EQ(move->GetToY(), 0);
    EXPECT_FALSE(move->Move(0.1));
    EXPECT_DOUBLE_EQ(move->GetX(), 24);
}

// With speed 0 the time needed would be 0 / 0, so completion has to follow from the distance
// alone. A later Start replaces the movement set up by an earlier one.
TEST(LinearMove2DTest, ZeroLengthMovementIsCompleteAtOnceWhateverTheSpeed) {
    for (double speed : {100.0, 0.0}) {
        Ptr<LinearMove2D> move = new LinearMove2D();
        move->Start(5, 5, 0);  // from 5 to 5 along x
        move->Start(5, 0, 5, 0, speed);
        EXPECT_TRUE(move->IsCompleted());
        EXPECT_TRUE(move->Move(0.1));
        EXPECT_EQ(move->GetX(), 5);
    }
}

}  // namespace
}  // namespace KivTest
