/*
 * Turns the text of a description into a NewsDescription, one line at a time, and stops at the
 * first line it refuses. Read resets the result to its defaults, then hands each keyword and the
 * rest of its line to one Reader, which checks the values and stores them straight into the
 * result. Rules that need several statements wait for Finish, after the last line. Statements can
 * mostly come in any order, but ids are checked against the id width known at that moment, so an
 * id-width statement has to precede the ids that need it.
 */
#include "KIV_NewsDescription.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "KIV_LocalStr.h"
#include "KIV_Platform.h"
#include "KIV_PlatformAPI.h"
#include "KIV_UrlPolicy.h"
#include "KIV_VelmoraApps.h"

using Kiv::NewsFormat;

namespace Tintwell {

namespace {

// Short names for the language word; other locales are given by number, which Text accepts when no
// name here matches.
constexpr struct {
    const char* code;
    int locale;
} LANGUAGES[] = {
    {"en", Kiv::LocalStr::LOCALE_ENGLISH}, {"ru", Kiv::LocalStr::LOCALE_RUSSIAN},
    {"de", Kiv::LocalStr::LOCALE_GERMAN},  {"fr", Kiv::LocalStr::LOCALE_FRENCH},
    {"es", Kiv::LocalStr::LOCALE_SPANISH}, {"it", Kiv::LocalStr::LOCALE_ITALIAN},
};

// Same order as NewsSize, because the index found here is also the index into the item's pictures.
constexpr const char* SIZE_NAMES[] = {"small", "medium", "large"};

// Takes the whole string or nothing: "12a" stops early, an empty string or an overflow sets ec,
// and in each case *out keeps its old value. Both bounds are inclusive.
bool ToInt(const std::string& s, int lo, int hi, int* out) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
    *out = v;
    return true;
}

bool IsStoreCode(const std::string& code) {
    // Walks the store constants as one unbroken range, both ends included, and skips those without
    // a news code.
    for (int store = Kiv::PAPI_STORE_APPLE; store <= Kiv::PAPI_STORE_NONE; ++store) {
        const char* known = Kiv::Platform::GetNewsStoreCode(store);
        if (known != nullptr && code == known) return true;
    }
    return false;
}

// Lives for one description. It fills the caller's NewsDescription through a plain pointer, which
// must outlive it, and keeps beside it what Finish needs but the item has no field for.
class Reader {
public:
    Reader(const std::string& dir, NewsDescription* description) : baseDir(dir), out(description) {}

    bool Statement(const std::string& keyword, std::istringstream& words, std::string* error);
    bool Finish(std::string* error);

private:
    bool Game(const std::string& word, int* id, std::string* error) const;
    bool Games(std::istringstream& words, std::vector<int>* ids, std::string* error) const;
    bool Text(std::istringstream& words, bool isLink, std::string* error);
    bool Picture(std::istringstream& words, std::string* error);
    static std::string Rest(std::istringstream& words);

    std::string baseDir;
    NewsDescription* out;
    Kiv::Ptr<Kiv::VelmoraApps> apps = new Kiv::VelmoraApps();
    // 0 stands for all games, which is free to use because Game accepts only ids from 1 up.
    int audienceId = 0;
    bool hasSubject = false;
};

std::string Reader::Rest(std::istringstream& words) {
    std::string rest;
    std::getline(words >> std::ws, rest);
    // The carriage return is trimmed too, so a description with Windows line ends does not carry
    // it into names, texts or file paths.
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
        rest.pop_back();
    return rest;
}

// Tries the word as a number first, then as a registry name. A number out of range is looked up as
// a name as well before it is refused. *id may be overwritten even when the result is false.
bool Reader::Game(const std::string& word, int* id, std::string* error) const {
    // With the default width of 4 the highest id is 15; game 20 needs "id-width 5" on an earlier
    // line, which raises the limit to 31.
    const int maxId = (1 << out->item.idWidth) - 1;
    if (ToInt(word, 1, maxId, id)) return true;
    *id = apps->GetAppId(Kiv::Str::Create(word));
    if (*id > 0 && *id <= maxId) return true;
    *error = "unknown game '" + word + "'";
    return false;
}

bool Reader::Games(std::istringstream& words, std::vector<int>* ids, std::string* error) const {
    // A repeated targets line replaces the earlier list, while message and link lines add up.
    ids->clear();
    for (std::string word; words >> word;) {
        int id = 0;
        if (!Game(word, &id, error)) return false;
        ids->push_back(id);
    }
    // The writer stores the number of ids in a field of fixed width, so the list length needs a
    // limit.
    if (ids->size() > static_cast<std::size_t>(NewsFormat::MAX_COUNT)) {
        *error = "more than " + std::to_string(NewsFormat::MAX_COUNT) + " games";
        return false;
    }
    return true;
}

bool Reader::Text(std::istringstream& words, bool isLink, std::string* error) {
    std::string language;
    words >> language;
    int code = 0;
    for (const auto& known : LANGUAGES) {
        if (language == known.code) code = known.locale;
    }
    // 0 means that no short name matched; only then is the word read as a locale number.
    if (code == 0 && !ToInt(language, 1, 255, &code)) {
        *error = "unknown language '" + language + "'";
        return false;
    }
    const std::string text = Rest(words);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // The limit counts bytes, not characters: a Cyrillic letter takes two in UTF-8.
    if (text.empty() || text.size() > static_cast<std::size_t>(NewsFormat::MAX_TEXT_BYTES)) {
        *error = "the text must have 1 to " + std::to_string(NewsFormat::MAX_TEXT_BYTES) + " bytes";
        return false;
    }
    if (!isLink && !NewsFormat::IsValidUtf8(bytes, text.size())) {
        *error = "the message is not valid UTF-8";
        return false;
    }
    if (isLink && !Kiv::UrlPolicy::IsWebLink(text)) {
        *error = "the link is not an http or https address the game may open";
        return false;
    }
    std::vector<NewsText>& list = isLink ? out->item.links : out->item.messages;
    // Tested before the push, so the list can reach MAX_COUNT but not pass it.
    if (list.size() == static_cast<std::size_t>(NewsFormat::MAX_COUNT)) {
        *error = "more than " + std::to_string(NewsFormat::MAX_COUNT) + " texts";
        return false;
    }
    list.push_back({code, text});
    return true;
}

bool Reader::Picture(std::istringstream& words, std::string* error) {
    std::string file = Rest(words);
    // -1 means that no size was named and the picture goes to all three.
    int size = -1;
    for (int i = 0; i < 3; ++i) {
        // The space belongs to the prefix, so a file called "small.png" is not taken for the size
        // "small". For "small a.png" the size becomes 0 and the file "a.png".
        const std::string prefix = std::string(SIZE_NAMES[i]) + " ";
        if (!file.starts_with(prefix)) continue;
        size = i;
        file = file.substr(prefix.size());
    }
    // An absolute file name replaces baseDir, as the path operator defines it.
    const std::filesystem::path path = std::filesystem::path(baseDir) / file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read the picture " + path.string();
        return false;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(NewsFormat::MAX_PICTURE_BYTES)) {
        *error = "the picture " + path.string() + " must have 1 to " +
                 std::to_string(NewsFormat::MAX_PICTURE_BYTES) + " bytes";
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        // A later picture line overwrites the sizes it covers, so a general picture can come first
        // and a special one for a single size after it.
        if (size < 0 || size == i) out->item.pictures[i] = bytes;
    }
    return true;
}

