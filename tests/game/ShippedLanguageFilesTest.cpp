// The five shipped language files, read with the program's own line reader and pair reader: every game
// text has its translation, exactly the one of the master table, and nothing else is in the file.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "KIV_CppLineReaderOnBuf.h"
#include "KIV_GameTexts.h"
#include "KIV_Library.h"
#include "KIV_LocalStr.h"
#include "KIV_TextTable.h"

namespace {

using Kiv::LocalStr;
using Kiv::Map;
using Kiv::Ptr;
using Kiv::Str;

// The path is relative to the source tree. Binary mode keeps line ends and UTF-8 bytes as they are
// in the file. A missing file records a failure but does not stop the test: the caller gets an
// empty string.
std::string ReadSourceFile(const std::string& path) {
    std::ifstream in(std::string(KIV_SOURCE_DIR) + "/" + path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parses one file from assets into a new table of source text to translation. The table is
// returned as a raw pointer, and both callers put it in a Ptr at once.
Map<Str*, Str*>* LoadShippedFile(const char* name) {
    std::string bytes = ReadSourceFile(std::string("assets/") + name);
    char* block = new char[bytes.size()];
    std::memcpy(block, bytes.data(), bytes.size());
    Kiv::CppLineReaderOnBuf reader(block, static_cast<int>(bytes.size()), true);
    auto* table = new Map<Str*, Str*>();
    LocalStr::ReadLanguageFile(&reader, table);
    return table;
}

// The parameter is an index into Texts::LANGUAGES. The same index picks the translation column of
// the master table, so both must keep the same order.
class ShippedLanguageFile : public testing::TestWithParam<int> {
protected:
    void SetUp() override { Kiv::_InitLibrary(); }
    void TearDown() override { Kiv::Object::DeleteUnused(); }
};

TEST_P(ShippedLanguageFile, TranslatesEveryGameTextAsTheTableDoes) {
    const Texts::Language& language = Texts::LANGUAGES[GetParam()];
    Texts::TextTable master;
    std::vector<std::string> errors;
    ASSERT_TRUE(master.Parse(ReadSourceFile("tools/texts/strings.tsv"), &errors));
    // The loop below uses one index for GAME_TEXTS and for the rows, so a difference in length has
    // to stop the test here.
    ASSERT_EQ(master.GetRows().size(), static_cast<size_t>(Tintwell::GAME_TEXT_COUNT));

    Ptr<Map<Str*, Str*>> table = LoadShippedFile(language.fileName);
    // Equal counts, together with the lookup of each text below, rule out extra entries in the
    // file as long as the sources are distinct.
    EXPECT_EQ(table->GetCount(), Tintwell::GAME_TEXT_COUNT) << language.fileName;
    for (int i = 0; i < Tintwell::GAME_TEXT_COUNT; ++i) {
        // GAME_TEXTS holds the addresses of the string constants, not their values, so an entry is
        // dereferenced once more to reach the text.
        Str* source = (*Tintwell::GAME_TEXTS[i])->GetSource();
        ASSERT_EQ(source->GetString(), master.GetRows()[i].source);
        Str* translation = table->TryGet(source, nullptr);
        ASSERT_NE(translation, nullptr) << language.fileName << " lacks \"" << source->GetString() << "\"";
        EXPECT_EQ(translation->GetString(), master.GetRows()[i].translations[GetParam()]);
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, ShippedLanguageFile, testing::Range(0, Texts::LANGUAGE_COUNT),
                         [](const testing::TestParamInfo<int>& info) {
                             // Drops the first 8 characters of the file name. GoogleTest needs
                             // what is left to be unique and made of letters, digits and
                             // underscores, which limits how a new language file can be named.
                             return std::string(Texts::LANGUAGES[info.param].fileName + 8);
                         });

// Each locale code of the device names the file whose translations are in its language.
TEST(ShippedLanguageFiles, LocaleCodesNameTheirLanguagesFile) {
    Kiv::_InitLibrary();
    // The word for Cancel differs in all five languages, so this one lookup is enough to tell
    // which file was loaded.
    const std::pair<int, const char*> expected[] = {{LocalStr::LOCALE_RUSSIAN, "Отмена"},
                                                    {LocalStr::LOCALE_GERMAN, "Abbrechen"},
                                                    {LocalStr::LOCALE_FRENCH, "Annuler"},
                                                    {LocalStr::LOCALE_SPANISH, "Cancelar"},
                                                    {LocalStr::LOCALE_ITALIAN, "Annulla"}};
    for (auto [locale, cancel] : expected) {
        Ptr<Map<Str*, Str*>> table = LoadShippedFile(LocalStr::GetLanguageFileName(locale));
        Str* translation = table->TryGet(Tintwell::_STR_CANCEL->GetSource(), nullptr);
        ASSERT_NE(translation, nullptr);
        EXPECT_EQ(translation->GetString(), cancel);
    }
    Kiv::Object::DeleteUnused();
}

}  // namespace
