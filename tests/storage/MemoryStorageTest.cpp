/*
 * Checks the storage that keeps typed entries and child storages in memory and saves them as lines
 * of text. An entry is written as a tag, its key and its value, and a child as a tag and key, its
 * own entries and an end tag. Most tests go through the line helpers below, which save into a list
 * of lines or load from one without a file. Load reads such lines leniently and LoadStrict
 * exactly, and after a failure of either the storage is empty. Keys and texts can't hold line
 * breaks, because the format gives each of them one line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "KIV_MemoryStorage.h"
#include "KIV_TextInputOnFile.h"
#include "KIV_TextInputOnString.h"
#include "KIV_TextOutputOnFile.h"
#include "StorageTestSupport.h"

using namespace Kiv;
using Lines = std::vector<std::string>;

namespace {

Str* K(const char* key) {
    return Str::Create(key);
}

// Returns the lines even if Save fails, as EXPECT only records the failure.
Lines SaveLines(MemoryStorage* storage) {
    Ptr<StorageTest::LineCollector> out = new StorageTest::LineCollector();
    EXPECT_TRUE(storage->Save(out));
    return out->lines;
}

// Returns the storage after a failed load too, so that a caller can look at what is left; the
// result is in ok. The callers take the pointer into a Ptr.
MemoryStorage* LoadLines(const Lines& lines, bool* ok) {
    MemoryStorage* storage = new MemoryStorage();
    Ptr<StorageTest::LineSource> in = new StorageTest::LineSource(lines);
    *ok = storage->Load(in);
    return storage;
}

bool LoadsStrictly(const Lines& lines) {
    Ptr<MemoryStorage> storage = new MemoryStorage();
    // Gives a failed load something to remove; without it the emptiness check below would prove
    // less.
    storage->SetInt(K("previous"), 1);
    Ptr<StorageTest::LineSource> in = new StorageTest::LineSource(lines);
    const bool ok = storage->LoadStrict(in);
    // Checks the content only after a failure: a refused input must leave neither the old entry
    // nor part of the new ones.
    EXPECT_TRUE(ok || SaveLines(storage).empty());
    return ok;
}

}  // namespace

TEST(MemoryStorageTest, SavesEntriesInKeyOrderAsTagKeyValueLines) {
    Ptr<MemoryStorage> storage = new MemoryStorage();
    // Set before a, yet saved after it: the order of the keys counts and not that of the calls.
    storage->SetInt(K("b"), -5);
    storage->SetBool(K("a"), true);
    EXPECT_EQ(SaveLines(storage), (Lines{">1", "a", "1", ">2", "b", "-5"}));
}

TEST(MemoryStorageTest, SavesAChildBetweenItsTagAndTheEndTag) {
    Ptr<MemoryStorage> storage = new MemoryStorage();
    EXPECT_TRUE(storage->CreateChildStorage(K("c"))->SetStr(K("t"), K("x")));
    // The child's entries carry no mark of their depth. Only the end tag >6 tells where the child
    // stops and the parent goes on.
    EXPECT_EQ(SaveLines(storage), (Lines{">0", "c", ">5", "t", "x", ">6"}));
}

TEST(MemoryStorageTest, SavesEveryTypeWithItsTag) {
    Ptr<MemoryStorage> storage = new MemoryStorage();
    storage->SetBool(K("bool"), false);
    storage->SetDouble(K("double"), 0.25);
    storage->SetInt(K("int"), 2147483647);
    storage->SetLong(K("long"), -9000000000LL);
    storage->SetStr(K("text"), K(""));
    // An empty text still takes its line, so the reader can count on three lines for each entry
    // that isn't a child.
    EXPECT_EQ(SaveLines(storage), (Lines{">1", "bool", "0", ">4", "double", "0.25", ">2", "int", "2147483647",
                                         ">3", "long", "-9000000000", ">5", "text", ""}));
}

TEST(MemoryStorageTest, GettersAnswerTheDefaultForAnotherType) {
    Ptr<MemoryStorage> storage = new MemoryStorage();
    storage->SetStr(K("k"), K("text"));
    EXPECT_EQ(storage->GetInt(K("k"), 7), 7);
    EXPECT_FALSE(storage->ContainsInt(K("k")));
    EXPECT_TRUE(storage->ContainsStr(K("k")));
    EXPECT_EQ(storage->GetChildStorage(K("k")), nullptr);
    // A key holds one entry whatever its type, so the int replaces the text and GetStr falls back
    // to its default.
    storage->SetInt(K("k"), 3);
    EXPECT_EQ(storage->GetInt(K("k"), 7), 3);
    EXPECT_FALSE(storage->ContainsStr(K("k")));
    EXPECT_EQ(storage->GetStr(K("k"), nullptr), nullptr);
    EXPECT_EQ(storage->GetLong(K("absent"), -2), -2);
    EXPECT_EQ(storage->GetDouble(K("absent"), 1.5), 1.5);
    EXPECT_TRUE(storage->GetBool(K("absent"), true));
}

TEST(MemoryStorageTest, GetStrAnswersTheStoredObject) {
    Ptr<MemoryStorage> storage = new MemoryStorage();
    // Held in a Ptr so that the object outlives the comparison of addresses below.
    Ptr<Str> value = K("v");
    storage->SetStr(K("k"), value);
    EXPECT_EQ(storage->GetStr(K("k"), nullptr), value.Get());
}

TEST(MemoryStorageTest, CreateChildStorageReplacesOtherTypesAndKeepsAChild) {
    Ptr<MemoryStorage> storage = new MemoryStorage();
    storage->SetStr(K("k"), K("text"));
    Storage* child = storage->CreateChildStorage(K("k"));
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(storage->ContainsStr(K("k")));
    EXPECT_TRUE(storage->ContainsStorage(K("k")));
    child->SetInt(K("n"), 1);
    // Asking again for a child that exists gives the same object with its content. Only an entry
    // of another type is replaced.
    EXPECT_EQ(storage->CreateChildStorage(K("k")), child);
    EXPECT_EQ(storage->GetChildStorage(K("k")), child);
    EXPECT_EQ(child->GetInt(K("n"), 0), 1);
}

TEST(MemoryStorageTest, RemoveAndClear) {
    Ptr<MemoryStorage> storage = new MemoryStorage();
    storage->SetInt(K("a"), 1);
    storage->SetInt(K("b"), 2);
    EXPECT_TRUE(storage->Remove(K("a")));
    EXPECT_FALSE(storage->Remove(K("a")));
    EXPECT_EQ(storage->GetInt(K("b"), 0), 2);
    storage->Clear();
    EXPECT_TRUE(SaveLines(storage).empty());
}

// A break inside a value would be read as the next tag or key after saving. A refused SetStr
// returns false, keeps an old value and makes no entry for a new key.
TEST(MemoryStorageTest, RefusesTextValuesWithLineBreaksAndKeepsTheOldValue) {
    Ptr<MemoryStorage> storage = new MemoryStorage();
    EXPECT_TRUE(storage->SetStr(K("k"), K("old")));
    for (const char* broken : {"a\nb", "a\rb", "trailing\n", "\r"}) {
        EXPECT_FALSE(storage->SetStr(K("k"), K(broken))) << broken;
        EXPECT_EQ(storage->GetStr(K("k"), nullptr)->GetString(), "old");
    }
    EXPECT_FALSE(storage->SetStr(K("fresh"), K("x\ny")));
    EXPECT_FALSE(storage->ContainsStr(K("fresh")));
}

TEST(MemoryStorageTest, RefusesNonFiniteDoublesAndKeepsTheOldValue) {
    Ptr<MemoryStorage> storage = new MemoryStorage();
    EXPECT_TRUE(storage->SetDouble(K("d"), 0.5));
    // Load refuses such numbers as well, so a stored infinity would make the whole file
    // unreadable.
    EXPECT_FALSE(storage->SetDouble(K("d"), std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(storage->SetDouble(K("d"), std::nan("")));
    EXPECT_EQ(storage->GetDouble(K("d"), 0.0), 0.5);
}

// A bad key stops the program, while a text with a line break or a double that isn't finite is
// only refused with false. The null text at the end counts as a bad call too.
TEST(MemoryStorageDeathTest, BadKeysAreAssertions) {
    Ptr<MemoryStorage> storage = new MemoryStorage();
    EXPECT_DEATH(storage->SetInt(K("a\nb"), 1), "Runtime error KIV_MemoryStorage.cpp:");
    EXPECT_DEATH(storage->SetBool(K("a\r"), true), "Runtime error KIV_MemoryStorage.cpp:");
    EXPECT_DEATH(storage->SetStr(K(""), K("v")), "Runtime error KIV_MemoryStorage.cpp:");
    EXPECT_DEATH(storage->CreateChildStorage(K("x\n")), "Runtime error KIV_MemoryStorage.cpp:");
    EXPECT_DEATH(storage->GetInt(nullptr, 0), "Runtime error KIV_MemoryStorage.cpp:");
    EXPECT_DEATH(storage->SetStr(K("k"), nullptr), "Runtime error KIV_MemoryStorage.cpp:");
}

TEST(MemoryStorageDeathTest, SavingAnUnusedOrUnknownTypeIsAnAssertion) {
    // These are the type numbers of nodes and not the tags of the file: 5 is an error here
    // although texts are saved under >5.
    for (int type : {5, 0, 8, -1}) {
        Ptr<MemoryStorage> storage = new MemoryStorage();
        storage->SetInt(K("k"), 1);
        // Writes the type straight into the node, past the setters. Each number gets a new
        // storage, and the assertion itself fires in the death test's own process.
        storage->_FindNode(K("k"))->type = type;
        Ptr<StorageTest::LineCollector> out = new StorageTest::LineCollector();
        EXPECT_DEATH(storage->Save(out), "Runtime error KIV_MemoryStorage.cpp:") << type;
    }
}

TEST(MemoryStorageTest, LoadsWhatItSaved) {
    Ptr<MemoryStorage> storage = new MemoryStorage();
    storage->SetBool(K("sound"), true);
    storage->SetInt(K("steps"), -12);
    storage->SetLong(K("time"), 1700000000123LL);
    storage->SetDouble(K("volume"), 0.6);
    // Holds bytes above 127 and 0x7F, which must pass through unchanged.
    storage->SetStr(K("name"), K("caf\xC3\xA9 \x7F"));
    Storage* pack = storage->CreateChildStorage(K("packs"))->CreateChildStorage(K("LULA"));
    pack->SetStr(K("status"), K("ABAB"));
    // A child without entries is saved as its tag, key and end tag, so it exists after loading.
    storage->CreateChildStorage(K("empty"));

    bool ok = false;
    Ptr<MemoryStorage> loaded = LoadLines(SaveLines(storage), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(loaded->GetBool(K("sound"), false));
    EXPECT_EQ(loaded->GetInt(K("steps"), 0), -12);
    EXPECT_EQ(loaded->GetLong(K("time"), 0), 1700000000123LL);
    EXPECT_EQ(loaded->GetDouble(K("volume"), 0), 0.6);
    EXPECT_EQ(loaded->GetStr(K("name"), nullptr)->GetString(), "caf\xC3\xA9 \x7F");
    Storage* packs = loaded->GetChildStorage(K("packs"));
    ASSERT_NE(packs, nullptr);
    EXPECT_EQ(packs->GetChildStorage(K("LULA"))->GetStr(K("status"), nullptr)->GetString(), "ABAB");
    EXPECT_TRUE(loaded->ContainsStorage(K("empty")));
    // Saving the loaded tree must give the same lines again. LoadStrict depends on this, as it
    // accepts just what Save writes.
    EXPECT_EQ(SaveLines(loaded), SaveLines(storage));
    EXPECT_TRUE(LoadsStrictly(SaveLines(storage)));
}

TEST(MemoryStorageTest, DoublesKeepSixSignificantDigits) {
    Ptr<MemoryStorage> storage = new MemoryStorage();
    // Rounding to six digits turns 1234567 into 1234570. For the small number the zeros before the
    // first digit don't count, so 1.23457e-05 remains.
    storage->SetDouble(K("d"), 1234567.0);
    storage->SetDouble(K("small"), 0.000012345678);
    bool ok = false;
    Ptr<MemoryStorage> loaded = LoadLines(SaveLines(storage), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(loaded->GetDouble(K("d"), 0), 1234570.0);
    EXPECT_DOUBLE_EQ(loaded->GetDouble(K("small"), 0), 1.23457e-05);
}

// Load takes what the format allows; LoadStrict only what Save writes, so each of these but the first and
// the empty text is damage to it.
TEST(MemoryStorageTest, LoadAcceptsLenientInputAndLoadStrictOnlyWhatSaveWrites) {
    // lines is the input, saved is what Save writes after Load has taken it, and strict is the
    // answer expected from LoadStrict.
    struct Case {
        const char* what;
        Lines lines;
        Lines saved;
        bool strict;
    };
    // Where saved differs from lines, LoadStrict must refuse. Numbers are read up to the first
    // character that doesn't fit, so 12abc gives 12, and 1.0 is written back as 1. An end tag at
    // the top level stops the reading, so b is lost. Of two entries with one key the later wins,
    // and a repeated child isn't merged: a is gone and only b is left. Two children left open at
    // the end are closed by Save with two end tags.
    const std::vector<Case> cases = {
        {"empty file", {}, {}, true},
        {"blank lines between entries",
         {"", ">2", "a", "1", "", "", ">1", "b", "0", ""},
         {">2", "a", "1", ">1", "b", "0"},
         false},
        {"nested storage without its end tag",
         {">0", "c", ">0", "d", ">2", "n", "4"},
         {">0", "c", ">0", "d", ">2", "n", "4", ">6", ">6"},
         false},
        {"end tag at the top level ends the file",
         {">2", "a", "1", ">6", ">2", "b", "2"},
         {">2", "a", "1"},
         false},
        {"numbers with blanks and trailing text",
         {">2", "a", "  12abc", ">4", "d", "2.5x", ">3", "l", "-7 "},
         {">2", "a", "12", ">4", "d", "2.5", ">3", "l", "-7"},
         false},
        {"numbers not written as Save writes them",
         {">2", "a", "007", ">3", "b", "+5", ">4", "c", "1.0", ">2", "d", "-0"},
         {">2", "a", "7", ">3", "b", "5", ">4", "c", "1", ">2", "d", "0"},
         false},
        {"empty text value", {">5", "t", ""}, {">5", "t", ""}, true},
        {"a repeated key keeps the later value",
         {">2", "k", "1", ">5", "k", "two", ">2", "j", "3"},
         {">2", "j", "3", ">5", "k", "two"},
         false},
        {"a repeated child is replaced whole",
         {">0", "c", ">2", "a", "1", ">6", ">0", "c", ">2", "b", "2", ">6"},
         {">0", "c", ">2", "b", "2", ">6"},
         false},
        {"keys out of order inside a child",
         {">0", "c", ">2", "b", "1", ">2", "a", "2", ">6"},
         {">0", "c", ">2", "a", "2", ">2", "b", "1", ">6"},
         false},
    };
    for (const Case& c : cases) {
        bool ok = false;
        Ptr<MemoryStorage> loaded = LoadLines(c.lines, &ok);
        EXPECT_TRUE(ok) << c.what;
        EXPECT_EQ(SaveLines(loaded), c.saved) << c.what;
        EXPECT_EQ(LoadsStrictly(c.lines), c.strict) << c.what;
    }
}

// A settings file of blank lines or millions of records must not cost an object per line until the end of
// the frame: only what the tree keeps becomes an object.
TEST(MemoryStorageTest, LoadingMakesNoObjectForALineItDoesNotKeep) {
    constexpr int RECORDS = 1000;
    // 100000 blank lines come first; an object for each of them would exceed the limit below many
    // times over.
    std::string text(100000, '\n');
    for (int i = 0; i < RECORDS; ++i)
        text += ">2\nk" + std::to_string(i) + "\n" + std::to_string(i) + "\n\n>4\nd" + std::to_string(i) +
                "\n0.5\n";
    StorageTest::ScratchDir dir;
    const std::string path = dir.Path("lines");
    StorageTest::WriteFile(path, text);
    // The same bytes from memory and from a file, so neither reader may create an object for a
    // line on its own account.
    Ptr<TextInput> inputs[] = {new TextInputOnString(text), TextInputOnFile::OpenFile(path.c_str())};
    for (TextInput* input : inputs) {
        Ptr<MemoryStorage> storage = new MemoryStorage();
        // The counter belongs to the whole program, so only its growth during Load says anything.
        const int before = Object::_GetAutoDeleteCount();
        ASSERT_TRUE(storage->Load(input));
        // A key and a node for each entry; no blank, tag or number line.
        EXPECT_LT(Object::_GetAutoDeleteCount() - before, 2 * 2 * RECORDS + 10);
        EXPECT_EQ(storage->GetInt(K("k999"), 0), 999);
        Object::DeleteUnused();
    }
}

TEST(MemoryStorageTest, MalformedInputFailsAndLeavesTheStorageEmpty) {
    struct Case {
        const char* what;
        Lines lines;
    };
    // A number needs at least one digit at its start, so x1 fails where 12abc would pass, and
    // 99999999999 doesn't fit into an int. In the nested case the entry a has already been read
    // when the child fails, and it must go too.
    const std::vector<Case> cases = {
        {"unknown type tag", {">9", "k", "1"}},
        {"plain text as tag", {"hello"}},
        {"type 5 written as a tag number", {">7", "k", "v"}},
        {"missing key", {">2"}},
        {"empty key", {">2", "", "1"}},
        {"missing value", {">2", "k"}},
        {"bool other than 0 or 1", {">1", "k", "true"}},
        {"int without digits", {">2", "k", "x1"}},
        {"int out of range", {">2", "k", "99999999999"}},
        {"long without digits", {">3", "k", "-"}},
        {"double without digits", {">4", "k", "."}},
        {"double not finite", {">4", "k", "inf"}},
        {"failure inside a nested storage", {">2", "a", "1", ">0", "c", ">2", "n", "bad", ">6"}},
        {"empty key inside a nested storage", {">0", "c", ">5", "", "v", ">6"}},
    };
    for (const Case& c : cases) {
        Ptr<MemoryStorage> storage = new MemoryStorage();
        storage->SetInt(K("previous"), 1);
        Ptr<StorageTest::LineSource> in = new StorageTest::LineSource(c.lines);
        EXPECT_FALSE(storage->Load(in)) << c.what;
        // Neither previous nor an entry read before the error may remain.
        EXPECT_TRUE(SaveLines(storage).empty()) << c.what;
        EXPECT_FALSE(LoadsStrictly(c.lines)) << c.what;
    }
}

TEST(MemoryStorageTest, NestingDeeperThanTheLimitFails) {
    Lines deep;
    // The loop runs MAX_LOAD_DEPTH + 1 times, one level too many. The end tags can be left out
    // because Load accepts open children.
    for (int i = 0; i <= MemoryStorage::MAX_LOAD_DEPTH; ++i)
        deep.insert(deep.end(), {">0", "c"});
    // Starts as true, so the check below fails unless the load really reports false.
    bool ok = true;
    Ptr<MemoryStorage> tooDeep = LoadLines(deep, &ok);
    EXPECT_FALSE(ok);
    // A level is two lines, a tag and a key, so this removes one level and leaves exactly the
    // limit.
    deep.resize(deep.size() - 2);
    Ptr<MemoryStorage> deepest = LoadLines(deep, &ok);
    EXPECT_TRUE(ok);
}

TEST(MemoryStorageTest, SaveReportsAFailingOutput) {
    Ptr<MemoryStorage> storage = new MemoryStorage();
    storage->SetInt(K("a"), 1);
    storage->CreateChildStorage(K("b"))->SetInt(K("c"), 2);
    // The tree takes nine lines: three for a, two to open b, three for c and one end tag. Failing
    // after 0 to 8 lines hits each of them once, also those inside the child, whose error must
    // reach the outer Save.
    for (int failAfter = 0; failAfter < 9; ++failAfter) {
        Ptr<StorageTest::LineCollector> out = new StorageTest::LineCollector();
        out->failAfter = failAfter;
        EXPECT_FALSE(storage->Save(out)) << failAfter;
    }
    Ptr<StorageTest::LineCollector> out = new StorageTest::LineCollector();
    // With nine lines allowed the whole tree fits, which shows that the loop above stopped at the
    // right count.
    out->failAfter = 9;
    EXPECT_TRUE(storage->Save(out));
}

TEST(MemoryStorageTest, SettingsFileRoundTripThroughTheFileClasses) {
    StorageTest::ScratchDir dir;
    const std::string path = dir.Path("settings2.dat");
    Ptr<MemoryStorage> storage = new MemoryStorage();
    // A value far longer than the other lines, to show that neither file class cuts or splits it.
    storage->SetStr(K("long"), Str::Create(std::string(10000, 'v')));
    storage->CreateChildStorage(K("child"))->SetBool(K("b"), true);
    Ptr<TextOutputOnFile> out = TextOutputOnFile::CreateFile(path.c_str());
    EXPECT_TRUE(storage->Save(out));
    // Closing comes before the file is opened for reading, because written lines may still wait in
    // the buffer until then.
    EXPECT_TRUE(out->Close());

    Ptr<MemoryStorage> loaded = new MemoryStorage();
    Ptr<TextInputOnFile> in = TextInputOnFile::OpenFile(path.c_str());
    ASSERT_TRUE(loaded->Load(in));
    EXPECT_EQ(loaded->GetStr(K("long"), nullptr)->GetLength(), 10000);
    EXPECT_TRUE(loaded->GetChildStorage(K("child"))->GetBool(K("b"), false));
}