bool Reader::Statement(const std::string& keyword, std::istringstream& words, std::string* error) {
    NewsItem& item = out->item;
    if (keyword == "audience") {
        // The whole rest of the line is the name, so it may contain spaces; in the target lists
        // each word is a game of its own.
        const std::string name = Rest(words);
        if (name == "all") {
            out->audience = "All";
            audienceId = 0;
            return true;
        }
        if (!Game(name, &audienceId, error)) return false;
        out->audience = apps->GetAppName(audienceId)->GetString();
        return true;
    }
    if (keyword == "stores") {
        // The first stores line drops the default stores rather than adding to them. One without
        // codes leaves the list empty, which Finish refuses.
        out->stores.clear();
        for (std::string code; words >> code;) {
            if (!IsStoreCode(code)) {
                *error = "unknown store '" + code + "'";
                return false;
            }
            out->stores.push_back(code);
        }
        return true;
    }
    if (keyword == "subject") {
        hasSubject = Game(Rest(words), &item.subject, error);
        return hasSubject;
    }
    if (keyword == "id") {
        // 0 is kept out because Finish reads it as "no id given".
        if (ToInt(Rest(words), 1, (1 << NewsFormat::NEWS_ID_BITS) - 1, &item.newsId)) return true;
        *error = "the id must be 1 ... 255";
        return false;
    }
    if (keyword == "id-width") {
        if (ToInt(Rest(words), NewsFormat::MIN_ID_WIDTH, 15, &item.idWidth)) return true;
        *error = "the id width must be 2 ... 15";
        return false;
    }
    if (keyword == "targets") return Games(words, &item.targets, error);
    if (keyword == "more-targets") return Games(words, &item.moreTargets, error);
    if (keyword == "message") return Text(words, false, error);
    if (keyword == "link") return Text(words, true, error);
    if (keyword == "picture") return Picture(words, error);
    *error = "unknown statement '" + keyword + "'";
    return false;
}

// What only the whole item can tell: a game never shows news about itself, nor news whose lists leave it
// out.
bool Reader::Finish(std::string* error) {
    const NewsItem& item = out->item;
    // Subject and news id have no usable default, so a missing statement shows up here and not as
    // a zero in the files.
    if (!hasSubject || item.newsId == 0 || item.messages.empty()) {
        *error = "an item needs a subject, an id and at least one message";
        return false;
    }
    if (audienceId != 0 && audienceId == item.subject) {
        *error = "the news is about the game it is for: that game never shows it";
        return false;
    }
    // Each list that is not empty must name the audience by itself. For audience 3, targets 3 5
    // with more-targets 5 is refused, since the second list lacks 3. An audience of all games
    // skips the test.
    for (const std::vector<int>* list : {&item.targets, &item.moreTargets}) {
        if (audienceId == 0 || list->empty()) continue;
        if (std::find(list->begin(), list->end(), audienceId) == list->end()) {
            *error = "the target lists leave out the game the news is for";
            return false;
        }
    }
    if (out->stores.empty()) {
        *error = "no store to write files for";
        return false;
    }
    return true;
}

}  // namespace

bool NewsDescriptionReader::Read(const std::string& text, const std::string& baseDir, NewsDescription* out,
                                 std::string* error) {
    *out = NewsDescription();
    Reader reader(baseDir, out);
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and comments count too, so the number in an error matches the line in the
        // publisher's editor.
        ++number;
        std::istringstream words(line);
        std::string keyword;
        // A comment is a whole line: texts and links may hold '#'.
        if (!(words >> keyword) || keyword.starts_with("#")) continue;
        std::string reason;
        if (!reader.Statement(keyword, words, &reason)) {
            *error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
    }
    return reader.Finish(error);
}

}  // namespace Tintwell
