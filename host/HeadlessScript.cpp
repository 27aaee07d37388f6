/*
 * Turns script text into a list of steps, one per line, and stops at the first line that is wrong.
 * Parse cuts a line into words, ReadStep looks up the first word in COMMANDS, and ReadArgs checks
 * and stores the rest by the argument form named there. Problems come back as text, empty for
 * success, and Parse puts the line number in front. Words are views into the caller's text, so a
 * step copies what it keeps.
 */
#include "HeadlessScript.h"

#include <charconv>
#include <cmath>

#include "HostOptions.h"
#include "KIV_KeyCodes.h"

namespace Tintwell {

namespace {

using Kind = ScriptStep::Kind;

// kind goes into the step, while args picks the check in ReadArgs. A new argument form needs a
// case there.
struct Command {
    std::string_view name;
    Kind kind;
    enum class Args { None, Seconds, Point, Language, PngFile, File, Text, KeyName, WindowSize } args;
};

// Two names may share a kind: pause and resume do the same as background and foreground.
constexpr Command COMMANDS[] = {
    {"wait", Kind::Wait, Command::Args::Seconds},      {"down", Kind::Down, Command::Args::Point},
    {"move", Kind::Move, Command::Args::Point},        {"up", Kind::Up, Command::Args::None},
    {"cancel", Kind::Cancel, Command::Args::None},     {"tap", Kind::Tap, Command::Args::Point},
    {"back", Kind::Back, Command::Args::None},         {"background", Kind::Background, Command::Args::None},
    {"pause", Kind::Background, Command::Args::None},  {"foreground", Kind::Foreground, Command::Args::None},
    {"resume", Kind::Foreground, Command::Args::None}, {"lang", Kind::Language, Command::Args::Language},
    {"shot", Kind::Shot, Command::Args::PngFile},      {"reload", Kind::Reload, Command::Args::None},
    {"quit", Kind::Quit, Command::Args::None},         {"dump", Kind::Dump, Command::Args::File},
    {"tap-text", Kind::TapText, Command::Args::Text},  {"key", Kind::Key, Command::Args::KeyName},
    {"size", Kind::Size, Command::Args::WindowSize},
};

// '\r' counts as a blank, so scripts with Windows line ends read the same. Parse has already cut
// the text at '\n'.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::vector<std::string_view> Words(std::string_view line) {
    // A # starts a comment even inside a word: "tap 10 20#x" gives tap, 10 and 20. Without one,
    // find answers npos and the whole line stays.
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsSpace(line[at]))
            ++at;
        const std::size_t start = at;
        while (at < line.size() && !IsSpace(line[at]))
            ++at;
        // Blanks at the end of the line would otherwise add an empty word.
        if (at > start) words.push_back(line.substr(start, at - start));
    }
    return words;
}

// A word as it may appear in a message: printable ASCII only, cut short.
std::string Shown(std::string_view word) {
    std::string shown;
    for (char c : word.substr(0, HeadlessScript::MAX_SHOWN))
        shown.push_back(c > ' ' && c <= '~' ? c : '?');
    return "\"" + shown + (word.size() > HeadlessScript::MAX_SHOWN ? "...\"" : "\"");
}

bool HasControlByte(std::string_view s) {
    for (char c : s) {
        // The cast keeps UTF-8 bytes from counting as control bytes where char is signed.
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') return true;
    }
    return false;
}

bool ToFloat(std::string_view s, float* out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
    // The whole word has to be a number: "1.5s" stops at the s and fails the end test. from_chars
    // also reads "inf" and "nan", which isfinite turns away.
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(*out);
}

// Read as an integer, so 640.5 fails at the dot. It is kept as a float because it shares x and y
// with the points.
bool IsWindowSide(std::string_view s, float* out) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < MIN_WINDOW_SIDE || v > MAX_WINDOW_SIDE)
        return false;
    *out = static_cast<float>(v);
    return true;
}

// The limit holds in both directions, so negative coordinates are accepted.
bool IsCoordinate(std::string_view s, float* out) {
    return ToFloat(s, out) && std::fabs(*out) <= HeadlessScript::MAX_COORDINATE;
}

// The line after its first word (a view into it), without the blanks around it.
std::string_view RestOfLine(std::string_view line, std::string_view first) {
    // line is the raw line here, so the comment is cut off again. first has to be a view into it,
    // since the start comes from subtracting their pointers.
    line = line.substr(0, line.find('#'));
    // In "  tap-text  New game  # x" the first word ends at 2 + 8 = 10, and the answer is "New
    // game".
    std::size_t at = static_cast<std::size_t>(first.data() - line.data()) + first.size();
    std::size_t end = line.size();
    while (at < end && IsSpace(line[at]))
        ++at;
    while (end > at && IsSpace(line[end - 1]))
        --end;
    return line.substr(at, end - at);
}

