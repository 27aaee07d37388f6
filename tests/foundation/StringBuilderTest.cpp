/*
 * Tests StringBuilder, the growing counterpart of Str: appending values of different types,
 * inserting and replacing in place, comparing and searching. Each test builds its text in one
 * builder and reads it back with GetString, so later checks depend on the changes made before
 * them. Passing a builder to its own Append or Insert is allowed and has to work from the text as
 * it was before the call.
 */
#include <gtest/gtest.h>

#include "FoundationTestSupport.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"
#include "KIV_StringBuilder.h"

using namespace Kiv;
using KivTest::FoundationTest;

namespace {

// The returned Str is left to the deletion list, so it can be passed straight into a call without
// being stored.
Str* S(const char* text) {
    return Str::Create(text);
}

}  // namespace

using StringBuilderTest = FoundationTest;

TEST_F(StringBuilderTest, AppendsTextsValuesAndLines) {
    Ptr<StringBuilder> b = new StringBuilder();
    b->Append(S("x="));
    // The casts choose the overload, since a bare nullptr would fit more than one. A null text or
    // builder adds nothing.
    b->Append(static_cast<Str*>(nullptr));
    b->Append(static_cast<StringBuilder*>(nullptr));
    b->Append(42);
    b->AppendChar(',');
    // The product is beyond the int range and has to reach the long long overload without being
    // narrowed.
    b->Append(-7LL * 1000000000000LL);
    b->AppendChar(',');
    b->Append(true);
    b->Append(false);
    b->AppendChar(',');
    b->Append(0.6);
    b->AppendChar(',');
    b->Append(3.14159, 2);
    b->AppendLine();
    b->AppendLine(S("end"));
    EXPECT_EQ(b->GetString(), "x=42,-7000000000000,truefalse,0.6,3.14\r\nend\r\n");
    std::string once = b->GetString();
    // The source is the buffer that grows during the call, so the old text must be copied once and
    // not followed as it gets longer.
    b->Append(b.Get());
    EXPECT_EQ(b->GetString(), once + once);
    // Unlike Append, AppendLine does not accept a null text.
    EXPECT_EXIT(b->AppendLine(nullptr), ::testing::ExitedWithCode(1), "Runtime error KIV_StringBuilder.cpp");
}

// A negative start moves to 0 but the count is kept, so -5 with 2 gives "ab" and not nothing. A
// count past the end is shortened, and a start at the end or a negative count adds nothing.
TEST_F(StringBuilderTest, PartialAppendClampsItsRange) {
    struct Case {
        int start;
        int count;
        const char* expected;
    } cases[] = {{1, 2, "bc"}, {-5, 2, "ab"}, {3, 99, "def"}, {6, 1, ""}, {2, -1, ""}, {0, 6, "abcdef"}};
    for (const Case& c : cases) {
        Ptr<StringBuilder> b = new StringBuilder();
        b->Append(S("abcdef"), c.start, c.count);
        EXPECT_EQ(b->GetString(), c.expected) << c.start << "," << c.count;
        Ptr<StringBuilder> fromBuilder = new StringBuilder();
        fromBuilder->Append(b.Get(), 0, 99);
        EXPECT_EQ(fromBuilder->GetString(), c.expected);
    }
    Ptr<StringBuilder> b = new StringBuilder();
    EXPECT_EXIT(b->Append(static_cast<Str*>(nullptr), 0, 1), ::testing::ExitedWithCode(1), "Runtime error");
}

