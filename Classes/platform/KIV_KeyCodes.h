// The key codes the host hands the framework's windows, with the modifiers as high bits, and their names as
// the headless scripts spell them ("tab", "shift+tab", "ctrl+z"). Shared by the host and the framework.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Kiv {

// A code is one int: the base key in the low bits and the modifiers in bits 16 to 18. FromName and
// Name work from the same two tables, so a new named key needs its constant and one entry in
// KEY_NAMES to be read and written.
struct KeyCodes {
    // All bits of -1 are set, so Has answers true for each modifier and Base does not give BACK
    // again. Compare the whole code with BACK before taking it apart.
    static constexpr int BACK = -1;  // Escape, AC Back
    static constexpr int NONE = 0;
    static constexpr int TAB = 9;
    static constexpr int ENTER = 13;
    static constexpr int SPACE = 32;
    // Letters are their lower-case ASCII codes, digits (also those of the keypad) theirs.
    static constexpr int UP = 0x100;
    static constexpr int DOWN = 0x101;
    static constexpr int LEFT = 0x102;
    static constexpr int RIGHT = 0x103;
    static constexpr int PAGE_UP = 0x104;
    static constexpr int PAGE_DOWN = 0x105;
    static constexpr int HOME = 0x106;
    static constexpr int END = 0x107;
    static constexpr int F1 = 0x110;  // F1 ... F12 follow on
    static constexpr int F12 = F1 + 11;

    // The modifiers must stay above the highest base, F12 at 0x11B, or Base would cut into the key
    // itself.
    static constexpr int SHIFT = 0x10000;
    static constexpr int CTRL = 0x20000;
    static constexpr int ALT = 0x40000;
    static constexpr int MODIFIERS = SHIFT | CTRL | ALT;
    static constexpr std::size_t MAX_NAME = 32;

    static constexpr int Base(int code) { return code & ~MODIFIERS; }
    static constexpr bool Has(int code, int modifier) { return (code & modifier) != 0; }

    // The code of a name such as "shift+tab", "enter" or "ctrl+shift+z"; NONE when it names no key.
    static int FromName(std::string_view name) {
        int modifiers = 0;
        while (true) {
            const std::size_t plus = name.find('+');
            // A plus at the very end separates nothing: "ctrl+" stays whole and BaseFromName then
            // refuses it.
            if (plus == std::string_view::npos || plus + 1 == name.size()) break;
            const int modifier = ModifierFromName(name.substr(0, plus));
            // An unknown prefix or a repeated one, as in "shift+shift+a", spoils the whole name.
            if (modifier == 0 || (modifiers & modifier) != 0) return NONE;
            modifiers |= modifier;
            name = name.substr(plus + 1);
        }
        const int base = BaseFromName(name);
        // NONE is 0, so adding modifiers to it would yield a code that no longer equals NONE.
        // "ctrl+shift+z" gives 0x20000 | 0x10000 | 0x7A = 0x3007A.
        return base == NONE ? NONE : base | modifiers;
    }

    // The name FromName reads back as the same code.
    static std::string Name(int code) {
        // Must come first, since the set bits of BACK would put all three modifier prefixes before
        // the name.
        if (code == BACK) return "escape";
        std::string name;
        // The table's order decides the spelling: "shift+ctrl+z" comes back as "ctrl+shift+z".
        for (const Named& m : MODIFIER_NAMES) {
            if (Has(code, m.code)) name += std::string(m.name) + "+";
        }
        const int base = Base(code);
        for (const Named& k : KEY_NAMES) {
            if (k.code == base) return name + std::string(k.name);
        }
        if (base >= F1 && base <= F12) return name + "f" + std::to_string(base - F1 + 1);
        return name + std::string(1, static_cast<char>(base));
    }

private:
    struct Named {
        std::string_view name;
        int code;
    };
    static constexpr std::array<Named, 3> MODIFIER_NAMES = {{{"ctrl", CTRL}, {"shift", SHIFT}, {"alt", ALT}}};
    // "escape" and "back" both read as BACK; Name answers "escape".
    static constexpr std::array<Named, 13> KEY_NAMES = {{{"escape", BACK},
                                                         {"tab", TAB},
                                                         {"enter", ENTER},
                                                         {"space", SPACE},
                                                         {"up", UP},
                                                         {"down", DOWN},
                                                         {"left", LEFT},
                                                         {"right", RIGHT},
                                                         {"pageup", PAGE_UP},
                                                         {"pagedown", PAGE_DOWN},
                                                         {"home", HOME},
                                                         {"end", END},
                                                         {"back", BACK}}};

    static int ModifierFromName(std::string_view name) {
        for (const Named& m : MODIFIER_NAMES) {
            if (m.name == name) return m.code;
        }
        return 0;
    }

    static int BaseFromName(std::string_view name) {
        for (const Named& k : KEY_NAMES) {
            if (k.name == name) return k.code;
        }
        // Only lower-case letters count; a capital must be written with "shift+".
        if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
            return name[0];
        // A lone "f" was already taken as a letter above. "f12" gives n = 12 and so F1 + 11 =
        // 0x11B.
        if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
            int n = 0;
            for (char c : name.substr(1)) {
                if (c < '0' || c > '9') return NONE;
                n = n * 10 + (c - '0');
            }
            // The test for a leading zero refuses "f01", so each function key has one spelling.
            if (n >= 1 && n <= 12 && name[1] != '0') return F1 + n - 1;
        }
        return NONE;
    }
};

}  // namespace Kiv
