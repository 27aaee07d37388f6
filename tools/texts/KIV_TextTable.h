// The master table of the game's localisable texts (English source and five translations) and everything
// made from it: the five language files and the game's LocalStr constants. Used by the texts tool and its
// tests.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace Texts {

struct Language {
    const char* column;    // column name in the table header
    const char* fileName;  // resource name of the language file
};

inline constexpr int LANGUAGE_COUNT = 5;
inline constexpr std::array<Language, LANGUAGE_COUNT> LANGUAGES = {{
    {"fr", "strings.french"},
    {"de", "strings.german"},
    {"it", "strings.italian"},
    {"ru", "strings.russian"},
    {"es", "strings.spanish"},
}};

// The reader of the language files keeps at most this many bytes of a line.
inline constexpr size_t MAX_LINE_BYTES = 1023;

// Names of the generated constant files, written into Classes/game.
inline constexpr const char* CONSTANTS_HEADER = "KIV_GameTexts.h";
inline constexpr const char* CONSTANTS_SOURCE = "KIV_GameTexts.cpp";

// One row of the table, texts unescaped (the bytes the program holds).
struct TextRow {
    int line = 0;     // line number in the table file, for messages
    std::string key;  // names the row's constant
    std::string source;
    std::array<std::string, LANGUAGE_COUNT> translations;
};

class TextTable {
public:
    // Reads and checks the whole table; on any fault answers false with one message per fault.
    bool Parse(const std::string& content, std::vector<std::string>* errors);

    const std::vector<TextRow>& GetRows() const { return rows; }

    // The language file of LANGUAGES[language]: source and translation lines in table order, LF endings.
    std::string MakeLanguageFile(int language) const;
    // The header and source defining one constant per row, named by its key, in table order.
    std::string MakeConstantsHeader() const;
    std::string MakeConstantsSource() const;

    // "_STR_<KEY>": a row's constant keeps its name when rows are added, removed or reworded.
    static std::string ConstantName(const std::string& key);
    // The escaping of the language files: backslash, line feed, carriage return and tab are escaped.
    static std::string Escape(const std::string& text);
    // The reader's unescaping: \" \\ \n \r \t; a backslash before any other character stays.
    static std::string Unescape(const std::string& text);
    // The text as a C++ string literal, quotes included.
    static std::string CppLiteral(const std::string& text);

private:
    bool ParseRow(const std::string& line, int lineNumber, std::vector<std::string>* errors);
    void CheckTranslation(const TextRow& row, int language, std::vector<std::string>* errors) const;

    std::vector<TextRow> rows;
};

}  // namespace Texts
