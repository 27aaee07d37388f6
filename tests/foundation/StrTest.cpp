/*
 * Covers Str, the immutable byte string of the library, together with the character helpers and
 * the copy out of a ByteBuffer. Lengths and positions count bytes, not characters, and case
 * folding touches ASCII letters only. Search, cut, replace and format calls return positions or
 * Str objects, which the tests compare as plain text through _GetSimpleStr. Arguments out of range
 * are either clamped or end the process, depending on the method, and the tests fix which.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "FoundationTestSupport.h"
#include "KIV_ByteBuffer.h"
#include "KIV_Char.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

using namespace Kiv;
using KivTest::FoundationTest;

namespace {

// The result is not stored, so it lives until the next Object::DeleteUnused; tests that keep a
// text for longer put it into a Ptr.
Str* S(const char* text) {
    return Str::Create(text);
}

}  // namespace

using StrTest = FoundationTest;

TEST_F(StrTest, SharedConstants) {
    ASSERT_NE(Str::Empty, nullptr);
    EXPECT_EQ(Str::Empty->_GetSimpleStr(), "");
    EXPECT_EQ(Str::Space->_GetSimpleStr(), " ");
    EXPECT_EQ(Str::NewLine->_GetSimpleStr(), "\n");
    EXPECT_EQ(Str::NewLine2->_GetSimpleStr(), "\n\n");
    Str* params[] = {Str::PARAM1, Str::PARAM2, Str::PARAM3, Str::PARAM4, Str::PARAM5};
    const char* texts[] = {"@1", "@2", "@3", "@4", "@5"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(params[i]->_GetSimpleStr(), texts[i]);
    // This pass drops the creation counts, so the 1 checked next is the count of the shared
    // constant itself.
    Object::DeleteUnused();
    EXPECT_EQ(Str::Empty->GetRefCount(), 1) << "shared constants are never released";
}

TEST_F(StrTest, CreationKeepsBytesUnchanged) {
    // The accented letter takes two bytes in UTF-8, so the length is 3 for two characters.
    EXPECT_EQ(S("h\xc3\xa9")->GetLength(), 3);
    // The length is passed explicitly because a plain C string would end at the zero byte; the Str
    // has to keep all three bytes.
    EXPECT_EQ(Str::Create(std::string("a\0b", 3))->GetLength(), 3);
    EXPECT_EQ(Str::FromBytes("abcdef", 3)->_GetSimpleStr(), "abc");
    EXPECT_EQ(Str::FromBytes(nullptr, 0)->GetLength(), 0);
    EXPECT_EQ(Char::ToString('x')->_GetSimpleStr(), "x");
    EXPECT_EQ(S("abc")->GetAt(2), 'c');
    // The last valid index is length minus one, so 3 is already an error for "abc".
    EXPECT_EXIT(S("abc")->GetAt(3), ::testing::ExitedWithCode(1), "Runtime error KIV_Str.cpp");
}

TEST_F(StrTest, PrefixSuffixAndEquality) {
    Ptr<Str> text = S("Hello World");
    EXPECT_TRUE(text->Equals(S("Hello World")));
    EXPECT_FALSE(text->Equals(S("hello world")));
    EXPECT_TRUE(text->StartsWith(S("Hello")));
    EXPECT_TRUE(text->StartsWith(Str::Empty));
    EXPECT_TRUE(Str::Empty->StartsWith(Str::Empty));
    EXPECT_FALSE(S("He")->StartsWith(S("Hello")));
    EXPECT_TRUE(text->EndsWith(S("World")));
    EXPECT_FALSE(text->EndsWith(S("world")));
    EXPECT_TRUE(text->StartsWithNoCase(S("hELLO")));
    EXPECT_TRUE(text->EndsWithNoCase(S("WORLD")));
    // The two letters differ only in case, but their second bytes are 0x89 and 0xA9, and bytes
    // outside ASCII are compared as they are.
    EXPECT_FALSE(S("\xc3\x89")->StartsWithNoCase(S("\xc3\xa9"))) << "only ASCII letters fold";
    EXPECT_EXIT(text->Equals(nullptr), ::testing::ExitedWithCode(1), "Runtime error KIV_Str.cpp");
}

// IndexOf takes the first position to try, while for LastIndexOf the second argument is a limit
// that the whole match must fit under. With limit 3 the match on bytes 2 and 3 of "abab" is found,
// with limit 2 only the one at 0. An empty search text gives -1 in both directions.
TEST_F(StrTest, ForwardAndBackwardSearch) {
    Ptr<Str> abab = S("abab");
    EXPECT_EQ(abab->IndexOf(S("ab"), 0), 0);
    EXPECT_EQ(abab->IndexOf(S("ab"), 1), 2);
    EXPECT_EQ(abab->IndexOf(S("abc"), 0), -1);
    EXPECT_EQ(abab->IndexOf(Str::Empty, 0), -1);
    EXPECT_EQ(abab->IndexOfNoCase(S("BA"), 0), 1);
    EXPECT_EQ(abab->LastIndexOf(S("ab"), 2), 0) << "the match at 2 would end after byte 2";
    EXPECT_EQ(abab->LastIndexOf(S("ab"), 3), 2);
    EXPECT_EQ(abab->LastIndexOf(S("ab"), 4), 2);
    EXPECT_EQ(abab->LastIndexOf(S("b"), 0), -1);
    EXPECT_EQ(abab->LastIndexOf(Str::Empty, 4), -1);
    EXPECT_EQ(abab->LastIndexOfNoCase(S("AB"), 4), 2);
    // A start of 0 is accepted on an empty text although it equals the length; in "abab" a start
    // equal to the length is an error.
    EXPECT_EQ(Str::Empty->IndexOf(S("a"), 0), -1);
    EXPECT_EXIT(abab->IndexOf(S("a"), 4), ::testing::ExitedWithCode(1), "Runtime error");
    // LastIndexOf accepts the length itself, 4, as its limit, so 5 is the first value it refuses.
    EXPECT_EXIT(abab->LastIndexOf(S("a"), 5), ::testing::ExitedWithCode(1), "Runtime error");
    EXPECT_EXIT(abab->IndexOf(S("a"), -1), ::testing::ExitedWithCode(1), "Runtime error");
}

TEST_F(StrTest, ConcatCountsNullAsEmpty) {
    EXPECT_EQ(Str::Concat(nullptr, S("a"))->_GetSimpleStr(), "a");
    EXPECT_EQ(Str::Concat(nullptr, nullptr)->_GetSimpleStr(), "");
    EXPECT_EQ(Str::Concat(S("1"), S("2"), S("3"), S("4"), S("5"), S("6"), S("7"), S("8"))->_GetSimpleStr(),
              "12345678");
}

// Left clamps its count at both ends, so -3 gives nothing and 99 the whole text. Substring is
// strict: the start must lie inside the text, the count must not be negative and the range must
// not pass the end, so 4 plus 3 fails on six bytes.
TEST_F(StrTest, LeftAndSubstring) {
    Ptr<Str> text = S("abcdef");
    EXPECT_EQ(text->Left(-3)->_GetSimpleStr(), "");
    EXPECT_EQ(text->Left(0)->_GetSimpleStr(), "");
    EXPECT_EQ(text->Left(2)->_GetSimpleStr(), "ab");
    EXPECT_EQ(text->Left(99)->_GetSimpleStr(), "abcdef");
    EXPECT_EQ(text->Substring(2, 3)->_GetSimpleStr(), "cde");
    EXPECT_EQ(text->Substring(5, 1)->_GetSimpleStr(), "f");
    EXPECT_EQ(text->Substring(0, 0)->_GetSimpleStr(), "");
    // An empty text has no valid start, so even an empty range at 0 is an error here.
    EXPECT_EXIT(Str::Empty->Substring(0, 0), ::testing::ExitedWithCode(1), "Runtime error KIV_Str.cpp");
    EXPECT_EXIT(text->Substring(4, 3), ::testing::ExitedWithCode(1), "Runtime error KIV_Str.cpp");
    EXPECT_EXIT(text->Substring(1, -1), ::testing::ExitedWithCode(1), "Runtime error KIV_Str.cpp");
}

// In "aaaa" the matches at 0 and 2 each become "aaa", which makes six letters; searching the
// inserted text again would not end. An empty search text leaves the input as it is.
TEST_F(StrTest, ReplaceNeverRescansInsertedText) {
    struct Case {
        const char* text;
        const char* find;
        const char* with;
        const char* exact;
        const char* folded;
    } cases[] = {
        {"aaaa", "aa", "aaa", "aaaaaa", "aaaaaa"},
        {"aXbxc", "x", "--", "aXb--c", "a--b--c"},
        {"abc", "", "z", "abc", "abc"},
        {"abc", "abcd", "z", "abc", "abc"},
        {"one two", "o", "", "ne tw", "ne tw"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(S(c.text)->Replace(S(c.find), S(c.with))->_GetSimpleStr(), c.exact)
            << c.text << "/" << c.find;
        EXPECT_EQ(S(c.text)->ReplaceNoCase(S(c.find), S(c.with))->_GetSimpleStr(), c.folded) << c.text;
    }
    Ptr<Str> text = S("abc");
    // The pointers are compared, not the texts: no copy is made when there is nothing to replace.
    EXPECT_EQ(text->ReplaceNoCase(Str::Empty, S("z")), text.Get()) << "nothing to find gives the same Str";
    EXPECT_EXIT(text->Replace(S("a"), nullptr), ::testing::ExitedWithCode(1), "Runtime error KIV_Str.cpp");
}

TEST_F(StrTest, FormatReplacesPlaceholdersInTurn) {
    // The placeholders are handled one after another, so inserted text can be replaced in a later
    // turn. "@1-@2" first becomes "@2-@2" and then "z-z"; the third argument has no placeholder
    // and is ignored.
    EXPECT_EQ(S("@1-@2")->Format(S("@2"), S("z"), S("w"))->_GetSimpleStr(), "z-z");
    EXPECT_EQ(S("@1: @2/@3")->Format(S("Step"), S("4"), S("9"))->_GetSimpleStr(), "Step: 4/9");
    EXPECT_EQ(S("@4@3@2@1")->Format(S("a"), S("b"), S("c"), S("d"))->_GetSimpleStr(), "dcba");
    EXPECT_EQ(S("@1x@2")->Format(S("3"), S("4"))->_GetSimpleStr(), "3x4");
    EXPECT_EQ(S("@5")->Format(S("1"), S("2"), S("3"), S("4"), S("5"))->_GetSimpleStr(), "5");
    EXPECT_EQ(S("@1")->Replace(Str::PARAM1, S("v"))->_GetSimpleStr(), "v");
}

TEST(CharTest, SpaceAndFolding) {
    for (char c : {' ', '\t', '\n', '\v', '\f', '\r'})
        EXPECT_TRUE(Char::IsSpace(c)) << int(c);
    // 0xA0 and 0x85 are spaces in some single-byte character sets, but they also occur inside
    // UTF-8 sequences and must not count as space here.
    for (char c : {'a', '\0', '_', static_cast<char>(0xA0), static_cast<char>(0x85)})
        EXPECT_FALSE(Char::IsSpace(c));
    EXPECT_EQ(KivToLower('A'), 'a');
    EXPECT_EQ(KivToLower('Z'), 'z');
    // '[' directly follows 'Z' and '@' directly precedes 'A', so these two catch a folding range
    // that is one too wide.
    EXPECT_EQ(KivToLower('['), '[');
    EXPECT_EQ(KivToLower('@'), '@');
    EXPECT_EQ(KivToLower(static_cast<char>(0xC9)), static_cast<char>(0xC9));
    Object::DeleteUnused();
}

TEST_F(StrTest, FromUtf8CopiesTheBufferBytesUnchanged) {
    Ptr<ByteBuffer> buffer = new ByteBuffer(4);
    const unsigned char bytes[] = {'a', 0xC3, 0xA9, 'z'};
    std::memcpy(buffer->GetData(), bytes, 4);
    // Start 1 and count 3 skip the 'a' and take both bytes of the accented letter plus the 'z'.
    EXPECT_EQ(Str::FromUTF8(buffer, 1, 3)->GetString(), "\xC3\xA9z");
    Ptr<ByteBuffer> empty = new ByteBuffer();
    EXPECT_EQ(Str::FromUTF8(empty, 0, 0)->GetLength(), 0);
}
