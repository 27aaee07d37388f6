// A bit input with a position counted in bits; the device opens packaged resources as these.
#pragma once

#include "KIV_BitStreamInput.h"
#include "KIV_ByteBuffer.h"

namespace Kiv {

class BitStreamReader : public BitStreamInput {
public:
    // Position and size in bits; -1 once the error flag is set.
    virtual int GetPosition() = 0;
    // Any bit position, no alignment needed.
    virtual bool SetPosition(int position) = 0;
    virtual bool AlignPosition() = 0;
    // position rounded up to a multiple of 8.
    virtual int Align(int position) = 0;
    virtual int GetSize() = 0;
    // Whole bytes straight from the byte source; the position must be a multiple of 8.
    virtual int ReadByte() = 0;
    virtual void ReadBytes(ByteBuffer* buffer, int offset, int count) = 0;
    virtual void Close() = 0;
};

}  // namespace Kiv
