/*
 * Checks the growable array, the map, the set and the fixed arrays, above all how they count
 * references to what they store. An object's count is compared with the number of places that hold
 * it, plus one for a Ptr in the test. A new object also carries a creation reference until
 * Object::DeleteUnused runs, so most counting tests call that first, and again after letting a
 * container go. Misuse must end the program with exit code 1 and an error naming the header;
 * EXPECT_EXIT runs such a statement in a child process, so the test continues with its objects
 * unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FoundationTestSupport.h"
#include "KIV_Array.h"
#include "KIV_FixedArray.h"
#include "KIV_Map.h"
#include "KIV_Ptr.h"
#include "KIV_Set.h"
#include "KIV_Str.h"

using namespace Kiv;
using KivTest::FoundationTest;
using KivTest::Tracked;

namespace {

// Two calls with the same text give two objects, so a test that checks identity has to keep the
// pointer.
Str* S(const char* text) {
    return Str::Create(text);
}

// Copies the texts out in array order, so that a whole array can be compared, and printed on
// failure, in one step.
std::vector<std::string> Texts(Array<Str*>* array) {
    std::vector<std::string> texts;
    for (Str* s : *array)
        texts.push_back(s->_GetSimpleStr());
    return texts;
}

// Removes itself from the array that holds its only reference, then keeps using its own state.
class SelfRemover : public Object {
public:
    int RemoveFrom(Array<SelfRemover*>* array) {
        // This takes away the last reference. The lines below may still use the object because
        // deletion waits for the next DeleteUnused.
        array->Remove(this);
        value += 1;
        return value;
    }
    int value = 41;
};

}  // namespace

using ArrayTest = FoundationTest;

TEST_F(ArrayTest, ElementMayRemoveItselfWhileRunning) {
    Ptr<Array<SelfRemover*>> array = new Array<SelfRemover*>();
    array->Add(new SelfRemover());
    // Gives up the creation reference, leaving the array's as the only one. Without this step the
    // object would survive its removal anyway and the test would prove nothing.
    Object::DeleteUnused();
    EXPECT_EQ(array->GetAt(0)->RemoveFrom(array), 42);
    EXPECT_EQ(array->GetCount(), 0);
}

TEST_F(ArrayTest, CountsEveryStoredPlace) {
    int destroyed = 0;
    Ptr<Tracked> x = new Tracked(&destroyed);
    Object::DeleteUnused();
    {
        Ptr<Array<Tracked*>> array = new Array<Tracked*>();
        array->Add(x);
        // Appends three more places: one from the Ptr, one from the first Add and three from here
        // make 5.
        array->Add(x, 3);
        EXPECT_EQ(x->GetRefCount(), 5);
        array->Insert(2, x);
        array->SetAt(0, x);
        EXPECT_EQ(x->GetRefCount(), 6) << "storing the element already there keeps its count";
        Ptr<Array<Tracked*>> copy = array->Copy();
        // The copy counts its own five places: 6 + 5 = 11.
        EXPECT_EQ(x->GetRefCount(), 11);
        // The arguments are a start and a count, so three of the five places go. The two removals
        // after it empty the copy, and its five references are gone again.
        copy->RemoveRange(1, 3);
        EXPECT_EQ(copy->GetCount(), 2);
        EXPECT_TRUE(copy->Remove(x));
        copy->RemoveAt(0);
        EXPECT_FALSE(copy->Remove(x));
        EXPECT_EQ(x->GetRefCount(), 6);
        // Growing fills the new places with null and leaves the count alone; shrinking to 1 then
        // releases four of the five places that held x.
        array->SetSize(7);
        EXPECT_EQ(array->GetAt(6), nullptr);
        array->SetSize(1);
        EXPECT_EQ(x->GetRefCount(), 2);
    }
    // Leaving the block only drops the Ptrs. The arrays are destroyed, and release what they hold,
    // in this call.
    Object::DeleteUnused();
    EXPECT_EQ(x->GetRefCount(), 1) << "destroying the array released its element";
    EXPECT_EQ(destroyed, 0);
}

TEST_F(ArrayTest, PlainValuesAndIdentitySearch) {
    Ptr<Array<int>> numbers = new Array<int>();
    // Searching from 0 is allowed in an empty array, while a start equal to the count is an error
    // once there are elements, as IndexErrors shows.
    EXPECT_EQ(numbers->IndexOf(5, 0), -1);
    for (int v : {5, 7, 5, 9})
        numbers->Add(v);
    EXPECT_EQ(numbers->IndexOf(5, 0), 0);
    EXPECT_EQ(numbers->IndexOf(5, 1), 2);
    EXPECT_TRUE(numbers->Contains(9));
    EXPECT_EQ(numbers->GetFirst(), 5);
    EXPECT_EQ(numbers->GetLast(), 9);
    numbers->SetSize(6);
    EXPECT_EQ(numbers->GetAt(5), 0);
    Ptr<Array<Str*>> texts = new Array<Str*>();
    texts->Add(S("a"));
    EXPECT_FALSE(texts->Contains(S("a"))) << "arrays compare pointers, never texts";
}

TEST_F(ArrayTest, AddRangeRules) {
    Ptr<Array<int>> src = new Array<int>();
    for (int v : {1, 2, 3, 4})
        src->Add(v);
    Ptr<Array<int>> dst = new Array<int>();
    // Index 5 is beyond the four source elements, yet it is not checked when nothing is to be
    // copied.
    dst->AddRange(src, 5, 0);
    EXPECT_EQ(dst->GetCount(), 0) << "n == 0 appends nothing whatever the index";
    dst->AddRange(src, 1, 3);
    EXPECT_EQ(std::vector<int>(dst->begin(), dst->end()), (std::vector<int>{2, 3, 4}));
    // The range itself is valid, as dst holds three elements by now; appending an array to itself
    // is what is refused.
    EXPECT_EXIT(dst->AddRange(dst, 0, 1), ::testing::ExitedWithCode(1), "Runtime error KIV_Array.h");
    // Three elements from index 2 would end at 5, past the four that exist.
    EXPECT_EXIT(dst->AddRange(src, 2, 3), ::testing::ExitedWithCode(1), "Runtime error KIV_Array.h");
    // A null source is an error even with a count of 0.
    EXPECT_EXIT(dst->AddRange(nullptr, 0, 0), ::testing::ExitedWithCode(1), "Runtime error KIV_Array.h");
}

TEST_F(ArrayTest, IndexErrors) {
    Ptr<Array<int>> one = new Array<int>();
    one->Add(1);
    EXPECT_EXIT(one->IndexOf(1, 1), ::testing::ExitedWithCode(1), "Runtime error KIV_Array.h");
    EXPECT_EXIT(one->GetAt(1), ::testing::ExitedWithCode(1), "Runtime error KIV_Array.h");
    // The index comes first here, whereas in Add(0, -1) below the value comes first and the count
    // of -1 is the error.
    EXPECT_EXIT(one->Insert(2, 0), ::testing::ExitedWithCode(1), "Runtime error KIV_Array.h");
    EXPECT_EXIT(one->RemoveRange(0, 2), ::testing::ExitedWithCode(1), "Runtime error KIV_Array.h");
    EXPECT_EXIT(one->Add(0, -1), ::testing::ExitedWithCode(1), "Runtime error KIV_Array.h");
    EXPECT_EXIT(one->SetSize(-1), ::testing::ExitedWithCode(1), "Runtime error KIV_Array.h");
    Ptr<Array<int>> empty = new Array<int>();
    EXPECT_EXIT(empty->GetFirst(), ::testing::ExitedWithCode(1), "Runtime error KIV_Array.h");
    EXPECT_EXIT(empty->GetLast(), ::testing::ExitedWithCode(1), "Runtime error KIV_Array.h");
}

TEST_F(ArrayTest, InsertSortedPlacesEqualTextsFirst) {
    Ptr<Array<Str*>> texts = new Array<Str*>();
    for (const char* t : {"a", "b", "c"})
        texts->Add(S(t));
    Str* b = S("b");
    // The new text goes in front of its equal, at 1 rather than 2, and the returned index is where
    // it was stored.
    EXPECT_EQ(texts->InsertSorted(b), 1);
    EXPECT_EQ(texts->GetAt(1), b);
    EXPECT_EQ(Texts(texts), (std::vector<std::string>{"a", "b", "b", "c"}));
    EXPECT_EQ(texts->InsertSorted(S("")), 0);
    // By now the array is "", a, b, b, c, so "cc" lands behind all five.
    EXPECT_EQ(texts->InsertSorted(S("cc")), 5);
    EXPECT_EQ(texts->InsertSorted(S("B")), 1) << "case matters: 'B' sorts before 'a'";
}

using MapTest = FoundationTest;

TEST_F(MapTest, StrKeysCompareByText) {
    Ptr<Map<Str*, Str*>> map = new Map<Str*, Str*>();
    Str* key = S("key");
    map->AddNew(key, S("one"));
    map->AddNew(S("ke"), S("prefix"));
    map->AddNew(S("Key"), S("upper"));
    Str* two = S("two");
    // Set replaces the value of a key with equal text, where AddNew would end the program, so the
    // count stays at 3.
    map->Set(S("key"), two);
    EXPECT_EQ(map->GetCount(), 3);
    EXPECT_EQ(map->TryGet(S("key"), nullptr), two);
    Ptr<Array<Str*>> keys = map->GetKeys();
    // Keys come sorted by character code: upper case before lower case, and a prefix before the
    // longer text.
    EXPECT_EQ(Texts(keys), (std::vector<std::string>{"Key", "ke", "key"}));
    EXPECT_EQ(keys->GetAt(2), key) << "the stored key object stays in place";
    EXPECT_EQ(map->TryGet(S("nope"), Str::Empty), Str::Empty);
    EXPECT_TRUE(map->ContainsKey(S("ke")));
    EXPECT_TRUE(map->Remove(S("ke")));
    EXPECT_FALSE(map->Remove(S("ke")));
    EXPECT_EXIT(map->AddNew(S("key"), S("again")), ::testing::ExitedWithCode(1), "Runtime error KIV_Map.h");
}

TEST_F(MapTest, CountsKeysAndValues) {
    int destroyed = 0;
    Ptr<Tracked> value = new Tracked(&destroyed);
    Ptr<Str> key = S("k");
    Object::DeleteUnused();
    Ptr<Map<Str*, Object*>> map = new Map<Str*, Object*>();
    map->Set(key, value);
    EXPECT_EQ(key->GetRefCount(), 2);
    EXPECT_EQ(value->GetRefCount(), 2);
    map->Set(key, value);
    EXPECT_EQ(value->GetRefCount(), 2);
    Ptr<Map<Str*, Object*>> other = new Map<Str*, Object*>();
    other->Assign(map);
    // An Assign that cleared the target before copying would lose the pairs here.
    other->Assign(other);
    EXPECT_EQ(other->GetCount(), 1) << "assigning a map to itself keeps its pairs";
    // One reference each from the Ptr, the first map and the second map.
    EXPECT_EQ(value->GetRefCount(), 3);
    map->Clear();
    other = nullptr;
    Object::DeleteUnused();
    EXPECT_EQ(key->GetRefCount(), 1);
    EXPECT_EQ(value->GetRefCount(), 1);
}

TEST_F(MapTest, NumericKeysAndEnumeration) {
    Ptr<Map<int, Str*>> map = new Map<int, Str*>();
    for (int k : {30, -5, 12})
        map->AddNew(k, S(std::to_string(k).c_str()));
    Ptr<MapEnumerator<int, Str*>> walk = new MapEnumerator<int, Str*>(map);
    // The enumerator starts in front of the first pair, so MoveNext has to succeed before a key or
    // value may be read.
    EXPECT_EXIT(walk->GetKey(), ::testing::ExitedWithCode(1), "Runtime error KIV_Map.h");
    std::vector<int> keys;
    while (walk->MoveNext()) {
        keys.push_back(walk->GetKey());
        EXPECT_EQ(walk->GetValue()->_GetSimpleStr(), std::to_string(walk->GetKey()));
    }
    EXPECT_EQ(keys, (std::vector<int>{-5, 12, 30}));
    EXPECT_FALSE(walk->MoveNext()) << "stays past the end";
    EXPECT_EXIT(walk->GetValue(), ::testing::ExitedWithCode(1), "Runtime error KIV_Map.h");
    Ptr<Map<Str*, double>> values = new Map<Str*, double>();
    values->Set(S("v"), 0.5);
    values->Set(S("v"), 0.75);
    EXPECT_EQ(values->TryGet(S("v"), 0.0), 0.75);
    Ptr<Map<long long, int>> longs = new Map<long long, int>();
    // 1 << 40 does not fit in 32 bits; a key cut to that width would become 0.
    longs->Set(1LL << 40, 1);
    EXPECT_EQ(longs->TryGet(1LL << 40, 0), 1);
}

TEST_F(MapTest, SetOfTexts) {
    Ptr<Set<Str*>> set = new Set<Str*>();
    Ptr<Str> first = S("a");
    set->Add(first);
    set->Add(S("a"));
    set->Add(S("b"));
    EXPECT_EQ(set->GetCount(), 2);
    EXPECT_TRUE(set->Contains(S("a")));
    EXPECT_FALSE(set->Contains(S("A")));
    // Adding an equal text later does not replace the object stored first.
    EXPECT_EQ(*set->begin(), first.Get());
    // The Ptr, the set and the creation reference, which is still there because this test has not
    // called DeleteUnused.
    EXPECT_EQ(first->GetRefCount(), 3);
    set->Clear();
    EXPECT_EQ(set->GetCount(), 0);
    EXPECT_EQ(first->GetRefCount(), 2);
}

using FixedArrayTest = FoundationTest;

TEST_F(FixedArrayTest, OneDimensionalResizing) {
    Ptr<FixedArray1<int>> array = new FixedArray1<int>();
    array->SetSize(3);
    array->SetAt(2, 9);
    array->SetSize(3);
    EXPECT_EQ(array->GetAt(2), 9) << "the same size keeps the contents";
    // Any change of size clears the contents, growth included, so the 9 is lost. Array's SetSize
    // keeps its elements instead.
    array->SetSize(4);
    EXPECT_EQ(array->GetAt(2), 0);
    array->SetSize(0);
    EXPECT_EQ(array->GetCount(), 0);
    EXPECT_EXIT(array->GetAt(0), ::testing::ExitedWithCode(1), "Runtime error KIV_FixedArray.h");
    EXPECT_EXIT(array->SetSize(-1), ::testing::ExitedWithCode(1), "Runtime error KIV_FixedArray.h");
    Ptr<FixedArray1<bool>> flags = new FixedArray1<bool>();
    flags->SetSize(2);
    EXPECT_FALSE(flags->GetAt(1));
}

TEST_F(FixedArrayTest, TwoDimensionalLayoutAndResizing) {
    Ptr<FixedArray2<int>> board = new FixedArray2<int>(3, 2);
    EXPECT_EQ(board->GetWidth(), 3);
    EXPECT_EQ(board->GetHeight(), 2);
    // The arguments are column, row and value; in a 3x2 board this is the last cell.
    board->SetAt(2, 1, 7);
    board->SetAt(0, 1, 4);
    board->SetSize(3, 2);
    EXPECT_EQ(board->GetAt(2, 1), 7) << "the same sizes keep the contents";
    Ptr<FixedArray2<int>> copy = board->Copy();
    // Both shapes have six cells, but a change of shape clears them all the same. Cell (1, 2) is
    // again the last one, where a 7 left behind would show.
    board->SetSize(2, 3);
    EXPECT_EQ(board->GetAt(1, 2), 0);
    EXPECT_EQ(copy->GetAt(2, 1), 7);
    EXPECT_EQ(copy->GetAt(0, 1), 4);
    copy->Fill(5);
    EXPECT_EQ(copy->GetAt(1, 0), 5);
    copy->Clear();
    EXPECT_EQ(copy->GetWidth(), 0);
    EXPECT_EQ(Ptr<FixedArray2<bool>>(new FixedArray2<bool>())->Copy()->GetWidth(), 0);
    // One size of 0 beside a nonzero one is refused, though a board with no cells at all is valid.
    EXPECT_EXIT(board->SetSize(0, 4), ::testing::ExitedWithCode(1), "Runtime error KIV_FixedArray.h");
    // The product is 2 to the power 32, which wraps to 0 in 32-bit arithmetic and could pass for
    // an empty board.
    EXPECT_EXIT(board->SetSize(65536, 65536), ::testing::ExitedWithCode(1), "Runtime error KIV_FixedArray.h");
    EXPECT_EXIT(board->GetAt(2, 0), ::testing::ExitedWithCode(1), "Runtime error KIV_FixedArray.h");
    EXPECT_EXIT(board->SetAt(0, -1, 1), ::testing::ExitedWithCode(1), "Runtime error KIV_FixedArray.h");
}

TEST_F(FixedArrayTest, CountedCellsAreReleased) {
    int destroyed = 0;
    Ptr<Tracked> x = new Tracked(&destroyed);
    Object::DeleteUnused();
    Ptr<FixedArray2<Tracked*>> cells = new FixedArray2<Tracked*>(2, 2);
    EXPECT_EQ(cells->GetAt(1, 1), nullptr);
    cells->Fill(x);
    // Four cells and the Ptr.
    EXPECT_EQ(x->GetRefCount(), 5);
    cells->SetAt(0, 0, x);
    EXPECT_EQ(x->GetRefCount(), 5);
    cells->SetAt(0, 0, nullptr);
    EXPECT_EQ(x->GetRefCount(), 4);
    // The resize releases the three cells that still held x, leaving the Ptr alone.
    cells->SetSize(1, 1);
    EXPECT_EQ(x->GetRefCount(), 1);
    cells->SetAt(0, 0, x);
    cells = nullptr;
    Object::DeleteUnused();
    EXPECT_EQ(x->GetRefCount(), 1);
    EXPECT_EQ(destroyed, 0);
}