TEST_F(StringBuilderTest, InsertAndReplaceInPlace) {
    Ptr<StringBuilder> b = new StringBuilder();
    b->Append(S("aaaa"));
    // Replace returns the number of matches replaced, here those at 0 and 2.
    EXPECT_EQ(b->Replace(S("aa"), S("aaa")), 2);
    EXPECT_EQ(b->GetString(), "aaaaaa");
    b->Insert(0, S("<"));
    b->Insert(b->GetLength(), S(">"));
    // The builder holds "<aaaaaa>" and receives a copy of itself after the first byte: "<", then
    // "<aaaaaa>", then the remaining "aaaaaa>".
    b->Insert(1, b.Get());
    EXPECT_EQ(b->GetString(), "<<aaaaaa>aaaaaa>");
    b->ReplaceNoCase(S("A"), S("b"));
    EXPECT_EQ(b->GetString(), "<<bbbbbb>bbbbbb>");
    EXPECT_EQ(b->Replace(S("z"), S("y")), 0);
    // The length itself is a valid position and appends, as used above; one more is an error.
    EXPECT_EXIT(b->Insert(b->GetLength() + 1, S("x")), ::testing::ExitedWithCode(1), "Runtime error");
    EXPECT_EXIT(b->Insert(0, static_cast<Str*>(nullptr)), ::testing::ExitedWithCode(1), "Runtime error");
}

TEST_F(StringBuilderTest, ComparesBytewise) {
    Ptr<StringBuilder> b = new StringBuilder();
    b->Append(S("abc"));
    EXPECT_EQ(b->Compare(S("abc")), 0);
    EXPECT_LT(b->Compare(S("abd")), 0);
    EXPECT_GT(b->Compare(S("ab")), 0);
    EXPECT_LT(b->Compare(S("abcd")), 0) << "a proper prefix sorts first";
    // 'c' is 0x63 and smaller than 0xe0; as a signed char 0xe0 would be negative and reverse the
    // order.
    EXPECT_LT(b->Compare(S("ab\xe0")), 0) << "bytes compare as unsigned";
    EXPECT_EQ(b->CompareNoCase(S("ABC")), 0);
    // The result is the difference of the first two folded bytes that differ, here -2, so callers
    // should rely on its sign and not expect -1.
    EXPECT_EQ(b->CompareNoCase(S("ABE")), 'c' - 'e');
    EXPECT_TRUE(b->Equals(S("abc")));
    EXPECT_FALSE(b->Equals(S("ABC")));
    EXPECT_TRUE(b->EqualsNoCase(S("ABC")));
    EXPECT_FALSE(b->EqualsNoCase(S("ABCD")));
}

TEST_F(StringBuilderTest, SearchesAndCopiesOut) {
    Ptr<StringBuilder> b = new StringBuilder();
    b->Append(S("abAB"));
    EXPECT_EQ(b->IndexOf(S("AB")), 2);
    EXPECT_EQ(b->IndexOfNoCase(S("AB")), 0);
    EXPECT_EQ(b->IndexOfNoCase(S("AB"), 1), 2);
    EXPECT_EQ(b->LastIndexOf(S("ab")), 0);
    EXPECT_EQ(b->LastIndexOfNoCase(S("ab")), 2);
    // With limit 2 the match on bytes 2 and 3 does not fit, which leaves the one at 0.
    EXPECT_EQ(b->LastIndexOfNoCase(S("ab"), 2), 0);
    EXPECT_TRUE(b->StartsWith(S("ab")));
    EXPECT_TRUE(b->StartsWithNoCase(S("AB")));
    EXPECT_TRUE(b->EndsWith(S("AB")));
    EXPECT_TRUE(b->EndsWithNoCase(S("ab")));
    EXPECT_EQ(b->ToString()->_GetSimpleStr(), "abAB");
    EXPECT_EQ(b->ToString(1, 2)->_GetSimpleStr(), "bA");
    // The start must lie inside the text even when no bytes are asked for.
    EXPECT_EXIT(b->ToString(4, 0), ::testing::ExitedWithCode(1), "Runtime error KIV_StringBuilder.cpp");
    Ptr<StringBuilder> empty = new StringBuilder();
    // Searching an empty builder with the default positions gives -1 and is not a range error.
    EXPECT_EQ(empty->IndexOf(S("a")), -1);
    EXPECT_EQ(empty->LastIndexOf(S("a")), -1);
}
