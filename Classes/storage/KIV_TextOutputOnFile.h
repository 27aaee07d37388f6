// Writes text lines to an open file it owns. A failure is remembered, so Flush() and Close() answer false
// for a file that did not come out whole (a full disk must not pass for a saved file).
#pragma once

#include <cstdio>

#include "KIV_TextOutput.h"

namespace Kiv {

class TextOutputOnFile : public TextOutput {
public:
    explicit TextOutputOnFile(std::FILE* file);
    ~TextOutputOnFile() override;
    TextOutputOnFile(const TextOutputOnFile&) = delete;
    TextOutputOnFile& operator=(const TextOutputOnFile&) = delete;

    // Creates or truncates path for writing and reading; null when it cannot be created.
    static TextOutputOnFile* CreateFile(const char* path);

    bool WriteLine(Str* line) override;
    bool Flush() override;
    bool Close() override;

protected:
    // Closes the file once; answers false when this or any earlier operation failed.
    bool CloseFile();

    std::FILE* file;
    bool failed = false;
};

}  // namespace Kiv
