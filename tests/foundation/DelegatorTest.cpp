/*
 * Checks delegators, which pair a target with a method number and call the target's InvokeMethod
 * with an array of parameters. The receivers here record what reaches them and pass numbers they
 * don't know to their base class, so that false comes back when no class handles the call. Weak
 * and strong delegators are told apart by when the target is destroyed, which happens in
 * Object::DeleteUnused. Further tests pin the framework's method numbers and check a factory that
 * hands a parent to the object it builds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FoundationTestSupport.h"
#include "KIV_Array.h"
#include "KIV_DelegatorTarget.h"
#include "KIV_Integer.h"
#include "KIV_LayerClassFactory.h"
#include "KIV_ObjectCast.h"
#include "KIV_Ptr.h"
#include "KIV_StrongDelegator.h"
#include "KIV_WeakDelegator.h"

using namespace Kiv;
using KivTest::FoundationTest;

namespace {

constexpr int METHOD_ADD = METHOD_APPLICATION_FIRST;
constexpr int METHOD_COUNT_PARAMS = METHOD_APPLICATION_FIRST + 1;
constexpr int METHOD_DERIVED = METHOD_APPLICATION_FIRST + 2;

class Receiver : public DelegatorTarget {
public:
    // The counter is optional; if given, it must outlive the receiver, whose destructor writes to
    // it.
    explicit Receiver(int* destroyedCounter = nullptr) : destroyed(destroyedCounter) {}
    ~Receiver() override {
        if (destroyed) ++*destroyed;
    }

    bool InvokeMethod(int methodId, Array<Object*>* params) override {
        switch (methodId) {
            case METHOD_ADD: {
                // Needs an array with at least one element. The cast gives null for a null
                // parameter as well as for another class, and either way the total stays
                // unchanged.
                Integer* amount = dynamic_cast<Integer*>(params->GetAt(0));
                if (!amount) return false;
                total += amount->Get();
                return true;
            }
            case METHOD_COUNT_PARAMS:
                // Keeps plain pointers that hold no reference, so they may be compared only while
                // the test's objects still exist.
                seenParams.assign(params->begin(), params->end());
                return true;
            default:
                return DelegatorTarget::InvokeMethod(methodId, params);
        }
    }

    int total = 0;
    std::vector<Object*> seenParams;

private:
    int* destroyed;
};

class DerivedReceiver : public Receiver {
public:
    bool InvokeMethod(int methodId, Array<Object*>* params) override {
        // Takes its own number and leaves the rest to Receiver, which in turn falls back on
        // DelegatorTarget.
        if (methodId != METHOD_DERIVED) return Receiver::InvokeMethod(methodId, params);
        ++derivedCalls;
        return true;
    }

    int derivedCalls = 0;
};

}  // namespace

using DelegatorTest = FoundationTest;

TEST_F(DelegatorTest, DispatchWalksTheClassChain) {
    Ptr<DerivedReceiver> receiver = new DerivedReceiver();
    // Null parameters are fine here, since the handler of this number never looks at them.
    EXPECT_TRUE(receiver->CreateWeakDelegator(METHOD_DERIVED)->Invoke(nullptr));
    EXPECT_TRUE(receiver->CreateWeakDelegator(METHOD_ADD)->InvokeWithParam(new Integer(5)));
    // No class in the chain knows 1099, so the call ends in DelegatorTarget and returns false.
    EXPECT_FALSE(receiver->CreateWeakDelegator(METHOD_APPLICATION_FIRST + 99)->Invoke(nullptr));
    EXPECT_FALSE(receiver->CreateWeakDelegator(METHOD_ADD)->InvokeWithParam(new Receiver()))
        << "a parameter of the wrong class is not handled";
    EXPECT_EQ(receiver->derivedCalls, 1);
    EXPECT_EQ(receiver->total, 5);
}

TEST_F(DelegatorTest, ParameterArraysKeepOrderAndNulls) {
    Ptr<Receiver> receiver = new Receiver();
    Ptr<Delegator> delegator = receiver->CreateWeakDelegator(METHOD_COUNT_PARAMS);
    // No Ptr is needed: the creation references keep the three alive until TearDown runs
    // DeleteUnused.
    Integer* a = new Integer(1);
    Integer* b = new Integer(2);
    Integer* c = new Integer(3);
    // Nulls take up a place of their own, so the receiver sees five parameters and not three.
    ASSERT_TRUE(delegator->InvokeWithParams(a, nullptr, b, nullptr, c));
    EXPECT_EQ(receiver->seenParams, (std::vector<Object*>{a, nullptr, b, nullptr, c}));
    ASSERT_TRUE(delegator->InvokeWithParams(a, b));
    EXPECT_EQ(receiver->seenParams, (std::vector<Object*>{a, b}));
    ASSERT_TRUE(delegator->InvokeWithParams(a, b, c, a));
    EXPECT_EQ(receiver->seenParams.size(), 4u);
}

TEST_F(DelegatorTest, WeakDelegatorDoesNothingOnceTargetIsGone) {
    int destroyed = 0;
    Ptr<Receiver> receiver = new Receiver(&destroyed);
    Ptr<WeakDelegator> delegator = receiver->CreateWeakDelegator(METHOD_ADD);
    // Drops the creation reference, so that the count of 1 below can only be the Ptr's.
    Object::DeleteUnused();
    EXPECT_EQ(receiver->GetRefCount(), 1) << "a weak delegator does not keep its target";
    EXPECT_EQ(delegator->GetTarget(), receiver.Get());
    EXPECT_EQ(delegator->GetMethodId(), METHOD_ADD);
    receiver = nullptr;
    // The target is destroyed here and not when the Ptr is cleared; after this the delegator gives
    // null and its calls return false.
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(delegator->GetTarget(), nullptr);
    EXPECT_FALSE(delegator->InvokeWithParam(new Integer(1)));
}

TEST_F(DelegatorTest, StrongDelegatorKeepsTargetAlive) {
    int destroyed = 0;
    Ptr<StrongDelegator> delegator = (new Receiver(&destroyed))->CreateStrongDelegator(METHOD_ADD);
    // With the creation reference gone, the delegator alone holds the receiver.
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(delegator->InvokeWithParam(new Integer(7)));
    EXPECT_EQ(ObjectCast<Receiver>(delegator->GetTarget())->total, 7);
    delegator = nullptr;
    // One call is enough for both: destroying the delegator releases the target, which is
    // destroyed in the same run.
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(DelegatorTest, NullTargetIsAnError) {
    EXPECT_EXIT(new WeakDelegator(nullptr, METHOD_ADD), ::testing::ExitedWithCode(1),
                "Runtime error KIV_WeakDelegator.cpp");
    EXPECT_EXIT(new StrongDelegator(nullptr, METHOD_ADD), ::testing::ExitedWithCode(1),
                "Runtime error KIV_StrongDelegator.cpp");
}

TEST(MethodNumberTest, FrameworkNumbersAreDistinctAndBelowApplicationRange) {
    // Position matters: entry i must equal i + 1, so the first is 1 and the last is 21. A number
    // added to this list also needs the loop bound raised.
    const int numbers[] = {METHOD_ACTION_COMPLETED,
                           METHOD_TOUCHED_PROC,
                           METHOD_PRESSED_PROC,
                           METHOD_CLICKED_PROC,
                           METHOD_CHANGED_PROC,
                           METHOD_UNPRESS_PROC,
                           METHOD_INIT_APP,
                           METHOD_CLICKED_INDEX,
                           METHOD_DELAYED_INIT,
                           METHOD_ON_LEFT_BUTTON,
                           METHOD_ON_RIGHT_BUTTON,
                           METHOD_NEWS_INFO_RESULT,
                           METHOD_NEWS_DATA_RESULT,
                           METHOD_HIDE_PROC,
                           METHOD_RESIZE_PROC,
                           METHOD_RESIZE_COMPLETED,
                           METHOD_TRANSITION_COMPLETED,
                           METHOD_FLUSH_EVENTS_PROC,
                           METHOD_AUTO_SCROLL_PROC,
                           METHOD_GO_HOME_SCENE,
                           METHOD_PROCESS_TOUCH_TEST};
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(numbers[i], i + 1);
    EXPECT_EQ(METHOD_APPLICATION_FIRST, 1000);
}

namespace {

// Stands in for the layer tree's parent class.
class ParentVisual : public DelegatorTarget {};

class ChildScreen : public DelegatorTarget {
public:
    // The factory passes the parent to this constructor; the child keeps a plain pointer and no
    // reference.
    explicit ChildScreen(ParentVisual* parentVisual) : parent(parentVisual) {}
    ParentVisual* parent;
};

}  // namespace

TEST_F(DelegatorTest, LayerClassFactoryBuildsWithTheParent) {
    Ptr<ClassFactory> factory = new LayerClassFactory<ChildScreen, ParentVisual>();
    Ptr<ParentVisual> parent = new ParentVisual();
    Ptr<ChildScreen> child = ObjectCast<ChildScreen>(factory->Create(parent));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent, parent.Get());
    // A missing parent is caught by the factory itself, while one of the wrong class fails in the
    // cast, so the second error names another header.
    EXPECT_EXIT(factory->Create(), ::testing::ExitedWithCode(1), "Runtime error KIV_LayerClassFactory.h");
    EXPECT_EXIT(factory->Create(new Integer(1)), ::testing::ExitedWithCode(1),
                "Runtime error KIV_ObjectCast.h");
}
