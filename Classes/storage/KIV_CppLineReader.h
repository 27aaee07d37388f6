// A source of text lines for the readers of packaged text files (string tables, image lists).
// Not an Object: whoever opens one owns it and deletes it directly.
#pragma once

namespace Kiv {

class CppLineReader {
public:
    virtual ~CppLineReader() = default;
    // The next line without its line end, zero-terminated and valid until the next call; null at the end.
    virtual const char* ReadLine() = 0;
};

}  // namespace Kiv
