// Writes text lines to an open file it owns. A failure is remembered with the system's error number, so
// Flush() and Close() answer false for a file that did not come out whole (a full disk must not pass for a
// saved file) and the caller can say why.
#pragma once

#include <cstdio>
#include <string>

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
    // Writes text exactly as it stands: lines already ended by their line feeds.
    bool WriteText(const std::string& text);
    bool Flush() override;
    bool Close() override;

    // The errno of the first failure (EBADF for use after closing); 0 while everything succeeded.
    int GetError() const { return error; }

protected:
    // Closes the file once; answers false when this or any earlier operation failed.
    bool CloseFile();
    // Remembers errno as the cause unless an earlier failure is known.
    void Fail();
    // False, and a failure, after the file was closed.
    bool IsOpen();

    std::FILE* file;
    int error = 0;
};

}  // namespace Kiv
