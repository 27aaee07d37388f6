// A reader that transforms in place what an inner reader delivers (a descrambling, for example).
// Positioning forwards to the inner reader, so Filter() sees the position after the block just read.
#pragma once

#include "KIV_ByteStreamReader.h"

namespace Kiv {

class ByteStreamReaderFilter : public ByteStreamReader {
public:
    explicit ByteStreamReaderFilter(ByteStreamReader* inner);

    int Read(ByteBuffer* buffer, int offset, int count) override;
    int GetPosition() override { return inner->GetPosition(); }
    bool SetPosition(int position) override { return inner->SetPosition(position); }
    int GetSize() override { return inner->GetSize(); }
    void Close() override { inner->Close(); }

    // Transforms the count bytes just read into buffer from offset on.
    virtual void Filter(ByteBuffer* buffer, int offset, int count) = 0;

private:
    Ptr<ByteStreamReader> inner;
};

}  // namespace Kiv
