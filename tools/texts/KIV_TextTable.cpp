/*
 * Turns the tab-separated master table into checked rows and then into the contents of the
 * generated files. Parse has to run first: it splits the content into lines and cells, unescapes
 * the texts, then compares the rows with one another and each translation with its source. The
 * Make methods walk the stored rows and escape the texts again, as language file lines or as C++
 * literals. Faults in rows are gathered as messages, and rows that parsed stay stored even when
 * Parse answers false, so its result decides whether output may be made.
 */
#include "KIV_TextTable.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace Texts {

namespace {

// Compared byte for byte with the first line. The language columns stand in the order of
// LANGUAGES, because ParseRow finds a language by its cell position and not by this name.
constexpr const char* HEADER_LINE = "key\ten\tfr\tde\tit\tru\tes\tcontext";
constexpr size_t CELL_COUNT = 1 + 1 + LANGUAGE_COUNT + 1;  // key, source, translations, context
constexpr size_t FIRST_TEXT_CELL = 1;

std::string At(int line) {
    return "line " + std::to_string(line) + ": ";
}

// Keeps empty parts: n separators give n + 1 parts, so "a\t\tb" yields "a", "" and "b". Empty text
// yields one empty part, so the result always has a first element.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Length of the UTF-8 sequence starting at text[i], or 0 when it is malformed.
size_t Utf8SequenceLength(const std::string& text, size_t i) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // 0x80 to 0xBF are continuation bytes and cannot lead; 0xC0 and 0xC1 could only start overlong
    // forms, and 0xF5 upwards would lie beyond U+10FFFF.
    size_t length = lead < 0x80   ? 1
                    : lead < 0xC2 ? 0
                    : lead < 0xE0 ? 2
                    : lead < 0xF0 ? 3
                    : lead < 0xF5 ? 4
                                  : 0;
    // A sequence cut off by the end of the text is malformed; testing this first keeps the loop
    // below inside the text.
    if (length == 0 || i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

bool IsValidUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        size_t length = Utf8SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

constexpr const char* NO_BREAK_SPACE = "\xC2\xA0";
constexpr const char* NARROW_NO_BREAK_SPACE = "\xE2\x80\xAF";

// A raw byte of a cell that the table cannot hold: a line break, a control character.
const char* RawFault(const std::string& cell) {
    // Looks at the cell as it stands in the table, still escaped, and answers nullptr when it is
    // good. The byte tests come first, so a stray control character gets its own message even if
    // the UTF-8 is broken too.
    for (char c : cell) {
        if (c == '\r' || c == '\n') return "a raw line break (write \\n)";
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "a raw control character";
    }
    if (!IsValidUtf8(cell)) return "bytes that are not UTF-8";
    if (cell.find(NARROW_NO_BREAK_SPACE) != std::string::npos)
        return "U+202F, which the font lacks (use U+00A0)";
    return nullptr;
}

// Needs at <= text.size(), since compare throws beyond that. Fewer bytes left than the prefix has
// simply compare unequal.
bool StartsWith(const std::string& text, size_t at, const char* prefix) {
    return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
bool IsAsciiBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The blanks (ASCII white space and U+00A0) at the start and at the end of a text.
std::string LeadingBlanks(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        if (IsAsciiBlank(text[i])) {
            ++i;
        } else if (StartsWith(text, i, NO_BREAK_SPACE)) {
            // U+00A0 takes two bytes in UTF-8, so both are stepped over together.
            i += 2;
        } else {
            break;
        }
    }
    return text.substr(0, i);
}

// Walks backwards from the end. A text of blanks alone comes back whole, here as well as from
// LeadingBlanks.
std::string TrailingBlanks(const std::string& text) {
    size_t end = text.size();
    while (end > 0) {
        if (IsAsciiBlank(text[end - 1])) {
            // The size test keeps end - 2 from wrapping below zero. 0xC2 is a lead byte, so in
            // valid UTF-8 this pair cannot be the tail of another character.
            --end;
        } else if (end >= 2 && StartsWith(text, end - 2, NO_BREAK_SPACE)) {
            end -= 2;
        } else {
            break;
        }
    }
    return text.substr(end);
}

// The placeholders @1 ... @5 of a text, sorted, each as often as it occurs.
std::string Placeholders(const std::string& text) {
    // Sorting lets a translation reorder its placeholders but not drop or repeat one: "@2 of @1,
    // @1" gives "112". Only one digit is read, so "@12" counts as @1.
    std::string found;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '@' && text[i + 1] >= '1' && text[i + 1] <= '5') found += text[i + 1];
    }
    std::sort(found.begin(), found.end());
    return found;
}

// A key names a constant: upper-case letters, digits and underscores, starting with a letter.
bool IsValidKey(const std::string& key) {
    // The empty test must precede key[0]. The casts matter because std::isupper and std::isdigit
    // are undefined for negative char values.
    if (key.empty() || !std::isupper(static_cast<unsigned char>(key[0]))) return false;
    return std::all_of(key.begin(), key.end(), [](char c) {
        return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
               c == '_';
    });
}

