// Single-byte helpers for the string classes and the text parsers.
#pragma once

namespace Kiv {

class Str;

class Char {
public:
    // True for space, tab, line feed, vertical tab, form feed and carriage return only.
    static bool IsSpace(char c);
    // A new one-byte Str.
    static Str* ToString(char c);
};

}  // namespace Kiv
