// Writes an open file it owns; the device creates these for binary files it saves.
// A failed write is remembered, so Flush() and Close() answer false for a file that did not come out whole.
#pragma once

#include <cstdio>

#include "KIV_ByteStreamWriter.h"

namespace Kiv {

class ByteStreamWriterOnFile : public ByteStreamWriter {
public:
    explicit ByteStreamWriterOnFile(std::FILE* file);
    ~ByteStreamWriterOnFile() override;
    ByteStreamWriterOnFile(const ByteStreamWriterOnFile&) = delete;
    ByteStreamWriterOnFile& operator=(const ByteStreamWriterOnFile&) = delete;

    // Creates or truncates path for binary writing and reading; null when it cannot be created.
    static ByteStreamWriterOnFile* CreateFile(const char* path);

    bool Write(ByteBuffer* buffer, int offset, int count) override;
    int GetPosition() override;
    bool SetPosition(int position) override;
    int GetSize() override;
    // Not supported by files: calling it is a programming error.
    bool SetSize(int size) override;
    bool Flush() override;
    bool Close() override;

private:
    std::FILE* file;
    bool failed = false;
};

}  // namespace Kiv
