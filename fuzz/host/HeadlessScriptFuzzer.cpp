// Reads fuzzed bytes as a headless script. A rejected script names a line that exists in printable words; an
// accepted one holds only steps within their limits, and written back as a script it reads as the same steps.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "HeadlessScript.h"
#include "HostOptions.h"
#include "KIV_KeyCodes.h"

using Tintwell::HeadlessScript;
using Tintwell::ScriptStep;

namespace {

// The fuzzer reports an abort as a failure, and unlike assert this stays active when NDEBUG is
// defined.
void Check(bool condition) {
    if (!condition) std::abort();
}

// Counts the part after the last newline as a line even when it is empty, so the empty text has 1
// line and one ending in its only newline has 2.
int LineCount(std::string_view text) {
    int lines = 1;
    for (char c : text)
        lines += c == '\n' ? 1 : 0;
    return lines;
}

// Bytes from 0x80 up fail whether char is signed or not: they are either negative and below the
// blank, or above the tilde.
bool IsPrintable(std::string_view s) {
    for (char c : s) {
        if (c < ' ' || c > '~') return false;
    }
    return true;
}

bool HasControlByte(std::string_view s) {
    for (char c : s) {
        // Without the cast, a signed char would make every UTF-8 byte from 0x80 up negative and
        // count it as a control byte.
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') return true;
    }
    return false;
}

void CheckLimits(const ScriptStep& s) {
    using Kind = ScriptStep::Kind;
    Check(std::isfinite(s.x) && std::isfinite(s.y));
    if (s.kind == Kind::Wait) Check(s.x >= 0 && s.x <= HeadlessScript::MAX_WAIT_SECONDS);
    // Holds for every kind, so steps that use no coordinates must still carry values in range.
    Check(std::fabs(s.x) <= HeadlessScript::MAX_COORDINATE &&
          std::fabs(s.y) <= HeadlessScript::MAX_COORDINATE);
    if (s.kind == Kind::Language)
        Check(s.text.size() == 2 && s.text[0] >= 'a' && s.text[0] <= 'z' && s.text[1] >= 'a' &&
              s.text[1] <= 'z');
    // More than 4 characters means that a name is needed before the ending: ".png" alone fails.
    if (s.kind == Kind::Shot) Check(s.text.size() > 4 && s.text.ends_with(".png") && !HasControlByte(s.text));
    // Line() writes this text bare up to the end of the line, so a newline in it would split the
    // step in two.
    if (s.kind == Kind::Dump || s.kind == Kind::TapText)
        Check(!s.text.empty() && s.text.size() <= HeadlessScript::MAX_TEXT && !HasControlByte(s.text) &&
              s.text.find('#') == std::string::npos && s.text.front() != ' ' && s.text.back() != ' ');
    if (s.kind == Kind::Size)
        Check(s.x == std::floor(s.x) && s.y == std::floor(s.y) && s.x >= Tintwell::MIN_WINDOW_SIDE &&
              s.x <= Tintwell::MAX_WINDOW_SIDE && s.y >= Tintwell::MIN_WINDOW_SIDE &&
              s.y <= Tintwell::MAX_WINDOW_SIDE);
    // Line() writes a key by its name, so the name has to lead back to the same key.
    if (s.kind == Kind::Key)
        Check(s.key != Kiv::KeyCodes::NONE && Kiv::KeyCodes::FromName(Kiv::KeyCodes::Name(s.key)) == s.key);
}

// Without a format or precision, to_chars writes the shortest text that still identifies the float
// exactly, such as 0.1 for 0.1f. That lets the values be compared with == after the second
// reading.
std::string Number(float v) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    Check(ec == std::errc());
    return std::string(buf, end);
}

// The step as a script line, in the words the reader takes.
std::string Line(const ScriptStep& s) {
    using Kind = ScriptStep::Kind;
    switch (s.kind) {
        case Kind::Wait:
            return "wait " + Number(s.x);
        case Kind::Down:
            return "down " + Number(s.x) + " " + Number(s.y);
        case Kind::Move:
            return "move " + Number(s.x) + " " + Number(s.y);
        case Kind::Tap:
            return "tap " + Number(s.x) + " " + Number(s.y);
        case Kind::Up:
            return "up";
        case Kind::Cancel:
            return "cancel";
        case Kind::Back:
            return "back";
        case Kind::Background:
            return "background";
        case Kind::Foreground:
            return "foreground";
        case Kind::Language:
            return "lang " + s.text;
        case Kind::Shot:
            return "shot " + s.text;
        case Kind::Reload:
            return "reload";
        case Kind::Quit:
            return "quit";
        case Kind::Dump:
            return "dump " + s.text;
        case Kind::TapText:
            return "tap-text " + s.text;
        case Kind::Key:
            return "key " + Kiv::KeyCodes::Name(s.key);
        case Kind::Size:
            return "size " + Number(s.x) + " " + Number(s.y);
    }
    // Reached only by a kind with no case above, which is a failure too.
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptStep> steps;
    std::string error;
    if (!HeadlessScript::Parse(text, &steps, &error)) {
        Check(error.starts_with("line ") && IsPrintable(error));
        const int line = std::atoi(error.c_str() + 5);
        Check(line >= 1 && line <= LineCount(text));
        return 0;
    }
    Check(error.empty());
    std::string written;
    int previous = 0;
    for (const ScriptStep& s : steps) {
        CheckLimits(s);
        // Strictly rising numbers mean at most one step per line, in the order of the text; lines
        // without a step may leave gaps.
        Check(s.line > previous && s.line <= LineCount(text));
        previous = s.line;
        written += Line(s) + "\n";
    }
    std::vector<ScriptStep> again;
    // The sizes must match before the loop below indexes both lists with the same i.
    Check(HeadlessScript::Parse(written, &again, &error) && again.size() == steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Check(again[i].kind == steps[i].kind && again[i].x == steps[i].x && again[i].y == steps[i].y &&
              again[i].text == steps[i].text && again[i].key == steps[i].key &&
              again[i].line == static_cast<int>(i) + 1);
    }
    return 0;
}
