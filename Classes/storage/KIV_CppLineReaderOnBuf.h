// Splits a memory block into lines for PAPI_OpenTextFile. CR LF, LF and CR all end a line, blank lines
// between two lines are skipped, and a UTF-8 byte-order mark at the start of a line is dropped.
// A line longer than MAX_LINE_LENGTH bytes is a corrupt resource (assertion). An owned block must come from
// new char[].
#pragma once

#include "KIV_CppLineReader.h"

namespace Kiv {

class CppLineReaderOnBuf : public CppLineReader {
public:
    static constexpr int MAX_LINE_LENGTH = 1023;

    CppLineReaderOnBuf(char* block, int size, bool owns);
    ~CppLineReaderOnBuf() override;
    CppLineReaderOnBuf(const CppLineReaderOnBuf&) = delete;
    CppLineReaderOnBuf& operator=(const CppLineReaderOnBuf&) = delete;

    const char* ReadLine() override;

private:
    char* block;
    int size;
    int position = 0;
    bool owns;
    char line[MAX_LINE_LENGTH + 1];
};

}  // namespace Kiv
