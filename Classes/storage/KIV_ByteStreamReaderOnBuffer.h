// Reads a window of a ByteBuffer it keeps alive; used where downloaded or decoded data is parsed again.
// Unlike the other readers it has a sticky error state: a bad position or use after Close() answers -1.
#pragma once

#include "KIV_ByteStreamReader.h"

namespace Kiv {

class ByteStreamReaderOnBuffer : public ByteStreamReader {
public:
    explicit ByteStreamReaderOnBuffer(ByteBuffer* buffer);
    ByteStreamReaderOnBuffer(ByteBuffer* buffer, int start, int length);

    int Read(ByteBuffer* buffer, int offset, int count) override;
    int GetPosition() override;
    bool SetPosition(int position) override;
    int GetSize() override;
    void Close() override;

private:
    bool IsUsable();

    Ptr<ByteBuffer> source;
    int start = 0;
    int length = 0;
    int position = 0;
    bool error = false;
};

}  // namespace Kiv
