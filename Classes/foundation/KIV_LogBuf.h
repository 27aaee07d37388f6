// Builder of one log line: texts, strings, pointers and numbers appended with <<, numbers formatted as
// everywhere else in the framework.
#pragma once

#include <string>

namespace Kiv {

class Str;
class StringBuilder;

class _LogBuf {
public:
    _LogBuf();

    // A null text, Str or builder appends nothing.
    _LogBuf& operator<<(const char* text);
    _LogBuf& operator<<(Str* text);
    _LogBuf& operator<<(StringBuilder* text);
    _LogBuf& operator<<(const void* pointer);
    _LogBuf& operator<<(bool value);
    _LogBuf& operator<<(int value);
    // 64-bit values (int64_t is long here) as FormatLong.
    _LogBuf& operator<<(long value);
    _LogBuf& operator<<(long long value);
    _LogBuf& operator<<(double value);

    const std::string& GetText() const { return line; }

private:
    std::string line;
};

}  // namespace Kiv
