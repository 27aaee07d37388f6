/*
 * Copies one line at a time into a fixed member array, leaving the block unchanged; each call
 * overwrites the line handed out before.
 */
#include "KIV_CppLineReaderOnBuf.h"

#include <cstring>

#include "KIV_Assert.h"

namespace Kiv {

namespace {

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

constexpr char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
constexpr int BYTE_ORDER_MARK_LENGTH = 3;

}  // namespace

CppLineReaderOnBuf::CppLineReaderOnBuf(char* block, int size, bool owns)
    : block(block), size(size), owns(owns) {
    KIV_ASSERT(size >= 0);
    KIV_ASSERT(block != nullptr || size == 0);
    line[0] = '\0';
}

CppLineReaderOnBuf::~CppLineReaderOnBuf() {
    if (owns) delete[] block;
}

const char* CppLineReaderOnBuf::ReadLine() {
    if (position >= size) return nullptr;
    int end = position;
    while (end < size && !IsLineEnd(block[end]))
        ++end;
    const int length = end - position;
    // The array has one byte more than this limit, for the terminating zero.
    KIV_ASSERT(length <= MAX_LINE_LENGTH);
    std::memcpy(line, block + position, length);
    line[length] = '\0';
    // Skips the whole run of line ends, so CR LF counts once and blank lines vanish. Only a line
    // end at the very start of the block yields an empty line.
    while (end < size && IsLineEnd(block[end]))
        ++end;
    position = end;
    const bool hasMark =
        length >= BYTE_ORDER_MARK_LENGTH && std::memcmp(line, BYTE_ORDER_MARK, BYTE_ORDER_MARK_LENGTH) == 0;
    return hasMark ? line + BYTE_ORDER_MARK_LENGTH : line;
}

}  // namespace Kiv
