// A bit output with a position counted in bits; the pack tool writes level packs through it.
#pragma once

#include "KIV_BitStreamOutput.h"

namespace Kiv {

class BitStreamWriter : public BitStreamOutput {
public:
    // -1 once the error flag is set.
    virtual int GetPosition() = 0;
    // Flushes, then moves to bit position (a non-negative multiple of 8).
    virtual bool SetPosition(int position) = 0;
    virtual bool AlignPosition() = 0;
    virtual int Align(int position) = 0;
    // The byte target's size in bits; bits still buffered are not counted.
    virtual int GetSize() = 0;
    virtual bool SetSize(int bits) = 0;
    // Writes every buffered byte (a partly filled last byte padded with zero bits) and flushes the target.
    virtual bool Flush() = 0;
    // Flushes and closes the target; answers whether everything reached it.
    virtual bool Close() = 0;
};

}  // namespace Kiv
