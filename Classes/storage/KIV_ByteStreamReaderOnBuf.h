// Reads a plain memory block, optionally owning it: the device hands out packaged resource files this way,
// loaded whole into memory. An owned block must come from new char[]; it is freed by Close().
#pragma once

#include "KIV_ByteStreamReader.h"

namespace Kiv {

class ByteStreamReaderOnBuf : public ByteStreamReader {
public:
    ByteStreamReaderOnBuf(char* block, int size, bool owns);
    ~ByteStreamReaderOnBuf() override;
    ByteStreamReaderOnBuf(const ByteStreamReaderOnBuf&) = delete;
    ByteStreamReaderOnBuf& operator=(const ByteStreamReaderOnBuf&) = delete;

    int Read(ByteBuffer* buffer, int offset, int count) override;
    int GetPosition() override { return position; }
    // Positions past the end are clamped to the end.
    bool SetPosition(int position) override;
    int GetSize() override { return size; }
    void Close() override;

private:
    char* block;
    int size;
    int position = 0;
    bool owns;
};

}  // namespace Kiv
