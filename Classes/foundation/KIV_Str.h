// Immutable reference-counted byte string (conventionally UTF-8; lengths and positions count bytes), its
// shared constants, and the locale-independent number formatting and parsing every subsystem uses.
#pragma once

#include <string>

#include "KIV_Object.h"

namespace Kiv {

class ByteBuffer;

class Str : public Object {
public:
    explicit Str(std::string text);

    // Creation
    static Str* Create(const char* text);
    static Str* Create(std::string text);
    // The bytes offset ... offset + length - 1 of the buffer, unchanged; a buffer without storage gives "".
    static Str* FromUTF8(ByteBuffer* buffer, int offset, int length);
    // The length bytes at data, unchanged.
    static Str* FromBytes(const char* data, int length);

    // Shared constants, created at initialisation level 3.
    static Str* Empty;
    static Str* Space;
    static Str* NewLine;
    static Str* NewLine2;
    static Str* PARAM1;
    static Str* PARAM2;
    static Str* PARAM3;
    static Str* PARAM4;
    static Str* PARAM5;
    static void _KivInitClass();

    // Access
    std::string _GetSimpleStr() const { return text; }
    const std::string& GetString() const { return text; }
    const char* GetChars() const { return text.c_str(); }
    int GetLength() const { return static_cast<int>(text.size()); }
    char GetAt(int i) const;

    // Comparison and search (a null argument is an error)
    bool Equals(Str* s) const;
    bool StartsWith(Str* s) const;
    bool EndsWith(Str* s) const;
    bool StartsWithNoCase(Str* s) const;
    bool EndsWithNoCase(Str* s) const;
    int IndexOf(Str* s, int start) const;
    int IndexOfNoCase(Str* s, int start) const;
    // Last occurrence ending at or before byte start (start == length: anywhere).
    int LastIndexOf(Str* s, int start) const;
    int LastIndexOfNoCase(Str* s, int start) const;

    // Producers; null arguments of Concat count as Empty.
    static Str* Concat(Str* a, Str* b, Str* c = nullptr, Str* d = nullptr, Str* e = nullptr, Str* f = nullptr,
                       Str* g = nullptr, Str* h = nullptr);
    Str* Left(int n) const;
    Str* Substring(int start, int count) const;
    Str* Replace(Str* find, Str* with) const;
    // Returns this same Str when find is empty or longer than the text.
    Str* ReplaceNoCase(Str* find, Str* with);
    // Fills "@1" ... "@5" by successive replacement.
    Str* Format(Str* p1) const;
    Str* Format(Str* p1, Str* p2) const;
    Str* Format(Str* p1, Str* p2, Str* p3) const;
    Str* Format(Str* p1, Str* p2, Str* p3, Str* p4) const;
    Str* Format(Str* p1, Str* p2, Str* p3, Str* p4, Str* p5) const;

private:
    std::string text;
};

// 'A'...'Z' to 'a'...'z'; every other byte unchanged.
char KivToLower(char c);

// Number formatting; never depends on the process locale.
std::string FormatInteger(int value);
std::string FormatLong(long long value);
// printf "%lg": six significant digits, exponent form for very large or small magnitudes.
std::string FormatDouble(double value);
// "%lg", then at most digits bytes kept after the '.' (the '.' itself stays).
std::string FormatDouble(double value, int digits);
std::string FormatFloat(float value);
std::string FormatFloat(float value, int digits);
std::string FormatVoid(void* pointer);

// Number parsing with scanf rules (leading white space skipped, trailing text ignored); true when one value
// was read. A value outside the type's range, or a non-finite one, counts as nothing read.
bool ParseInteger(const char* text, int* value);
bool ParseLong(const char* text, long long* value);
bool ParseFloat(const char* text, float* value);
bool ParseDouble(const char* text, double* value);

}  // namespace Kiv
