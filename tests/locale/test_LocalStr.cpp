/*
 * Checks how a text is looked up in the device's language, how language files are parsed and when
 * string constants come into being. A lookup goes through function pointers for the locale, the
 * files and the clock, which the fixture points at a fake platform. The chosen language and its
 * table are static state that outlives a test, so the fixture resets them before and after each
 * one. The file tests need none of this and call the parsing functions directly, while the last
 * test looks at the order in which the library initialises its modules.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "KIV_CppLineReaderOnBuf.h"
#include "KIV_Library.h"
#include "KIV_LocalStr.h"
#include "KIV_PDTimeMeter.h"
#include "KIV_StringTable.h"

namespace {

using Kiv::CppLineReader;
using Kiv::CppLineReaderOnBuf;
using Kiv::LocalStr;
using Kiv::Map;
using Kiv::Ptr;
using Kiv::Str;

// Copies the bytes into a heap block with no terminating zero, so the reader must go by the size
// it is given. The block is not freed here. Empty input works too, as new char[0] gives a valid
// pointer.
CppLineReader* ReaderOver(const std::string& bytes) {
    char* block = new char[bytes.size()];
    std::memcpy(block, bytes.data(), bytes.size());
    return new CppLineReaderOnBuf(block, static_cast<int>(bytes.size()), true);
}

// The platform as the tests see it: a locale code, packaged files by name, a clock.
struct FakePlatform {
    // The members are static because the platform is set as plain function pointers, which carry
    // no object with them.
    static inline int locale = LocalStr::LOCALE_ENGLISH;
    static inline uint32_t now = 0;
    static inline int localeReads = 0;
    static inline std::map<std::string, int> opened;
    static inline std::map<std::string, std::string> files;

    static int GetLocale() {
        ++localeReads;
        return locale;
    }
    static CppLineReader* OpenTextFile(const char* name) {
        // Counts the attempt before the file is looked up, so opening a missing file is counted as
        // well.
        ++opened[name];
        auto it = files.find(name);
        return it == files.end() ? nullptr : ReaderOver(it->second);
    }
    static uint32_t Tick() { return now; }
};

// Localisable texts of the tests' own string table, as the game's generated table defines its texts.
KIV_LOCALSTR_CONSTANT(_STRTEST1_Cancel, "Cancel");
// The German file of the fixture translates this text and the French one does not, which lets a
// test see whether the old table is gone after a switch.
KIV_LOCALSTR_CONSTANT(_STRTEST2_OK, "OK");

class LocalStrTest : public testing::Test {
protected:
    void SetUp() override {
        // Comes first because it creates the string constants that the tests dereference. It runs
        // again for each test, so it has to allow repeated calls.
        Kiv::_InitLibrary();
        FakePlatform::locale = LocalStr::LOCALE_ENGLISH;
        FakePlatform::now = 5000;
        FakePlatform::localeReads = 0;
        FakePlatform::opened.clear();
        FakePlatform::files = {{"strings.german", "Cancel\nAbbrechen\nOK\nJa\n"},
                               {"strings.french", "Cancel\nAnnuler\n"}};
        // Forgets the language and the time of the last check left by an earlier test. Otherwise a
        // lookup at 5000 could count as too soon for a new check and show the old language.
        LocalStr::_ResetState();
        LocalStr::SetPlatform(&FakePlatform::GetLocale, &FakePlatform::OpenTextFile);
        Kiv::_SetTickSource(&FakePlatform::Tick);
    }
    void TearDown() override {
        LocalStr::_ResetState();
        // Takes the fake functions out again, so later tests in the same process do not call them.
        LocalStr::SetPlatform(nullptr, nullptr);
        Kiv::_SetTickSource(nullptr);
        Kiv::Object::DeleteUnused();
    }

    static std::string Cancel() { return _STRTEST1_Cancel->Load()->GetString(); }
};

TEST_F(LocalStrTest, EnglishReadsNoFileAndAnswersTheSourceItself) {
    Str* shown = _STRTEST1_Cancel->Load();
    // Compares pointers, not texts: English returns the source object itself.
    EXPECT_EQ(shown, _STRTEST1_Cancel->GetSource());
    EXPECT_EQ(shown->GetString(), "Cancel");
    EXPECT_TRUE(FakePlatform::opened.empty());
}

TEST_F(LocalStrTest, GermanDeviceGetsTheGermanTranslation) {
    FakePlatform::locale = LocalStr::LOCALE_GERMAN;
    EXPECT_EQ(Cancel(), "Abbrechen");
    EXPECT_EQ(FakePlatform::opened["strings.german"], 1);
}

TEST_F(LocalStrTest, TextWithoutTranslationFallsBack) {
    FakePlatform::locale = LocalStr::LOCALE_GERMAN;
    Ptr<Str> key = Str::Create("Menu");
    Ptr<Str> fallback = Str::Create("fallback");
    // Without a translation the lookup returns the very object passed as the fallback, or the key
    // if no fallback is given.
    EXPECT_EQ(LocalStr::LoadLocalStr(key, fallback), fallback.Get());
    EXPECT_EQ(LocalStr::LoadLocalStr(key), key.Get());
}

// The first lookup checks the locale at 5000. At 5050 and 5100 the difference is 50 and 100, which
// is not more than 100, so German stays. At 5101 it is 101 and the locale is read a second time.
// Had the lookup at 5050 moved the last check, the difference would be only 51 and German would
// still show.
TEST_F(LocalStrTest, LanguageChangeIsSeenOnlyAfterMoreThan100Ms) {
    FakePlatform::locale = LocalStr::LOCALE_GERMAN;
    EXPECT_EQ(Cancel(), "Abbrechen");  // checked at 5000
    FakePlatform::locale = LocalStr::LOCALE_ENGLISH;
    FakePlatform::now = 5050;
    EXPECT_EQ(Cancel(), "Abbrechen");  // a lookup without a check does not move the last check
    FakePlatform::now = 5100;
    EXPECT_EQ(Cancel(), "Abbrechen");
    EXPECT_EQ(FakePlatform::localeReads, 1);
    FakePlatform::now = 5101;
    EXPECT_EQ(Cancel(), "Cancel");
    EXPECT_EQ(FakePlatform::localeReads, 2);
}

// A check that finds the same language keeps the table, so the count stays at 1 after the first
// 200 ms. Going to French replaces the table, and coming back to German has to open its file a
// second time.
TEST_F(LocalStrTest, SwitchingBackAndForthReloadsEachFileButNotAnUnchangedOne) {
    FakePlatform::locale = LocalStr::LOCALE_GERMAN;
    EXPECT_EQ(Cancel(), "Abbrechen");
    FakePlatform::now += 200;
    EXPECT_EQ(Cancel(), "Abbrechen");
    EXPECT_EQ(FakePlatform::opened["strings.german"], 1);
    FakePlatform::locale = LocalStr::LOCALE_FRENCH;
    FakePlatform::now += 200;
    EXPECT_EQ(Cancel(), "Annuler");
    EXPECT_EQ(_STRTEST2_OK->Load()->GetString(), "OK");  // the German table is gone
    FakePlatform::locale = LocalStr::LOCALE_GERMAN;
    FakePlatform::now += 200;
    EXPECT_EQ(Cancel(), "Abbrechen");
    EXPECT_EQ(FakePlatform::opened["strings.german"], 2);
}

// The start is 64 ticks before the 32-bit counter wraps. At 0x10 the unsigned difference is 64 +
// 16 = 80, still too soon, and at 0x30 it is 64 + 48 = 112, which allows a check. A plain test for
// a later time would fail here, as both values are smaller than the start.
TEST_F(LocalStrTest, CheckIntervalIsAnUnsignedDifferenceAcrossTheTickWrap) {
    FakePlatform::now = 0xFFFFFFC0u;
    FakePlatform::locale = LocalStr::LOCALE_GERMAN;
    EXPECT_EQ(Cancel(), "Abbrechen");
    FakePlatform::locale = LocalStr::LOCALE_ENGLISH;
    FakePlatform::now = 0x10;  // 80 ms later
    EXPECT_EQ(Cancel(), "Abbrechen");
    FakePlatform::now = 0x30;  // 112 ms later
    EXPECT_EQ(Cancel(), "Cancel");
}

TEST_F(LocalStrTest, MissingFileOrUnknownLanguageShowsEnglish) {
    FakePlatform::locale = LocalStr::LOCALE_RUSSIAN;  // no Russian file in this fixture
    EXPECT_EQ(Cancel(), "Cancel");
    EXPECT_EQ(FakePlatform::opened["strings.russian"], 1);
    // A code that belongs to no language has no file name, so nothing more is opened and the
    // Russian attempt remains the only entry.
    FakePlatform::locale = 9;
    FakePlatform::now += 200;
    EXPECT_EQ(Cancel(), "Cancel");
    EXPECT_EQ(FakePlatform::opened.size(), 1u);
}

TEST_F(LocalStrTest, WithoutPlatformTheLanguageIsEnglish) {
    // Undoes the fixture's setup: null pointers must be accepted and mean English.
    LocalStr::SetPlatform(nullptr, nullptr);
    EXPECT_EQ(Cancel(), "Cancel");
}

TEST(LocalStrFiles, EveryLocaleHasItsFile) {
    EXPECT_STREQ(LocalStr::GetLanguageFileName(LocalStr::LOCALE_RUSSIAN), "strings.russian");
    EXPECT_STREQ(LocalStr::GetLanguageFileName(LocalStr::LOCALE_GERMAN), "strings.german");
    EXPECT_STREQ(LocalStr::GetLanguageFileName(LocalStr::LOCALE_FRENCH), "strings.french");
    EXPECT_STREQ(LocalStr::GetLanguageFileName(LocalStr::LOCALE_SPANISH), "strings.spanish");
    EXPECT_STREQ(LocalStr::GetLanguageFileName(LocalStr::LOCALE_ITALIAN), "strings.italian");
    // Null means that there is no file to read. English and unknown codes both give it.
    EXPECT_EQ(LocalStr::GetLanguageFileName(LocalStr::LOCALE_ENGLISH), nullptr);
    EXPECT_EQ(LocalStr::GetLanguageFileName(7), nullptr);
}

TEST(LocalStrFiles, UnescapesTheFileEscapes) {
    // Backslashes are doubled by C++, so the file holds half as many as shown. The text is read
    // from left to right and an escaped backslash uses up both characters: two backslashes and an
    // n give a backslash and an n, while three and an n give a backslash and a line break. An
    // unknown escape and a lone backslash at the end stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"Level\\ncompleted!", "Level\ncompleted!"},
        {"a\\rb\\tc", "a\rb\tc"},
        {"say \\\"hi\\\"", "say \"hi\""},
        {"one \\\\ two", "one \\ two"},
        {"\\x stays", "\\x stays"},
        {"\\\\n is not a break", "\\n is not a break"},
        {"\\\\\\n", "\\\n"},
        {"end\\", "end\\"},
        {"\\Q\\n", "\\Q\n"},
    };
    for (auto [line, text] : cases) {
        Ptr<Str> unescaped = LocalStr::Unescape(line);
        EXPECT_EQ(unescaped->GetString(), text) << line;
    }
}

// Copies the table into a std::map of plain strings, so results are compared by text and do not
// depend on object identity or the table's own order.
std::map<std::string, std::string> Read(const std::string& bytes) {
    std::unique_ptr<CppLineReader> reader(ReaderOver(bytes));
    Ptr<Map<Str*, Str*>> table = new Map<Str*, Str*>();
    LocalStr::ReadLanguageFile(reader.get(), table);
    std::map<std::string, std::string> pairs;
    for (auto& [key, value] : *table)
        pairs[key->GetString()] = value->GetString();
    return pairs;
}

TEST(LocalStrFiles, ReadsLinesInPairs) {
    using Pairs = std::map<std::string, std::string>;
    // Keys are unescaped as well as values. The source text in the program holds a real line
    // break, so a key left in its escaped form would not be found.
    EXPECT_EQ(Read("Cancel\nAbbrechen\nLevel\\ncompleted!\nLevel\\ngeschafft!\n"),
              (Pairs{{"Cancel", "Abbrechen"}, {"Level\ncompleted!", "Level\ngeschafft!"}}));
    // An empty line between a source and its translation is skipped.
    EXPECT_EQ(Read("Cancel\n\n\r\nAbbrechen\r\nOK\r\rJa"), (Pairs{{"Cancel", "Abbrechen"}, {"OK", "Ja"}}));
    // A blank first line and a byte-order mark do not shift the pairs.
    EXPECT_EQ(Read("\n\xEF\xBB\xBF"
                   "Cancel\nAbbrechen\n"),
              (Pairs{{"Cancel", "Abbrechen"}}));
    // A final source without translation is dropped.
    EXPECT_EQ(Read("Cancel\nAbbrechen\nOK\n"), (Pairs{{"Cancel", "Abbrechen"}}));
    EXPECT_EQ(Read(""), Pairs{});
}

TEST(LocalStrFilesDeathTest, RepeatedSourceIsAnAssertion) {
    // The statement runs in a child process, which must exit with code 1 and print the message to
    // stderr. A repeated source thus stops the program instead of replacing the first translation.
    EXPECT_EXIT(Read("OK\nJa\nOK\nGut\n"), testing::ExitedWithCode(1), "Runtime error KIV_Map.h:");
}

KIV_STR_CONSTANT(STRTEST0_Plain, "plain");

// Runs at level 1, after every string-table constant of level 2.
bool g_constantsReadyAtLevel1 = false;
void _KivInitModuleLocaleTestProbe() {
    // Only records what it sees, since it runs inside the library's initialisation and not in a
    // test. It compares pointers and does not touch the texts.
    g_constantsReadyAtLevel1 = _STRTEST1_Cancel != nullptr && STRTEST0_Plain != nullptr;
}
KIV_REGISTER_MODULE(LocaleTestProbe, Kiv::KIV_INIT_LEVEL_FONT);

TEST(StringTable, ConstantsExistBeforeLevel1Initialisers) {
    // An earlier test in the same process may have initialised the library already. The flag is
    // global and keeps its value, so the result does not depend on the order of the tests.
    Kiv::_InitLibrary();
    EXPECT_TRUE(g_constantsReadyAtLevel1);
    EXPECT_EQ(STRTEST0_Plain->GetString(), "plain");
    ASSERT_NE(_STRTEST1_Cancel, nullptr);
    EXPECT_EQ(_STRTEST1_Cancel->GetSource()->GetString(), "Cancel");
}

}  // namespace
