// Reads an open file it owns; the device creates these for files in the application's writable directory.
#pragma once

#include <cstdio>

#include "KIV_ByteStreamReader.h"

namespace Kiv {

class ByteStreamReaderOnFile : public ByteStreamReader {
public:
    explicit ByteStreamReaderOnFile(std::FILE* file);
    ~ByteStreamReaderOnFile() override;
    ByteStreamReaderOnFile(const ByteStreamReaderOnFile&) = delete;
    ByteStreamReaderOnFile& operator=(const ByteStreamReaderOnFile&) = delete;

    // Opens path for binary reading; null when it cannot be opened.
    static ByteStreamReaderOnFile* OpenFile(const char* path);

    int Read(ByteBuffer* buffer, int offset, int count) override;
    int GetPosition() override;
    bool SetPosition(int position) override;
    int GetSize() override;
    void Close() override;

private:
    std::FILE* file;
};

}  // namespace Kiv