// Turns the digits from Placeholders into message text: "12" becomes "@1 @2".
std::string Describe(const std::string& placeholders) {
    if (placeholders.empty()) return "none";
    std::string text;
    for (char digit : placeholders)
        text += std::string(text.empty() ? "" : " ") + "@" + digit;
    return text;
}

}  // namespace

bool TextTable::Parse(const std::string& content, std::vector<std::string>* errors) {
    rows.clear();
    // The caller's list may already hold messages, so success is judged by whether it grew, not by
    // whether it is empty.
    size_t errorsBefore = errors->size();
    if (content.empty() || content.back() != '\n') {
        errors->push_back("the table must end with a line feed");
        return false;
    }
    // The final line feed is cut off first, or Split would add an empty last line that fails as a
    // row. A blank line elsewhere is still reported, as it has one cell.
    std::vector<std::string> lines = Split(content.substr(0, content.size() - 1), '\n');
    // Only line feeds split lines, so a table with CRLF endings fails here: its carriage return
    // stays on the header.
    if (lines[0] != HEADER_LINE)
        errors->push_back(At(1) + "the header must be the column names of the table");
    for (size_t i = 1; i < lines.size(); ++i)
        ParseRow(lines[i], static_cast<int>(i + 1), errors);

    // These checks see only the rows that ParseRow accepted, so a faulty row takes no part in
    // finding duplicates.
    std::map<std::string, int> firstLine;
    std::map<std::string, int> keyLine;
    for (const TextRow& row : rows) {
        // Language files carry the source but not the key, so two rows with the same source could
        // not be told apart there. emplace leaves an existing entry alone, so a third copy also
        // refers to the first line.
        auto [it, added] = firstLine.emplace(row.source, row.line);
        if (!added)
            errors->push_back(At(row.line) + "duplicate English source, first on line " +
                              std::to_string(it->second));
        // A repeated key would define the same constant twice in the generated source.
        auto [keyIt, keyAdded] = keyLine.emplace(row.key, row.line);
        if (!keyAdded)
            errors->push_back(At(row.line) + "duplicate key " + row.key + ", first on line " +
                              std::to_string(keyIt->second));
    }
    for (const TextRow& row : rows) {
        for (int language = 0; language < LANGUAGE_COUNT; ++language)
            CheckTranslation(row, language, errors);
    }
    return errors->size() == errorsBefore;
}

// Reports the faults of all text cells in one go, yet stores the row only if there were none. A
// wrong cell count ends it early, because the cells could no longer be matched to columns.
bool TextTable::ParseRow(const std::string& line, int lineNumber, std::vector<std::string>* errors) {
    std::vector<std::string> cells = Split(line, '\t');
    if (cells.size() != CELL_COUNT) {
        errors->push_back(At(lineNumber) + "expected " + std::to_string(CELL_COUNT) + " cells, found " +
                          std::to_string(cells.size()) + " (a raw line break or a missing cell)");
        return false;
    }
    TextRow row;
    row.line = lineNumber;
    row.key = cells[0];
    bool good = true;
    if (!IsValidKey(row.key)) {
        errors->push_back(At(lineNumber) + "key \"" + row.key +
                          "\" is not upper-case letters, digits and underscores starting with a letter");
        good = false;
    }
    // Runs over cells 1 to 6; cell 7, the context, is neither checked nor stored. Cell 2 gives
    // text 1, hence LANGUAGES[0], the "fr" column.
    for (size_t c = FIRST_TEXT_CELL; c + 1 < CELL_COUNT; ++c) {
        const size_t text = c - FIRST_TEXT_CELL;  // 0 the source, then the languages
        std::string column = text == 0 ? "en" : LANGUAGES[text - 1].column;
        // Must come before Unescape, which turns a written \n into a real line feed that would
        // then look like a fault.
        if (const char* fault = RawFault(cells[c])) {
            errors->push_back(At(lineNumber) + column + " holds " + fault);
            good = false;
            continue;
        }
        std::string plain = Unescape(cells[c]);
        if (plain.empty()) {
            errors->push_back(At(lineNumber) + column +
                              (text == 0 ? " source is empty" : " translation is empty"));
            good = false;
        } else if (StartsWith(plain, 0, "\xEF\xBB\xBF")) {
            errors->push_back(At(lineNumber) + column +
                              " starts with a byte-order mark, which the reader drops");
            // Measures the escaped form, as that is what gets written: 1000 bytes of which 30 are
            // line feeds grow to 1030 and fail, while exactly 1023 pass.
            good = false;
        } else if (Escape(plain).size() > MAX_LINE_BYTES) {
            errors->push_back(At(lineNumber) + column + " is longer than " + std::to_string(MAX_LINE_BYTES) +
                              " bytes in the language file");
            good = false;
        }
        (text == 0 ? row.source : row.translations[text - 1]) = plain;
    }
    if (good) rows.push_back(row);
    return good;
}

