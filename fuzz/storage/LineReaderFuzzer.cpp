// Splits fuzzed bytes with CppLineReaderOnBuf and with TextInputOnFile and compares both with a plain
// reference splitter: the readers must neither lose, invent nor reorder any byte of a line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "KIV_CppLineReaderOnBuf.h"
#include "KIV_Library.h"
#include "KIV_TextInputOnFile.h"

using namespace Kiv;

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Resource lines: runs of CR and LF end a line; a byte-order mark opening a line is dropped; the reader
// hands out zero-terminated text, so a line ends at its first zero byte.
std::vector<std::string> ResourceLines(const std::string& bytes, bool* tooLong) {
    std::vector<std::string> lines;
    std::size_t position = 0;
    *tooLong = false;
    while (position < bytes.size()) {
        std::size_t end = position;
        while (end < bytes.size() && !IsLineEnd(bytes[end]))
            ++end;
        std::string line = bytes.substr(position, end - position);
        if (line.size() > static_cast<std::size_t>(CppLineReaderOnBuf::MAX_LINE_LENGTH)) *tooLong = true;
        if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        lines.push_back(line.substr(0, line.find('\0')));
        while (end < bytes.size() && IsLineEnd(bytes[end]))
            ++end;
        position = end;
    }
    return lines;
}

// Settings-file lines: a line feed ends a line; the line-end bytes at its end are dropped.
std::vector<std::string> FileLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t position = 0;
    while (position < bytes.size()) {
        std::size_t end = bytes.find('\n', position);
        end = end == std::string::npos ? bytes.size() : end + 1;
        std::string line = bytes.substr(position, end - position);
        while (!line.empty() && IsLineEnd(line.back()))
            line.pop_back();
        lines.push_back(line);
        position = end;
    }
    return lines;
}

void CheckResourceReader(const std::string& bytes) {
    bool tooLong = false;
    const std::vector<std::string> expected = ResourceLines(bytes, &tooLong);
    if (tooLong) return;
    char* block = new char[bytes.size() + 1];
    std::memcpy(block, bytes.data(), bytes.size());
    CppLineReaderOnBuf reader(block, static_cast<int>(bytes.size()), true);
    for (const std::string& line : expected) {
        const char* read = reader.ReadLine();
        Check(read != nullptr && line == read);
    }
    Check(reader.ReadLine() == nullptr);
}

void CheckFileReader(const std::string& bytes) {
    if (bytes.empty()) return;
    std::string copy = bytes;
    std::FILE* file = fmemopen(copy.data(), copy.size(), "r");
    Check(file != nullptr);
    Ptr<TextInputOnFile> in = new TextInputOnFile(file);
    for (const std::string& line : FileLines(bytes)) {
        Str* read = in->ReadLine();
        Check(read != nullptr && read->GetString() == line);
    }
    Check(in->ReadLine() == nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    _InitLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckResourceReader(bytes);
    CheckFileReader(bytes);
    Object::DeleteUnused();
    return 0;
}
