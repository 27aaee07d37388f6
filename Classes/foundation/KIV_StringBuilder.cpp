/*
 * Collects text in one std::string, which the appending, inserting and replacing methods change in
 * place and the comparisons and searches only read. Str arguments pass through TextOf wherever
 * null is not allowed, while partial appends, insertions, searches and replacements end in shared
 * helpers that take plain std::string. Positions and counts are bytes, so a cut can fall inside a
 * multi-byte UTF-8 character.
 */
#include "KIV_StringBuilder.h"

#include <algorithm>

#include "KIV_Assert.h"
#include "KIV_Internal.h"
#include "KIV_Str.h"

namespace Kiv {

namespace {

// The result refers to the string inside s and is usable only as long as s lives.
const std::string& TextOf(Str* s) {
    KIV_ASSERT(s != nullptr);
    return s->GetString();
}

}  // namespace

void StringBuilder::Append(Str* s) {
    if (s) text += s->GetString();
}

void StringBuilder::Append(StringBuilder* b) {
    if (b) text += b->text;
}

// Fits the range to the part instead of asserting. "abcdef" with start 4 and count 10 gives "ef";
// start -3 and count 2 gives "ab", since moving start to 0 leaves count alone.
void StringBuilder::AppendPart(const std::string& part, int start, int count) {
    int length = static_cast<int>(part.size());
    if (start < 0) start = 0;
    if (start >= length) return;
    if (count < 0) count = 0;
    // Comparing with length - start, not start + count with length, keeps a huge count from
    // overflowing int.
    if (count > length - start) count = length - start;
    text.append(part, static_cast<size_t>(start), static_cast<size_t>(count));
}

void StringBuilder::Append(Str* s, int start, int count) {
    AppendPart(TextOf(s), start, count);
}

void StringBuilder::Append(StringBuilder* b, int start, int count) {
    KIV_ASSERT(b != nullptr);
    // Copy first: b may be this builder.
    std::string part = b->text;
    AppendPart(part, start, count);
}

// Text has to come as a Str: a raw const char* converts to bool and would end up here.
void StringBuilder::Append(bool value) {
    text += value ? "true" : "false";
}
void StringBuilder::Append(int value) {
    text += FormatInteger(value);
}
void StringBuilder::Append(long long value) {
    text += FormatLong(value);
}
void StringBuilder::Append(double value) {
    text += FormatDouble(value);
}
// Surplus digits are cut, not rounded: 2.999 with 2 digits becomes "2.99", with 0 digits "2.".
void StringBuilder::Append(double value, int digits) {
    text += FormatDouble(value, digits);
}
void StringBuilder::AppendChar(char c) {
    text += c;
}
void StringBuilder::AppendLine() {
    text += "\r\n";
}

void StringBuilder::AppendLine(Str* s) {
    text += TextOf(s);
    text += "\r\n";
}

// A pos equal to the length is valid and appends.
void StringBuilder::InsertText(int pos, const std::string& part) {
    KIV_ASSERT(pos >= 0 && pos <= GetLength());
    text.insert(static_cast<size_t>(pos), part);
}

void StringBuilder::Insert(int pos, Str* s) {
    InsertText(pos, TextOf(s));
}

void StringBuilder::Insert(int pos, StringBuilder* b) {
    KIV_ASSERT(b != nullptr);
    std::string part = b->text;
    InsertText(pos, part);
}

int StringBuilder::Replace(Str* find, Str* with) {
    return Internal::ReplaceAll(text, TextOf(find), TextOf(with), false);
}

void StringBuilder::ReplaceNoCase(Str* find, Str* with) {
    Internal::ReplaceAll(text, TextOf(find), TextOf(with), true);
}

int StringBuilder::Compare(Str* s) const {
    int c = text.compare(TextOf(s));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Returns the byte difference, not just -1, 0 or 1: "a" against "C" gives 97 - 99 = -2. Bytes are
// taken as unsigned, so those from 0x80 up sort after ASCII.
int StringBuilder::CompareNoCase(Str* s) const {
    const std::string& other = TextOf(s);
    size_t common = std::min(text.size(), other.size());
    for (size_t i = 0; i < common; ++i) {
        int a = static_cast<unsigned char>(KivToLower(text[i]));
        int b = static_cast<unsigned char>(KivToLower(other[i]));
        if (a != b) return a - b;
    }
    // From here on the common part is equal: "ab" against "ABC" gives -99, the negated 'c'.
    if (text.size() == other.size()) return 0;
    // A proper prefix sorts first; the missing byte counts as 0.
    return text.size() < other.size() ? -static_cast<unsigned char>(KivToLower(other[common]))
                                      : static_cast<unsigned char>(KivToLower(text[common]));
}

bool StringBuilder::Equals(Str* s) const {
    return text == TextOf(s);
}

bool StringBuilder::EqualsNoCase(Str* s) const {
    const std::string& other = TextOf(s);
    // With equal sizes the prefix test covers the whole text.
    return text.size() == other.size() && Internal::StartsWith(text, other, true);
}

bool StringBuilder::StartsWith(Str* s) const {
    return Internal::StartsWith(text, TextOf(s), false);
}
bool StringBuilder::StartsWithNoCase(Str* s) const {
    return Internal::StartsWith(text, TextOf(s), true);
}
bool StringBuilder::EndsWith(Str* s) const {
    return Internal::EndsWith(text, TextOf(s), false);
}
bool StringBuilder::EndsWithNoCase(Str* s) const {
    return Internal::EndsWith(text, TextOf(s), true);
}

int StringBuilder::IndexOf(Str* s, int start) const {
    // Start 0 is let through separately so that an empty builder can be searched.
    KIV_ASSERT(start >= 0 && (start < GetLength() || start == 0));
    return Internal::IndexOf(text, TextOf(s), start, false);
}

int StringBuilder::IndexOfNoCase(Str* s, int start) const {
    KIV_ASSERT(start >= 0 && (start < GetLength() || start == 0));
    return Internal::IndexOf(text, TextOf(s), start, true);
}

int StringBuilder::LastIndexOf(Str* s, int start) const {
    // Here start limits the end of the match: in "abcabc", "abc" is found at 3 from start 6, but
    // at 0 from start 5.
    KIV_ASSERT(start >= 0 && start <= GetLength());
    return Internal::LastIndexOf(text, TextOf(s), start, false);
}

int StringBuilder::LastIndexOfNoCase(Str* s, int start) const {
    KIV_ASSERT(start >= 0 && start <= GetLength());
    return Internal::LastIndexOf(text, TextOf(s), start, true);
}

Str* StringBuilder::ToString() const {
    return new Str(text);
}

Str* StringBuilder::ToString(int start, int count) const {
    // Nothing is clamped here, unlike in AppendPart; an empty builder has no valid start at all.
    KIV_ASSERT(start >= 0 && start < GetLength() && count >= 0 && count <= GetLength() - start);
    return new Str(text.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

}  // namespace Kiv