// Adds messages only; the row stays stored. Blanks are compared byte for byte, so a plain space in
// place of U+00A0 counts as a difference.
void TextTable::CheckTranslation(const TextRow& row, int language, std::vector<std::string>* errors) const {
    const std::string& translation = row.translations[language];
    std::string where = At(row.line) + LANGUAGES[language].column + " ";
    std::string expected = Placeholders(row.source);
    std::string found = Placeholders(translation);
    if (expected != found) {
        errors->push_back(where + "placeholders " + Describe(found) + " differ from the source's " +
                          Describe(expected));
    }
    if (LeadingBlanks(translation) != LeadingBlanks(row.source)) {
        errors->push_back(where + "leading blanks differ from the source's");
    }
    if (TrailingBlanks(translation) != TrailingBlanks(row.source)) {
        errors->push_back(where + "trailing blanks differ from the source's");
    }
}

// Each row gives exactly two lines, since Escape leaves no raw line feed inside a text. The
// language index is not checked and must lie in 0 .. LANGUAGE_COUNT - 1.
std::string TextTable::MakeLanguageFile(int language) const {
    std::string file;
    for (const TextRow& row : rows) {
        file += Escape(row.source) + "\n";
        file += Escape(row.translations[language]) + "\n";
    }
    return file;
}

std::string TextTable::MakeConstantsHeader() const {
    std::string text =
        "// The game's localisable texts: one LocalStr constant per row of tools/texts/strings.tsv, named by "
        "the\n"
        "// row's key. Written by the texts tool (target texts_update); edit the table, never this file.\n"
        "#pragma once\n"
        "\n"
        "#include \"KIV_LocalStr.h\"\n"
        "\n"
        "namespace Tintwell {\n"
        "\n"
        "// clang-format off\n";
    // The literal keeps the trailing comment on one line: line feeds are escaped, and the closing
    // quote prevents a final backslash from continuing the comment onto the next declaration.
    for (size_t i = 0; i < rows.size(); ++i) {
        text += "extern Kiv::Ptr<Kiv::LocalStr> " + ConstantName(rows[i].key) + ";  // " +
                CppLiteral(rows[i].source) + "\n";
    }
    text +=
        "// clang-format on\n"
        "\n"
        "// Every constant above, in table order (checks that each has a translation in every language "
        "file).\n"
        "inline constexpr int GAME_TEXT_COUNT = " +
        std::to_string(rows.size()) +
        ";\n"
        "extern Kiv::Ptr<Kiv::LocalStr>* const GAME_TEXTS[GAME_TEXT_COUNT];\n"
        "\n"
        "}  // namespace Tintwell\n";
    return text;
}

std::string TextTable::MakeConstantsSource() const {
    std::string text =
        "// Definitions of the game's localisable texts, each registered at initialisation level 2.\n"
        "// Written by the texts tool from tools/texts/strings.tsv.\n"
        "#include \"KIV_GameTexts.h\"\n"
        "\n"
        "#include \"KIV_StringTable.h\"\n"
        "\n"
        "namespace Tintwell {\n"
        "\n"
        "// clang-format off\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        text +=
            "KIV_LOCALSTR_CONSTANT(" + ConstantName(rows[i].key) + ", " + CppLiteral(rows[i].source) + ");\n";
    }
    // Lists the same rows in the same order as the header, whose GAME_TEXT_COUNT comes from
    // rows.size(), so the array is filled exactly.
    text += "\nKiv::Ptr<Kiv::LocalStr>* const GAME_TEXTS[GAME_TEXT_COUNT] = {\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        text += "    &" + ConstantName(rows[i].key) + ",\n";
    }
    text +=
        "};\n"
        "// clang-format on\n"
        "\n"
        "}  // namespace Tintwell\n";
    return text;
}

std::string TextTable::ConstantName(const std::string& key) {
    return "_STR_" + key;
}

// Doubling the backslash makes the result reversible: a backslash followed by the letter n is
// written \\n, which Unescape does not mistake for a line feed. Double quotes stay as they are.
std::string TextTable::Escape(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\t':
                escaped += "\\t";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string TextTable::Unescape(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has no partner and is kept as an ordinary character.
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        bool escape =
            text[i] == '\\' && next != '\0' && std::string("\"\\nrt").find(next) != std::string::npos;
        if (!escape) {
            plain += text[i];
            continue;
        }
        // A quote or a backslash stands for itself. The extra step past it stops the second
        // backslash of \\n from starting another escape.
        plain += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
        ++i;
    }
    return plain;
}

std::string TextTable::CppLiteral(const std::string& text) {
    static const char* const OCTAL = "01234567";
    std::string literal = "\"";
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            literal += std::string("\\") + c;
        } else if (c == '\n') {
            literal += "\\n";
        } else if (c == '\r') {
            literal += "\\r";
        } else if (c == '\t') {
            literal += "\\t";
        } else if (byte < 0x20 || byte >= 0x7F) {
            // Always three octal digits, the most such an escape can take, so a digit that follows
            // in the text is not drawn in, as it could be after \x. Byte 0xC3 becomes \303.
            literal += std::string("\\") + OCTAL[byte >> 6] + OCTAL[(byte >> 3) & 7] + OCTAL[byte & 7];
        } else {
            literal += c;
        }
    }
    return literal + "\"";
}

}  // namespace Texts
