/*
 * Text objects built on std::string, together with the framework's number formatting and parsing.
 * Everything works on bytes: positions count bytes, and case folding touches only the letters A to
 * Z. The Str methods check their arguments, hand the search to the functions in Internal, and
 * usually wrap the outcome in a new Str. The number functions work on plain C and C++ strings, so
 * code without a Str can use them, and their number texts do not depend on the process locale.
 */
#include "KIV_Str.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <system_error>

#include <locale.h>
#include <stdlib.h>

#include "KIV_Assert.h"
#include "KIV_ByteBuffer.h"
#include "KIV_Char.h"
#include "KIV_Internal.h"
#include "KIV_Library.h"

namespace Kiv {

// The highest level, so the shared strings exist before initialisers of lower levels run.
KIV_REGISTER_CLASS(Str, KIV_INIT_LEVEL_STR);

// These constants stay null until _KivInitClass has run, so static constructors must not use them.
Str* Str::Empty = nullptr;
Str* Str::Space = nullptr;
Str* Str::NewLine = nullptr;
Str* Str::NewLine2 = nullptr;
Str* Str::PARAM1 = nullptr;
Str* Str::PARAM2 = nullptr;
Str* Str::PARAM3 = nullptr;
Str* Str::PARAM4 = nullptr;
Str* Str::PARAM5 = nullptr;

namespace {

// Shared constants keep their reference for the life of the library.
Str* MakeShared(const char* text) {
    Str* s = new Str(text);
    // The count set by the constructor belongs to the deferred-deletion list and is dropped by
    // DeleteUnused; this second one keeps the constant alive.
    s->AddRef();
    return s;
}

const std::string& TextOf(Str* s) {
    KIV_ASSERT(s != nullptr);
    return s->GetString();
}

// The caller must make sure that at + find.size() does not exceed the text length, because the
// text is indexed without a check.
bool BytesEqual(const std::string& text, size_t at, const std::string& find, bool noCase) {
    for (size_t i = 0; i < find.size(); ++i) {
        char a = text[at + i];
        char b = find[i];
        if (noCase ? KivToLower(a) != KivToLower(b) : a != b) return false;
    }
    return true;
}

// First match at or after start (start may equal the length); -1 when none.
int FindFrom(const std::string& text, const std::string& find, size_t start, bool noCase) {
    // An empty search text never matches. ReplaceAll relies on this, as an empty match would never
    // move it forward.
    if (find.empty() || find.size() > text.size()) return -1;
    for (size_t p = start; p + find.size() <= text.size(); ++p) {
        if (BytesEqual(text, p, find, noCase)) return static_cast<int>(p);
    }
    return -1;
}

}  // namespace

int KivCompareStr(Str* a, Str* b) {
    // Bytes compare as unsigned values, so non-ASCII bytes sort after ASCII, and a prefix sorts
    // before the longer text.
    int c = TextOf(a).compare(TextOf(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

char KivToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

namespace Internal {

int IndexOf(const std::string& text, const std::string& find, int start, bool noCase) {
    return FindFrom(text, find, static_cast<size_t>(start), noCase);
}

// The whole match must lie at or before index start, not just its first byte. Searching "abcabc"
// for "bc" from 4 gives end 5 and last 3, so the match at 4 is passed over and 1 is returned.
int LastIndexOf(const std::string& text, const std::string& find, int start, bool noCase) {
    int length = static_cast<int>(text.size());
    int end = start < length ? start + 1 : length;
    int last = end - static_cast<int>(find.size());
    // last is negative when the search text is longer than the part being searched.
    if (find.empty() || last < 0) return -1;
    for (int p = last; p >= 0; --p) {
        if (BytesEqual(text, static_cast<size_t>(p), find, noCase)) return p;
    }
    return -1;
}

bool StartsWith(const std::string& text, const std::string& prefix, bool noCase) {
    return prefix.size() <= text.size() && BytesEqual(text, 0, prefix, noCase);
}

bool EndsWith(const std::string& text, const std::string& suffix, bool noCase) {
    // The size test must come first, since the unsigned subtraction would wrap for a suffix longer
    // than the text.
    return suffix.size() <= text.size() && BytesEqual(text, text.size() - suffix.size(), suffix, noCase);
}

int ReplaceAll(std::string& text, const std::string& find, const std::string& with, bool noCase) {
    int count = 0;
    size_t position = 0;
    for (;;) {
        int found = FindFrom(text, find, position, noCase);
        if (found < 0) return count;
        text.replace(static_cast<size_t>(found), find.size(), with);
        // Continues behind the inserted text, so a replacement containing the search text is not
        // replaced again: "a" to "aa" turns "aba" into "aabaa" with count 2.
        position = static_cast<size_t>(found) + with.size();
        ++count;
    }
}

}  // namespace Internal

Str::Str(std::string initial) : text(std::move(initial)) {}

Str* Str::Create(const char* initial) {
    KIV_ASSERT(initial != nullptr);
    return new Str(initial);
}

Str* Str::Create(std::string initial) {
    return new Str(std::move(initial));
}

Str* Str::FromBytes(const char* data, int length) {
    KIV_ASSERT(length >= 0 && (data != nullptr || length == 0));
    // A null pointer is allowed with length 0, and std::string must not be constructed from null.
    return new Str(length == 0 ? std::string() : std::string(data, static_cast<size_t>(length)));
}

Str* Str::FromUTF8(ByteBuffer* buffer, int offset, int length) {
    KIV_ASSERT(buffer != nullptr);
    // A buffer without data gives an empty text before offset and length are looked at.
    if (buffer->GetData() == nullptr) return Str::Create(std::string());
    // Subtracting length from the size, rather than adding it to offset, keeps the check from
    // overflowing on large arguments.
    KIV_ASSERT(offset >= 0 && length >= 0 && offset <= buffer->GetSize() - length);
    return FromBytes(reinterpret_cast<const char*>(buffer->GetData() + offset), length);
}

void Str::_KivInitClass() {
    Empty = MakeShared("");
    Space = MakeShared(" ");
    NewLine = MakeShared("\n");
    NewLine2 = MakeShared("\n\n");
    PARAM1 = MakeShared("@1");
    PARAM2 = MakeShared("@2");
    PARAM3 = MakeShared("@3");
    PARAM4 = MakeShared("@4");
    PARAM5 = MakeShared("@5");
}

char Str::GetAt(int i) const {
    KIV_ASSERT(i >= 0 && i < GetLength());
    return text[static_cast<size_t>(i)];
}

bool Str::Equals(Str* s) const {
    return text == TextOf(s);
}
bool Str::StartsWith(Str* s) const {
    return Internal::StartsWith(text, TextOf(s), false);
}
bool Str::EndsWith(Str* s) const {
    return Internal::EndsWith(text, TextOf(s), false);
}
bool Str::StartsWithNoCase(Str* s) const {
    return Internal::StartsWith(text, TextOf(s), true);
}
bool Str::EndsWithNoCase(Str* s) const {
    return Internal::EndsWith(text, TextOf(s), true);
}

// Start 0 on an empty text is allowed (no match) so that searching an empty text is not an error.
int Str::IndexOf(Str* s, int start) const {
    KIV_ASSERT(start >= 0 && (start < GetLength() || start == 0));
    return Internal::IndexOf(text, TextOf(s), start, false);
}

int Str::IndexOfNoCase(Str* s, int start) const {
    KIV_ASSERT(start >= 0 && (start < GetLength() || start == 0));
    return Internal::IndexOf(text, TextOf(s), start, true);
}

int Str::LastIndexOf(Str* s, int start) const {
    // Unlike the forward search, start may equal the length here; the search then covers the whole
    // text, as it does from the last index.
    KIV_ASSERT(start >= 0 && start <= GetLength());
    return Internal::LastIndexOf(text, TextOf(s), start, false);
}

int Str::LastIndexOfNoCase(Str* s, int start) const {
    KIV_ASSERT(start >= 0 && start <= GetLength());
    return Internal::LastIndexOf(text, TextOf(s), start, true);
}

Str* Str::Concat(Str* a, Str* b, Str* c, Str* d, Str* e, Str* f, Str* g, Str* h) {
    std::string joined;
    for (Str* part : {a, b, c, d, e, f, g, h}) {
        // Null parts are skipped, so unused parameters can be passed as null.
        if (part) joined += part->text;
    }
    return new Str(std::move(joined));
}

Str* Str::Left(int n) const {
    // A negative n would become a huge size_t and return the whole text. An n beyond the length
    // needs no check, as substr stops at the end.
    if (n <= 0) return new Str(std::string());
    return new Str(text.substr(0, static_cast<size_t>(n)));
}

Str* Str::Substring(int start, int count) const {
    // start must index an existing byte even when count is 0, so an empty text has no valid
    // substring.
    KIV_ASSERT(start >= 0 && start < GetLength() && count >= 0 && count <= GetLength() - start);
    return new Str(text.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

Str* Str::Replace(Str* find, Str* with) const {
    std::string result = text;
    Internal::ReplaceAll(result, TextOf(find), TextOf(with), false);
    return new Str(std::move(result));
}

Str* Str::ReplaceNoCase(Str* find, Str* with) {
    const std::string& findText = TextOf(find);
    const std::string& withText = TextOf(with);
    // Returns this object itself, with no reference added, when the lengths already rule out a
    // match. Otherwise the result is a new Str, even if nothing was replaced, so callers must not
    // count on a distinct object.
    if (findText.empty() || findText.size() > text.size()) return this;
    std::string result = text;
    Internal::ReplaceAll(result, findText, withText, true);
    return new Str(std::move(result));
}

namespace {

// Indexed by the position of the value, so a Format overload with more parameters needs a further
// entry here.
const char* const kPlaceholders[] = {"@1", "@2", "@3", "@4", "@5"};

Str* FillPlaceholders(const std::string& text, std::initializer_list<Str*> values) {
    std::string result = text;
    int index = 0;
    for (Str* value : values) {
        // Each value replaces all occurrences of its placeholder in the result so far.
        // Placeholders without a value stay: "@1 of @2" filled with only "3" gives "3 of @2".
        Internal::ReplaceAll(result, kPlaceholders[index++], TextOf(value), false);
    }
    return new Str(std::move(result));
}

}  // namespace

Str* Str::Format(Str* p1) const {
    return FillPlaceholders(text, {p1});
}
Str* Str::Format(Str* p1, Str* p2) const {
    return FillPlaceholders(text, {p1, p2});
}
Str* Str::Format(Str* p1, Str* p2, Str* p3) const {
    return FillPlaceholders(text, {p1, p2, p3});
}
Str* Str::Format(Str* p1, Str* p2, Str* p3, Str* p4) const {
    return FillPlaceholders(text, {p1, p2, p3, p4});
}
Str* Str::Format(Str* p1, Str* p2, Str* p3, Str* p4, Str* p5) const {
    return FillPlaceholders(text, {p1, p2, p3, p4, p5});
}

// Number formatting and integer parsing go through <charconv>, which always uses the "C" conventions.

namespace {

template <class T>
std::string FormatIntegral(T value) {
    // A 64-bit number takes at most 20 characters with its sign. to_chars writes no terminator, so
    // the returned end pointer bounds the string.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// Skips leading white space and a '+' sign the way scanf does; null when no number can start here.
const char* SkipToNumber(const char* text) {
    while (*text && Char::IsSpace(*text))
        ++text;
    // from_chars accepts '-' but not '+', so the plus is skipped here. A second sign is refused,
    // otherwise "+-5" would be read as -5.
    if (*text != '+') return text;
    ++text;
    return *text == '-' || *text == '+' ? nullptr : text;
}

template <class T>
bool ParseIntegral(const char* text, T* value) {
    KIV_ASSERT(text != nullptr && value != nullptr);
    const char* start = SkipToNumber(text);
    if (!start) return false;
    const char* end = start + std::char_traits<char>::length(start);
    T parsed{};
    // Reading stops at the first character that does not fit, so "12px" gives 12. A number out of
    // range is an error, and the caller's value is then left untouched.
    auto result = std::from_chars(start, end, parsed);
    if (result.ec != std::errc()) return false;
    *value = parsed;
    return true;
}

// The "C" locale for strtod_l / strtof_l: the scanf rules for floating-point text (hexadecimal and
// underflowing values included) without the process locale's decimal separator.
locale_t CLocale() {
    // Created on the first call and kept, so later conversions reuse the same locale object.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    KIV_ASSERT(c != static_cast<locale_t>(nullptr));
    return c;
}

template <class T>
bool ParseFloating(const char* text, T* value, T (*convert)(const char*, char**, locale_t)) {
    KIV_ASSERT(text != nullptr && value != nullptr);
    char* end = nullptr;
    T parsed = convert(text, &end, CLocale());
    // An unmoved end pointer means no number was found. The finite test refuses overflow, which
    // converts to infinity, and the literal texts "inf" and "nan".
    if (end == text || !std::isfinite(parsed)) return false;
    *value = parsed;
    return true;
}

}  // namespace

std::string FormatInteger(int value) {
    return FormatIntegral(value);
}
std::string FormatLong(long long value) {
    return FormatIntegral(value);
}

std::string FormatDouble(double value) {
    char buffer[64];
    // Six significant digits in the style of printf's %g: 0.5 gives "0.5" and 1234567 gives
    // "1.23457e+06".
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

// Only the digits after the '.' are cut; an exponent suffix is kept so that large and small values
// keep their magnitude.
std::string FormatDouble(double value, int digits) {
    std::string text = FormatDouble(value);
    size_t dot = text.find('.');
    if (dot == std::string::npos) return text;
    size_t exponent = text.find('e', dot);
    size_t fractionEnd = exponent == std::string::npos ? text.size() : exponent;
    size_t keep = digits > 0 ? static_cast<size_t>(digits) : 0;
    if (fractionEnd - dot - 1 <= keep) return text;
    // Digits are cut, not rounded: 1234567 with 2 digits has five fraction digits in
    // "1.23457e+06", loses the last three and becomes "1.23e+06".
    text.erase(dot + 1 + keep, fractionEnd - dot - 1 - keep);
    return text;
}

std::string FormatFloat(float value) {
    // Widening a float to double is exact, so no digits change before formatting.
    return FormatDouble(static_cast<double>(value));
}
std::string FormatFloat(float value, int digits) {
    return FormatDouble(static_cast<double>(value), digits);
}

std::string FormatVoid(void* pointer) {
    char buffer[32];
    // The look of %p is left to the C library, so the text suits logs rather than parsing.
    std::snprintf(buffer, sizeof(buffer), "%p", pointer);
    return buffer;
}

bool ParseInteger(const char* text, int* value) {
    return ParseIntegral(text, value);
}
bool ParseLong(const char* text, long long* value) {
    return ParseIntegral(text, value);
}
bool ParseFloat(const char* text, float* value) {
    // Converting straight to float applies the finite test to the float range, so "1e39" is
    // refused here but accepted by ParseDouble.
    return ParseFloating(text, value, strtof_l);
}
bool ParseDouble(const char* text, double* value) {
    return ParseFloating(text, value, strtod_l);
}

}  // namespace Kiv
