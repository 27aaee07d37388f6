// The headless host's script: one step a line, read whole before anything runs, so that a bad line stops the
// run before its first step. Pure text work: the headless host, its tests and the fuzz target call it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tintwell {

struct ScriptStep {
    enum class Kind {
        Wait,
        Down,
        Move,
        Up,
        Cancel,
        Tap,
        Back,
        Background,
        Foreground,
        Language,
        Shot,
        Reload,
        Quit,
        Dump,
        TapText,
        Key,
        Size
    };

    Kind kind = Kind::Wait;
    float x = 0;  // Wait: the seconds; Down, Move, Tap: the point; Size: the width and height
    float y = 0;
    // Language: two lower-case letters; Shot: a file name ending in ".png"; Dump: a file name; TapText: the
    // text, the rest of the line without the blanks around it
    std::string text;
    int key = 0;   // Key: a code of Kiv::KeyCodes
    int line = 0;  // from 1, for messages
};

struct HeadlessScript {
    static constexpr double MAX_WAIT_SECONDS = 3600;
    static constexpr float MAX_COORDINATE =
        65535;                                    // beyond any window, so every point stays a float in range
    static constexpr std::size_t MAX_SHOWN = 40;  // bytes of a bad word repeated in a message
    static constexpr std::size_t MAX_TEXT = 200;  // bytes of a tap-text text or a dump file name

    // False with "line N: ..." for the first malformed line; `steps` then holds the steps before it.
    static bool Parse(std::string_view text, std::vector<ScriptStep>* steps, std::string* error);
};

}  // namespace Tintwell
