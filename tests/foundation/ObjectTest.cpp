/*
 * Exercises the object lifetime rules of the library: reference counts, the deletion list, strong,
 * weak and blind references, checked casts and the order of class initialisers. A new object
 * starts with one count that belongs to the deletion list, and Object::DeleteUnused gives that
 * count up and destroys whatever nobody else holds. Tests therefore call DeleteUnused at chosen
 * points and read a destroyed counter to see exactly when an object goes. The deletion list and
 * g_kivExiting are shared by all objects, so a test that changes the flag has to put it back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FoundationTestSupport.h"
#include "KIV_Array.h"
#include "KIV_BlindRef.h"
#include "KIV_Library.h"
#include "KIV_Map.h"
#include "KIV_ObjectCast.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"
#include "KIV_WeakRef.h"

using namespace Kiv;
using KivTest::FoundationTest;
using KivTest::Tracked;

namespace {

// Holds the only reference to another object and drops it when destroyed.
class Holder : public Object {
public:
    // Storing the pointer in held adds a count, so the inner object outlives the list's own count
    // until this Holder goes.
    Holder(Object* heldObject, int* destroyedCounter) : held(heldObject), destroyed(destroyedCounter) {}
    // The body runs before the members are destroyed, so this Holder is counted before held
    // releases its object.
    ~Holder() override { ++*destroyed; }

private:
    Ptr<Object> held;
    int* destroyed;
};

class Other : public Object {};

}  // namespace

using ObjectTest = FoundationTest;
using ObjectDeathTest = FoundationTest;

// The single count seen here is the one held for the deletion list, so a raw pointer is good only
// until the next DeleteUnused.
TEST_F(ObjectTest, UnstoredObjectLivesUntilDeleteUnused) {
    int destroyed = 0;
    Tracked* object = new Tracked(&destroyed);
    EXPECT_EQ(object->GetRefCount(), 1);
    EXPECT_EQ(Object::_GetAutoDeleteCount(), 1);
    EXPECT_EQ(destroyed, 0);
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Object::_GetAutoDeleteCount(), 0);
}

TEST_F(ObjectTest, StoredObjectSurvivesWithCountOne) {
    int destroyed = 0;
    Ptr<Tracked> held = new Tracked(&destroyed);
    // One count for the deletion list and one for the Ptr; the next DeleteUnused drops the first
    // and leaves 1.
    EXPECT_EQ(held->GetRefCount(), 2);
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(held->GetRefCount(), 1);
    held = nullptr;
    EXPECT_EQ(destroyed, 0) << "releasing the last reference only queues the object";
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ObjectTest, QueuedObjectStoredAgainSurvivesTheWalk) {
    int destroyed = 0;
    Ptr<Tracked> held = new Tracked(&destroyed);
    Object::DeleteUnused();
    // The raw pointer stays usable after held is cleared because the object is merely queued;
    // storing it again before the next pass rescues it.
    Tracked* raw = held;
    held = nullptr;
    Ptr<Tracked> again = raw;
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(again->GetRefCount(), 1);
}

// Five Holders are wrapped around one Tracked, which makes six objects. Only the outermost is
// unreferenced at first; each destructor releases the next one inwards, so the walk has to pick up
// entries that are added while it runs.
TEST_F(ObjectTest, ObjectsReleasedByDestructorsDieInTheSamePass) {
    int destroyed = 0;
    Object* chain = new Tracked(&destroyed);
    for (int i = 0; i < 5; ++i)
        chain = new Holder(chain, &destroyed);
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 6);
    EXPECT_EQ(Object::_GetAutoDeleteCount(), 0);
}

TEST_F(ObjectTest, DeletionListGrowsPastItsFirstSize) {
    int destroyed = 0;
    // None of the objects is stored, so all 3000 wait on the list at once and a single pass has to
    // destroy them.
    for (int i = 0; i < 3000; ++i)
        new Tracked(&destroyed);
    EXPECT_EQ(Object::_GetAutoDeleteCount(), 3000);
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 3000);
}

TEST_F(ObjectTest, PtrAssignmentCountsNewBeforeReleasingOld) {
    int destroyed = 0;
    Ptr<Tracked> a = new Tracked(&destroyed);
    Object::DeleteUnused();
    // If the old value were released first, the count would fall from 1 to 0 and queue the object
    // although it is still in use.
    a = a.Get();
    EXPECT_EQ(a->GetRefCount(), 1) << "assigning its own value changes no count";
    Ptr<Tracked> b = a;
    EXPECT_EQ(a->GetRefCount(), 2);
    b = a;
    EXPECT_EQ(a->GetRefCount(), 2);
    // Moving hands over b's count instead of adding one, so the total stays at 2 and b ends up
    // null.
    Ptr<Tracked> moved = std::move(b);
    EXPECT_EQ(b.Get(), nullptr);
    EXPECT_EQ(a->GetRefCount(), 2);
    moved.AssignPointer(nullptr);
    EXPECT_EQ(a->GetRefCount(), 1);
    Ptr<Object> base = a;
    EXPECT_EQ(base.Get(), static_cast<Object*>(a.Get()));
    EXPECT_EQ(a->GetRefCount(), 2);
    // The temporary Ptr holds a count of its own during the assignment and gives it back
    // afterwards, so the total returns to 2.
    base = Ptr<Tracked>(a);
    EXPECT_EQ(a->GetRefCount(), 2) << "assigning from a derived Ptr holding the same object";
    base = nullptr;
    EXPECT_EQ(a->GetRefCount(), 1);
}

TEST_F(ObjectTest, AfterFreeLibraryReleasedObjectsAreNotDestroyed) {
    int destroyed = 0;
    Ptr<Tracked> held = new Tracked(&destroyed);
    Object::DeleteUnused();
    Tracked* raw = held;
    // From here on a release still lowers the count but no longer queues the object, so raw
    // remains readable at count 0.
    _FreeLibrary();
    held = nullptr;
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(raw->GetRefCount(), 0);
    // Clearing the flag restores normal queuing. The AddRef and Release pair then takes the count
    // from 0 to 1 and back, which queues the object so that it is destroyed and not leaked.
    g_kivExiting = false;
    raw->AddRef();
    raw->Release();
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 1);
}

// With g_kivExiting set, Release takes the count the deletion list relies on, leaving an entry
// whose object has count 0. DeleteUnused treats that as a runtime error. The flag is changed in
// the child process only, so other tests do not see it.
TEST_F(ObjectDeathTest, DeletionListEntryWithoutCountIsAnError) {
    EXPECT_EXIT(
        {
            new Other();
            Object::DeleteUnused();
            Other* other = new Other();
            g_kivExiting = true;
            other->Release();
            g_kivExiting = false;
            Object::DeleteUnused();
        },
        ::testing::ExitedWithCode(1), "Runtime error KIV_Object.cpp:[0-9]+");
}

TEST_F(ObjectDeathTest, AssertionReportsBaseNameAndLine) {
    // The directory part is dropped from the reported path, and the anchored pattern allows
    // nothing else on stderr.
    EXPECT_EXIT(_Assert("Classes/foundation/KIV_Sample.cpp", 42), ::testing::ExitedWithCode(1),
                "^Runtime error KIV_Sample.cpp:42\n$");
    EXPECT_EXIT(KIV_ASSERT(1 + 1 == 3), ::testing::ExitedWithCode(1), "Runtime error ObjectTest.cpp:[0-9]+");
}

TEST_F(ObjectDeathTest, NullPtrDereferenceIsAnError) {
    Ptr<Other> empty;
    EXPECT_EXIT(empty->GetRefCount(), ::testing::ExitedWithCode(1), "Runtime error KIV_Ptr.h");
}

// Weak references

using WeakRefTest = FoundationTest;

// GetObject returns a counted reference, so the count rises to 2 while seen is in scope and falls
// back when the block ends. Without that scope, clearing target would not release the last
// reference.
TEST_F(WeakRefTest, SeesTargetUntilItIsDestroyed) {
    int destroyed = 0;
    Ptr<Tracked> target = new Tracked(&destroyed);
    Ptr<WeakRef<Tracked>> weak = new WeakRef<Tracked>(target);
    Object::DeleteUnused();
    EXPECT_EQ(target->GetRefCount(), 1) << "a weak reference does not count";
    {
        Ptr<Tracked> seen = weak->GetObject();
        EXPECT_EQ(seen.Get(), target.Get());
        EXPECT_EQ(target->GetRefCount(), 2);
    }
    target = nullptr;
    EXPECT_NE(weak->GetObject(), nullptr) << "queued, not yet destroyed";
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(weak->GetObject(), nullptr);
}

// Under the address sanitizer a block freed too early or kept after the last user shows up here.
TEST_F(WeakRefTest, BlockGoesWithWhicheverSideGoesLast) {
    // The first part lets the target die before its two weak references, the second lets the only
    // weak reference die before the target.
    int destroyed = 0;
    {
        Ptr<Tracked> target = new Tracked(&destroyed);
        Ptr<WeakRef<Tracked>> first = new WeakRef<Tracked>(target);
        Ptr<WeakRef<Tracked>> second = new WeakRef<Tracked>(target);
        target = nullptr;
        Object::DeleteUnused();
        EXPECT_EQ(second->GetObject(), nullptr);
        // Dropping one weak reference must leave the block intact for the other, which still has
        // to answer null.
        first = nullptr;
        Object::DeleteUnused();
        EXPECT_EQ(second->GetObject(), nullptr);
    }
    Object::DeleteUnused();
    {
        Ptr<Tracked> target = new Tracked(&destroyed);
        Ptr<WeakRef<Tracked>> weak = new WeakRef<Tracked>(target);
        weak = nullptr;
        Object::DeleteUnused();
        // The target has already lost its earlier weak reference, and a new one must still find
        // it.
        Ptr<WeakRef<Tracked>> later = new WeakRef<Tracked>(target);
        EXPECT_EQ(later->GetObject().Get(), target.Get());
    }
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(WeakRefTest, WorksThroughABaseClass) {
    Ptr<Other> other = new Other();
    Ptr<WeakRef<Object>> weak = new WeakRef<Object>(other);
    EXPECT_EQ(weak->GetObject().Get(), static_cast<Object*>(other.Get()));
}

TEST_F(WeakRefTest, NullTargetIsAnError) {
    EXPECT_EXIT(new WeakRef<Other>(nullptr), ::testing::ExitedWithCode(1), "Runtime error KIV_WeakRef.h");
}

// Blind references and casts

using BlindRefTest = FoundationTest;

TEST_F(BlindRefTest, HoldsAnUncountedPointer) {
    Ptr<Other> target = new Other();
    // Drops the creation count first, so the 1 checked below is the Ptr's alone. The blind
    // reference adds none, which leaves target as the one keeping the object alive.
    Object::DeleteUnused();
    Ptr<BlindRef<Other>> blind = new BlindRef<Other>(target);
    EXPECT_EQ(target->GetRefCount(), 1);
    EXPECT_EQ(blind->GetObject().Get(), target.Get());
    EXPECT_EQ(blind->Get(), target.Get());
    EXPECT_EXIT(new BlindRef<Other>(nullptr), ::testing::ExitedWithCode(1), "Runtime error KIV_BlindRef.h");
}

// A null pointer passes through the cast as null; an object of another class ends the process
// instead of giving null, so the cast is no way to probe for a type.
TEST_F(BlindRefTest, ObjectCastChecksTheClass) {
    Ptr<Other> other = new Other();
    EXPECT_EQ(ObjectCast<Other>(nullptr), nullptr);
    EXPECT_EQ(ObjectCast<Other>(other), other.Get());
    EXPECT_EXIT(ObjectCast<Str>(other), ::testing::ExitedWithCode(1), "Runtime error KIV_ObjectCast.h");
}

// Registration

namespace {

// The initialisers below append their numbers here. The test expects the list to be complete
// before it calls _InitLibrary itself.
std::vector<int> g_initOrder;
bool g_strReadyAtLevelZero = false;

struct FirstAtZero {
    static void _KivInitClass() {
        g_strReadyAtLevelZero = Str::Empty != nullptr;
        g_initOrder.push_back(1);
    }
};
struct SecondAtZero {
    static void _KivInitClass() { g_initOrder.push_back(2); }
};
struct NeededByLaterAtTwo {
    static void _KivInitClass() { g_initOrder.push_back(4); }
};
// Needs the statics of a level-0 class and runs its initialiser first.
struct LaterAtTwo {
    static void _KivInitClass() {
        // The node is found by the address of its initialiser, so this must be the same function
        // that was registered.
        _KivInitNode::RunPending(&NeededByLaterAtTwo::_KivInitClass);
        g_initOrder.push_back(3);
    }
};

// Registration order matters, because nodes of the same level run last registered first.
// LaterAtTwo has the other level and runs before these three: it pulls in 4 and then adds 3. Back
// at the default level NeededByLaterAtTwo is no longer pending and is skipped, then come 2 and 1.
KIV_REGISTER_CLASS(FirstAtZero, KIV_INIT_LEVEL_DEFAULT);
KIV_REGISTER_CLASS(SecondAtZero, KIV_INIT_LEVEL_DEFAULT);
KIV_REGISTER_CLASS(NeededByLaterAtTwo, KIV_INIT_LEVEL_DEFAULT);
KIV_REGISTER_CLASS(LaterAtTwo, KIV_INIT_LEVEL_STRING_TABLE);

}  // namespace

TEST(LibraryTest, InitialisersRunByLevelThenInReverseRegistration) {
    EXPECT_EQ(g_initOrder, (std::vector<int>{4, 3, 2, 1})) << "a dependency run early is not run again";
    EXPECT_TRUE(g_strReadyAtLevelZero) << "shared strings come first";
    // The registration macro names its node after the class, and pending turns false once the
    // initialiser has run.
    EXPECT_FALSE(_KivInitNodeInstFirstAtZero.pending);
    _InitLibrary();
    EXPECT_EQ(g_initOrder.size(), 4u) << "a second run skips the nodes already run";
}
