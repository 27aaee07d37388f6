// Reads fuzzed bytes as an image list: split by the resource line reader, every line parsed as the image
// registration parses it. No input may crash or hang the parser; every accepted item must be what its
// text says, and every fault must be one the text really has.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "KIV_CppLineReaderOnBuf.h"
#include "KIV_ImageListParser.h"

using namespace Kiv;

namespace {

using Fault = ImageListParser::Fault;

void Check(bool condition) {
    if (!condition) std::abort();
}

// The bytes up to the first line the line reader refuses (longer than its limit: its own assertion).
std::size_t ReadableLength(const std::string& bytes) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        if (end - start > static_cast<std::size_t>(CppLineReaderOnBuf::MAX_LINE_LENGTH)) return start;
        start = bytes.find_first_not_of("\r\n", end);
        if (start == std::string::npos) return bytes.size();
    }
    return bytes.size();
}

// atoi's reading, clamped to the int range, computed digit by digit.
int ReferenceNumber(const char* text) {
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    return static_cast<int>(value < INT_MIN ? INT_MIN : value);
}

int CountSeparators(const char* text) {
    int count = 0;
    for (; *text; ++text)
        count += *text == '@';
    return count;
}

// The text after the n-th "@" (n from 1).
const char* AfterSeparator(const char* text, int n) {
    for (; n > 0; --n)
        text = std::strchr(text, '@') + 1;
    return text;
}

void CheckItem(const char* text, const ImageListParser::Line& line) {
    Check(!line.isPage);
    Check(line.name == text && text[line.nameLength] == '@');
    Check(std::memchr(text, '@', static_cast<std::size_t>(line.nameLength)) == nullptr);
    const int numbers[] = {line.x, line.y, line.width, line.height};
    for (int i = 0; i < 4; ++i)
        Check(numbers[i] == ReferenceNumber(AfterSeparator(text, i + 1)));
    Check(line.x >= 0 && line.y >= 0 && line.width > 0 && line.height > 0);
}

void CheckFault(const char* text, Fault fault, bool hadPage) {
    Check(text[0] != '@');
    if (fault == Fault::ITEM_BEFORE_PAGE) {
        Check(!hadPage);
        return;
    }
    Check(hadPage);
    if (fault == Fault::MISSING_AT) {
        Check(CountSeparators(text) < 4);
        return;
    }
    Check(CountSeparators(text) >= 4);
    const int number = static_cast<int>(fault) - static_cast<int>(Fault::NEGATIVE_X);
    Check(number >= 0 && number < 4);
    // The first faulty number is the one reported.
    for (int i = 0; i <= number; ++i) {
        const int value = ReferenceNumber(AfterSeparator(text, i + 1));
        const bool faulty = i < 2 ? value < 0 : value <= 0;
        Check(faulty == (i == number));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t length = ReadableLength(bytes);
    char* block = new char[length + 1];
    std::memcpy(block, bytes.data(), length);
    CppLineReaderOnBuf reader(block, static_cast<int>(length), true);
    ImageListParser parser;
    bool hadPage = false;
    while (const char* text = reader.ReadLine()) {
        ImageListParser::Line line;
        const Fault fault = parser.Parse(text, &line);
        if (fault != Fault::NONE) {
            CheckFault(text, fault, hadPage);
            continue;
        }
        if (line.isPage) {
            Check(line.name == text + 1 && line.nameLength == static_cast<int>(std::strlen(text + 1)));
            hadPage = true;
            continue;
        }
        Check(hadPage);
        CheckItem(text, line);
    }
    return 0;
}
