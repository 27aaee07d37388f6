#include <gtest/gtest.h>

#include "FoundationTestSupport.h"
#include "KIV_Array.h"
#include "KIV_Map.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

using namespace Kiv;
using KivTest::FoundationTest;
using KivTest::Tracked;

using ObjectTest = FoundationTest;

TEST_F(ObjectTest, UnstoredObjectLivesUntilDeleteUnused) {
    int destroyed = 0;
    Tracked* object = new Tracked(&destroyed);
    EXPECT_EQ(object->GetRefCount(), 1);
    EXPECT_EQ(destroyed, 0);
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ObjectTest, StoredObjectSurvivesWithCountOne) {
    int destroyed = 0;
    Ptr<Tracked> held = new Tracked(&destroyed);
    EXPECT_EQ(held->GetRefCount(), 2);
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(held->GetRefCount(), 1);
    held = nullptr;
    EXPECT_EQ(destroyed, 0);
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ObjectTest, ContainersCountTheirElements) {
    int destroyed = 0;
    Ptr<Array<Object*>> array = new Array<Object*>();
    Ptr<Map<Str*, Object*>> map = new Map<Str*, Object*>();
    Tracked* object = new Tracked(&destroyed);
    array->Add(object);
    map->Set(Str::Create("k"), object);
    EXPECT_EQ(object->GetRefCount(), 3);
    Object::DeleteUnused();
    EXPECT_EQ(object->GetRefCount(), 2);
    array->Clear();
    map->Clear();
    Object::DeleteUnused();
    EXPECT_EQ(destroyed, 1);
}
