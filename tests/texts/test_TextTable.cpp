/*
 * Tests TextTable's parser and generators, first on small tables built in memory and then on the
 * strings.tsv kept in the source tree. Row builds one line of a table, ParseErrors runs content
 * through Parse and returns its messages, and a list of BadTable values drives one parameterised
 * test of refusals. The ShippedTable fixture parses the real file anew for each of its tests,
 * which loop over the rows and check wording rules. Translations are addressed by position: French
 * 0, German 1, Italian 2, Russian 3, Spanish 4.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "KIV_TextTable.h"

namespace {

using Texts::TextTable;

// The column order fixes the translation indexes: en is the source, and the five columns after it
// become translations[0] to translations[4]. The context cell may be empty, but its tab must be
// there, since a row needs eight cells.
const std::string HEADER = "key\ten\tfr\tde\tit\tru\tes\tcontext\n";

// Puts the same text into all five languages, so a fault in it shows up in each of them. Tests
// that need different translations write their row out by hand. The cells are joined as given,
// without escaping, so callers pass text as it would stand in the file.
std::string Row(const std::string& key, const std::string& en, const std::string& all) {
    return key + "\t" + en + "\t" + all + "\t" + all + "\t" + all + "\t" + all + "\t" + all + "\tnote\n";
}

// Also checks on each call that Parse returns true exactly when it added no error.
std::vector<std::string> ParseErrors(const std::string& content) {
    TextTable table;
    std::vector<std::string> errors;
    bool good = table.Parse(content, &errors);
    EXPECT_EQ(good, errors.empty());
    return errors;
}

// Binary mode keeps the bytes as stored, so that Parse itself sees any carriage return. A file
// that can't be opened gives an empty string.
std::string ReadTable() {
    std::ifstream in(std::string(KIV_SOURCE_DIR) + "/tools/texts/strings.tsv", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TextTable, ParsesRowsAndUnescapesTheirCells) {
    TextTable table;
    std::vector<std::string> errors;
    // The doubled backslash puts a backslash and an n into the cell; Parse turns the two into one
    // line feed, as the expectations below show.
    ASSERT_TRUE(table.Parse(HEADER + Row("CANCEL", "Cancel", "Abbrechen") +
                                Row("LEVEL_COMPLETED", "Level\\ncompleted!", "Level\\ngeschafft!"),
                            &errors));
    ASSERT_EQ(table.GetRows().size(), 2u);
    EXPECT_EQ(table.GetRows()[0].key, "CANCEL");
    EXPECT_EQ(table.GetRows()[0].source, "Cancel");
    EXPECT_EQ(table.GetRows()[1].source, "Level\ncompleted!");
    EXPECT_EQ(table.GetRows()[1].translations[1], "Level\ngeschafft!");
    EXPECT_EQ(table.GetRows()[1].line, 3);
}

struct BadTable {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    std::string content;
    // A part of the expected error, not its whole text.
    std::string message;
};

class TextTableRefuses : public testing::TestWithParam<BadTable> {};

// One fault can give several errors, for instance one per language, so it is enough that any of
// them holds the message. The check for an empty list must be fatal, because errors[0] is read
// afterwards.
TEST_P(TextTableRefuses, WithAMessageNamingTheFault) {
    std::vector<std::string> errors = ParseErrors(GetParam().content);
    ASSERT_FALSE(errors.empty());
    bool found = false;
    for (const std::string& error : errors)
        found = found || error.find(GetParam().message) != std::string::npos;
    EXPECT_TRUE(found) << errors[0];
}

// Each table has a valid row or header around a single kind of fault, so the message can be traced
// to it. Repeated placeholders count: "@1: @2/@2" is reported as @1 @2 @2 against a source with @1
// @2 @3. A raw line feed ends the row early, leaving TWO_LINES and Two, hence 2 cells. The
// no-break space after "Aus" counts as a trailing blank, just as an ordinary space does.
INSTANTIATE_TEST_SUITE_P(
    Faults, TextTableRefuses,
    testing::Values(
        BadTable{"DuplicateSource", HEADER + Row("OK", "OK", "OK") + Row("YES", "OK", "Oui"),
                 "line 3: duplicate English source"},
        BadTable{"DuplicateKey", HEADER + Row("OK", "OK", "OK") + Row("OK", "Yes", "Oui"),
                 "line 3: duplicate key OK, first on line 2"},
        BadTable{"EmptyKey", HEADER + Row("", "OK", "OK"), "key \"\" is not upper-case"},
        BadTable{"KeyNotAnIdentifier", HEADER + Row("MAIN MENU", "Main Menu", "x"),
                 "key \"MAIN MENU\" is not"},
        BadTable{"KeyNotUpperCase", HEADER + Row("Cancel", "Cancel", "x"), "key \"Cancel\" is not"},
        BadTable{"KeyStartsWithADigit", HEADER + Row("10_PERCENT", "10%", "10%"),
                 "key \"10_PERCENT\" is not"},
        BadTable{"DuplicateAfterUnescaping", HEADER + Row("A", "a\\qb", "x") + Row("B", "a\\qb", "y"),
                 "duplicate"},
        BadTable{"EmptyTranslation", HEADER + "CANCEL\tCancel\tAnnuler\t\tAnnulla\tОтмена\tCancelar\t\n",
                 "de translation is empty"},
        BadTable{"EmptySource", HEADER + Row("EMPTY", "", "x"), "en source is empty"},
        BadTable{"PlaceholderDropped", HEADER + Row("STEPS", "@1 steps", "Schritte"),
                 "placeholders none differ"},
        BadTable{"PlaceholderChanged", HEADER + Row("STEP_COUNTER", "@1: @2/@3", "@1: @2/@2"),
                 "placeholders @1 @2 @2 differ"},
        BadTable{"PlaceholderAdded", HEADER + Row("STEP", "Step", "@1 Zug"), "placeholders @1 differ"},
        BadTable{"LineTooLong", HEADER + Row("LONG", std::string(1024, 'a'), "b"), "longer than 1023 bytes"},
        // 1012 bytes of text, 1024 once its backslashes are escaped again.
        BadTable{"EscapesCountInTheLineLength",
                 HEADER + Row("A", "a", std::string(1000, 'b') + std::string(24, '\\')), "longer than 1023"},
        BadTable{"RawCarriageReturn", HEADER + Row("A", "a\rb", "c"), "raw line break"},
        BadTable{"RawLineBreakSplitsTheRow", HEADER + "TWO_LINES\tTwo\nlines\tx\tx\tx\tx\tx\t\n",
                 "expected 8 cells, found 2"},
        BadTable{"MissingCell", HEADER + "OK\tOK\tOK\tOK\tOK\tOK\t\n", "expected 8 cells, found 7"},
        BadTable{"LeadingBlankAdded", HEADER + Row("SCORE", "Score", " Score"), "leading blanks differ"},
        BadTable{"TrailingBlankDropped", HEADER + Row("FILE", "File: ", "Datei:"), "trailing blanks differ"},
        BadTable{"TrailingNoBreakSpaceAdded", HEADER + Row("OFF", "Off", "Aus\xC2\xA0"),
                 "trailing blanks differ"},
        BadTable{"NarrowNoBreakSpace", HEADER + Row("GOOD", "Good!", "Bien\xE2\x80\xAF!"), "U+202F"},
        BadTable{"NotUtf8", HEADER + Row("GOOD", "Good!", "Bien\xE9"), "not UTF-8"},
        BadTable{"ByteOrderMark", HEADER + Row("OK", "\xEF\xBB\xBFOK", "x"), "byte-order mark"},
        BadTable{"WrongHeader", "en\tfr\tde\tit\tru\tes\tcontext\n" + Row("OK", "OK", "OK"), "header"},
        BadTable{"NoFinalLineFeed", HEADER + "OK\tOK\tOK\tOK\tOK\tOK\tOK\t", "end with a line feed"}),
    [](const testing::TestParamInfo<BadTable>& info) { return std::string(info.param.name); });

// Blanks at the ends are accepted when source and translation have the same ones, and that
// includes an escaped line feed at the end of both.
TEST(TextTable, KeepsBlanksThatMatchTheSource) {
    EXPECT_TRUE(
        ParseErrors(HEADER + Row("PADDED", " @1 ", " @1 ") + Row("LEVEL", "Level\\n", "Niveau\\n")).empty());
}

// The name comes from the key alone, so rewording a text or adding a row renames nothing.
TEST(TextTable, ConstantNamesFollowTheKeys) {
    EXPECT_EQ(TextTable::ConstantName("CANCEL"), "_STR_CANCEL");
    EXPECT_EQ(TextTable::ConstantName("RATE_GOOGLE_PLAY"), "_STR_RATE_GOOGLE_PLAY");
    TextTable table;
    std::vector<std::string> errors;
    ASSERT_TRUE(table.Parse(HEADER + Row("NEW", "New", "x") + Row("CANCEL", "Cancel now", "y"), &errors));
    EXPECT_NE(table.MakeConstantsHeader().find("_STR_CANCEL;  // \"Cancel now\""), std::string::npos);
}

TEST(TextTable, EscapingRoundTripsThroughTheReadersRules) {
    const std::string text = "a\\b\n\"c\"\r\td";
    // Backslash, line feed, carriage return and tab are escaped; double quotes stay as they are.
    EXPECT_EQ(TextTable::Escape(text), "a\\\\b\\n\"c\"\\r\\td");
    EXPECT_EQ(TextTable::Unescape(TextTable::Escape(text)), text);
    // Unescape takes more than Escape produces: an escaped quote loses its backslash, while the
    // unknown \x and a lone backslash at the end are kept. Pairs are read from the left, so two
    // backslashes and an n become a backslash and an n, not a line feed.
    EXPECT_EQ(TextTable::Unescape("\\\"q\\\" \\x \\\\n end\\"), "\"q\" \\x \\n end\\");
}

TEST(TextTable, LanguageFileHoldsEscapedPairsInTableOrder) {
    TextTable table;
    std::vector<std::string> errors;
    ASSERT_TRUE(table.Parse(HEADER + "CANCEL\tCancel\tAnnuler\tAbbrechen\tAnnulla\tОтмена\tCancelar\t\n" +
                                Row("LEVEL_COMPLETED", "Level\\ncompleted!", "X\\nY"),
                            &errors));
    // The file alternates English and translated lines. Line feeds stay escaped in it, since a raw
    // one would split a text and shift the pairs after it.
    EXPECT_EQ(table.MakeLanguageFile(1), "Cancel\nAbbrechen\nLevel\\ncompleted!\nX\\nY\n");
    EXPECT_EQ(table.MakeLanguageFile(3), "Cancel\nОтмена\nLevel\\ncompleted!\nX\\nY\n");
}

TEST(TextTable, ConstantsAreDeclaredAndDefinedInTableOrder) {
    TextTable table;
    std::vector<std::string> errors;
    ASSERT_TRUE(
        table.Parse(HEADER + Row("CANCEL", "Cancel", "x") + Row("SAY_HI", "Say \"hi\"\\n", "y\\n"), &errors));
    std::string header = table.MakeConstantsHeader();
    std::string source = table.MakeConstantsSource();
    EXPECT_NE(header.find("extern Kiv::Ptr<Kiv::LocalStr> _STR_CANCEL;  // \"Cancel\"\n"), std::string::npos);
    // Searching for both definitions as one string proves their order and that nothing stands
    // between them.
    EXPECT_NE(source.find("KIV_LOCALSTR_CONSTANT(_STR_CANCEL, \"Cancel\");\n"
                          "KIV_LOCALSTR_CONSTANT(_STR_SAY_HI, \"Say \\\"hi\\\"\\n\");\n"),
              std::string::npos);
}

TEST(TextTable, CppLiteralEscapesEveryByteOutsidePrintableAscii) {
    EXPECT_EQ(TextTable::CppLiteral("a\\\"\n\t\r"), "\"a\\\\\\\"\\n\\t\\r\"");
    // The literal is split because a hex escape takes in as many hex digits as follow, so the 1
    // would join \xA0. The expected output uses octal escapes, which end after three digits, so
    // there the 1 can follow directly.
    EXPECT_EQ(TextTable::CppLiteral("\xC2\xA0"
                                    "1"),
              "\"\\302\\2401\"");
}

// The shipped table: its checks pass and the house rules for its translations hold.
class ShippedTable : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test's body, so no test loops over a table
    // that failed to parse. errors[0] is evaluated only on failure, when Parse has left at least
    // one message.
    void SetUp() override {
        std::vector<std::string> errors;
        ASSERT_TRUE(table.Parse(ReadTable(), &errors)) << errors[0];
    }
    TextTable table;
};

TEST_F(ShippedTable, NeverTranslatesTheGamesName) {
    for (const Texts::TextRow& row : table.GetRows()) {
        if (row.source.find("Tintwell") == std::string::npos) continue;
        for (const std::string& translation : row.translations) {
            EXPECT_NE(translation.find("Tintwell"), std::string::npos) << translation;
        }
    }
}

// Several texts are laid out as markup, where "<" opens an element.
TEST_F(ShippedTable, HoldsNoMarkupCharacters) {
    for (const Texts::TextRow& row : table.GetRows()) {
        EXPECT_EQ(row.source.find('<'), std::string::npos) << row.source;
        for (const std::string& translation : row.translations) {
            EXPECT_EQ(translation.find('<'), std::string::npos) << translation;
        }
    }
}

// The text is found by its English wording. Without the count at the end, rewording it would let
// the test pass with nothing checked.
TEST_F(ShippedTable, HelpTextKeepsTheLetterS) {
    int helpTexts = 0;
    for (const Texts::TextRow& row : table.GetRows()) {
        if (row.source.find("labeled S.") == std::string::npos) continue;
        ++helpTexts;
        for (const std::string& translation : row.translations) {
            EXPECT_NE(translation.find(" S"), std::string::npos) << translation;
        }
    }
    EXPECT_EQ(helpTexts, 1);
}

TEST_F(ShippedTable, FrenchPutsANoBreakSpaceBeforeDoublePunctuation) {
    for (const Texts::TextRow& row : table.GetRows()) {
        const std::string& french = row.translations[0];
        // The colon is in this list but not in the search below: it may not follow an ordinary
        // space, yet it may follow a letter or digit directly.
        for (const char* mark : {"!", "?", ":", ";"}) {
            EXPECT_EQ(french.find(std::string(" ") + mark), std::string::npos) << french;
        }
        for (size_t at = french.find_first_of("!?;"); at != std::string::npos;
             at = french.find_first_of("!?;", at + 1)) {
            // The two bytes before the mark must be the UTF-8 form of the no-break space. The test
            // for at >= 2 comes first because at is unsigned: at - 2 would wrap round and compare
            // would throw.
            EXPECT_TRUE(at >= 2 && french.compare(at - 2, 2, "\xC2\xA0") == 0) << french;
        }
    }
}

// A Russian dash never starts a line: a no-break space ties it to the word before.
TEST_F(ShippedTable, RussianTiesTheDashToTheWordBefore) {
    const std::string dash = "\u2014";
    for (const Texts::TextRow& row : table.GetRows()) {
        const std::string& russian = row.translations[3];
        // Positions are byte offsets. Going on from at + 1 lands inside the dash's own bytes,
        // which is harmless, as a UTF-8 character never matches from its middle.
        for (size_t at = russian.find(dash); at != std::string::npos; at = russian.find(dash, at + 1)) {
            EXPECT_TRUE(at >= 2 && russian.compare(at - 2, 2, "\xC2\xA0") == 0) << russian;
        }
    }
}

// The English words of the game's terms, in any form, and the stems every translation of such a text uses
// (French, German, Italian, Russian, Spanish): one word for each thing throughout the game. A term with
// context words applies only to texts that also hold one of those.
struct Term {
    // Must be lower case, as they are looked up among the words LowerCaseWords returns.
    std::set<std::string> englishWords;
    // When empty, the term applies wherever one of its English words occurs.
    std::set<std::string> contextWords;
    // Indexed like a row's translations, so the order of the languages must match.
    std::array<std::vector<std::string>, Texts::LANGUAGE_COUNT> stems;
};

// Stems are searched for as plain, case-sensitive substrings, so both capitalisations are listed
// or the first letter is left out: "acchett" fits "Pacchetto" and "pacchetti". Forms whose stem
// changes need their own entry, such as "Zug" and "Züge".
const Term TERMS[] = {
    {{"step", "steps"},
     {},
     {{{"coup", "Coup"},
       {"Zug", "Züge"},
       {"mossa", "Mossa", "mosse", "Mosse"},
       {"Ход", "ход"},
       {"jugada", "Jugada"}}}},
    {{"level", "levels"},
     {},
     {{{"niveau", "Niveau"},
       {"Level"},
       {"livell", "Livell"},
       {"уровен", "Уровен", "уровн", "Уровн"},
       {"nivel", "Nivel"}}}},
    {{"package", "packages"},
     {},
     {{{"pack", "Pack"}, {"Paket"}, {"acchett"}, {"набор", "Набор"}, {"aquete"}}}},
    {{"star", "stars"},
     {},
     {{{"étoile", "Étoile"}, {"Stern"}, {"stell", "Stell"}, {"звёзд", "Звёзд"}, {"estrella", "Estrella"}}}},
    {{"earned", "collected", "get"},
     {"star", "stars"},
     {{{"obten"},
       {"sammel", "gesammelt", "Gesammelt"},
       {"raccol", "raccogl"},
       {"собра", "Собра"},
       {"consegu"}}}},
};

// Splits at anything that isn't a letter: "Get 3 stars!" gives get and stars. Whole words are
// compared later, so "start" doesn't count as "star".
std::set<std::string> LowerCaseWords(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    // The added space ends the last word, which would otherwise be lost when the text ends in a
    // letter.
    for (char c : text + " ") {
        // The cast is needed because isalpha is undefined for negative values, which bytes above
        // 127 have where char is signed.
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    return words;
}

// "Get 3 stars" is checked against two terms, the one for stars and the one for earning them. "Get
// ready" holds get but neither star nor stars, so the context test skips it.
TEST_F(ShippedTable, NamesEachThingWithOneWordThroughout) {
    for (const Term& term : TERMS) {
        for (const Texts::TextRow& row : table.GetRows()) {
            std::set<std::string> words = LowerCaseWords(row.source);
            auto holdsAny = [&](const std::set<std::string>& wanted) {
                return std::any_of(wanted.begin(), wanted.end(),
                                   [&](const std::string& word) { return words.count(word) > 0; });
            };
            if (!holdsAny(term.englishWords)) continue;
            if (!term.contextWords.empty() && !holdsAny(term.contextWords)) continue;
            for (int language = 0; language < Texts::LANGUAGE_COUNT; ++language) {
                const std::string& translation = row.translations[language];
                const std::vector<std::string>& stems = term.stems[language];
                // One stem is enough, wherever it stands in the translation: "Niveaux" passes
                // through "Niveau".
                bool found = std::any_of(stems.begin(), stems.end(), [&](const std::string& stem) {
                    return translation.find(stem) != std::string::npos;
                });
                EXPECT_TRUE(found) << Texts::LANGUAGES[language].column << ": " << translation;
            }
        }
    }
}

}  // namespace
