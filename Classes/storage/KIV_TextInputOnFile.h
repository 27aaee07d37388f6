// Reads the lines of an open text file it owns (the settings file). Every line comes back whole, whatever
// its length, without the carriage returns and line feeds that end it.
#pragma once

#include <cstddef>
#include <cstdio>

#include "KIV_TextInput.h"

namespace Kiv {

class TextInputOnFile : public TextInput {
public:
    explicit TextInputOnFile(std::FILE* file);
    ~TextInputOnFile() override;
    TextInputOnFile(const TextInputOnFile&) = delete;
    TextInputOnFile& operator=(const TextInputOnFile&) = delete;

    // Opens path for reading; null when it cannot be opened.
    static TextInputOnFile* OpenFile(const char* path);

    Str* ReadLine() override;
    bool ReadLineInto(std::string* line) override;
    void Close() override;

private:
    // The next line in lineBuffer, its line-end bytes cut off; its length, or -1 at the end.
    long ReadIntoBuffer();

    std::FILE* file;
    char* lineBuffer = nullptr;
    std::size_t lineCapacity = 0;
};

}  // namespace Kiv
