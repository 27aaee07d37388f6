// Mutable byte string for building texts (file writers, formatted labels, log lines); ToString() makes the
// immutable Str. Search rules are those of Str.
#pragma once

#include <string>

#include "KIV_Object.h"

namespace Kiv {

class Str;

class StringBuilder : public Object {
public:
    StringBuilder() = default;

    const std::string& GetString() const { return text; }
    int GetLength() const { return static_cast<int>(text.size()); }

    // Appending; a null Str or builder appends nothing.
    void Append(Str* s);
    void Append(StringBuilder* b);
    // A part of the text: start clamped to 0, count clamped to 0 ... the rest; the argument is required.
    void Append(Str* s, int start, int count);
    void Append(StringBuilder* b, int start, int count);
    void Append(bool value);
    void Append(int value);
    void Append(long long value);
    void Append(double value);
    void Append(double value, int digits);
    void AppendChar(char c);
    // "\r\n", after the text of s when given.
    void AppendLine();
    void AppendLine(Str* s);
    void Insert(int pos, Str* s);
    void Insert(int pos, StringBuilder* b);

    // In-place replacement; returns the number of replacements.
    int Replace(Str* find, Str* with);
    void ReplaceNoCase(Str* find, Str* with);

    // Comparison and search
    int Compare(Str* s) const;
    int CompareNoCase(Str* s) const;
    bool Equals(Str* s) const;
    bool EqualsNoCase(Str* s) const;
    bool StartsWith(Str* s) const;
    bool StartsWithNoCase(Str* s) const;
    bool EndsWith(Str* s) const;
    bool EndsWithNoCase(Str* s) const;
    int IndexOf(Str* s) const { return IndexOf(s, 0); }
    int IndexOf(Str* s, int start) const;
    int IndexOfNoCase(Str* s) const { return IndexOfNoCase(s, 0); }
    int IndexOfNoCase(Str* s, int start) const;
    int LastIndexOf(Str* s) const { return LastIndexOf(s, GetLength()); }
    int LastIndexOf(Str* s, int start) const;
    int LastIndexOfNoCase(Str* s) const { return LastIndexOfNoCase(s, GetLength()); }
    int LastIndexOfNoCase(Str* s, int start) const;

    // New Str objects with the whole text or bytes start ... start + count - 1.
    Str* ToString() const;
    Str* ToString(int start, int count) const;

private:
    void AppendPart(const std::string& part, int start, int count);
    void InsertText(int pos, const std::string& part);

    std::string text;
};

}  // namespace Kiv