// Fills the step's arguments; an empty answer means they are good, otherwise it says what is wrong.
std::string ReadArgs(const Command& c, std::string_view line, const std::vector<std::string_view>& w,
                     ScriptStep* step) {
    // w[0] is the command. Parse skips lines without words, so this cannot wrap below zero.
    const std::size_t given = w.size() - 1;
    switch (c.args) {
        case Command::Args::None:
            return given == 0 ? "" : std::string(c.name) + " takes no arguments";
        case Command::Args::Seconds:
            // The count is tested first, so a missing w[1] is not read; the cases below keep the
            // same order.
            if (given != 1 || !ToFloat(w[1], &step->x) || step->x < 0 ||
                step->x > HeadlessScript::MAX_WAIT_SECONDS)
                return "wait needs seconds from 0 to " +
                       std::to_string(static_cast<int>(HeadlessScript::MAX_WAIT_SECONDS));
            return "";
        case Command::Args::Point:
            if (given != 2 || !IsCoordinate(w[1], &step->x) || !IsCoordinate(w[2], &step->y))
                return std::string(c.name) + " needs a point X Y in pixels";
            return "";
        case Command::Args::Language:
            if (given != 1 || w[1].size() != 2 || w[1][0] < 'a' || w[1][0] > 'z' || w[1][1] < 'a' ||
                w[1][1] > 'z')
                return "lang needs two lower-case letters";
            step->text = std::string(w[1]);
            return "";
        case Command::Args::PngFile:
            // The size test refuses a bare ".png". A name with a blank in it counts as two words
            // and is refused as well.
            if (given != 1 || w[1].size() <= 4 || !w[1].ends_with(".png") || HasControlByte(w[1]))
                return "shot needs a file name ending in .png";
            step->text = std::string(w[1]);
            return "";
        case Command::Args::File:
            if (given != 1 || w[1].size() > HeadlessScript::MAX_TEXT || HasControlByte(w[1]))
                return "dump needs a file name";
            step->text = std::string(w[1]);
            return "";
        case Command::Args::Text: {
            // Taken from the line and not from the words, so that blanks inside the text stay as
            // written. A tab inside it is refused as a control byte.
            const std::string_view text = RestOfLine(line, w[0]);
            if (given == 0 || text.size() > HeadlessScript::MAX_TEXT || HasControlByte(text))
                return "tap-text needs the text of a button, at most " +
                       std::to_string(HeadlessScript::MAX_TEXT) + " bytes";
            step->text = std::string(text);
            return "";
        }
        case Command::Args::WindowSize:
            if (given != 2 || !IsWindowSide(w[1], &step->x) || !IsWindowSide(w[2], &step->y))
                return "size needs a width and a height in pixels from " + std::to_string(MIN_WINDOW_SIDE) +
                       " to " + std::to_string(MAX_WINDOW_SIDE);
            return "";
        case Command::Args::KeyName:
            // NONE stands for a missing name, an extra word and an unknown key alike, so one
            // message covers them.
            step->key = given == 1 ? Kiv::KeyCodes::FromName(w[1]) : Kiv::KeyCodes::NONE;
            if (step->key == Kiv::KeyCodes::NONE)
                return "key needs a key name such as tab, shift+tab, enter, space, escape, up, pagedown, "
                       "home, "
                       "f11, alt+enter or ctrl+z";
            return "";
    }
    // Reached when args holds a value without a case above: the step becomes an error, not a
    // silent success.
    return "bad arguments";
}

std::string ReadStep(std::string_view line, const std::vector<std::string_view>& w, ScriptStep* step) {
    for (const Command& c : COMMANDS) {
        // Names are compared whole and by case, so "tap" does not catch "tap-text".
        if (c.name != w[0]) continue;
        step->kind = c.kind;
        return ReadArgs(c, line, w, step);
    }
    // This list is written out by hand and does not follow COMMANDS by itself.
    return "unknown step " + Shown(w[0]) +
           " (wait, down, move, up, cancel, tap, back, background, foreground, lang, shot, reload, quit, "
           "dump, "
           "tap-text, key, size)";
}

}  // namespace

bool HeadlessScript::Parse(std::string_view text, std::vector<ScriptStep>* steps, std::string* error) {
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line may lack a line break. end + 1 would then wrap to 0 and the same line
        // would be read again without end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counts blank and comment lines too, so that messages give the line an editor shows.
        ++number;
        const std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;
        ScriptStep step;
        step.line = number;
        const std::string problem = ReadStep(line, words, &step);
        if (!problem.empty()) {
            *error = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
        // Steps before a bad line stay in the list, so the answer has to be checked before the
        // list is used, as RunScript does.
        steps->push_back(std::move(step));
    }
    return true;
}

}  // namespace Tintwell
