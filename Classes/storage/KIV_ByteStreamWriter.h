// A byte output with a position, used by the bit writer and by the device for files it creates.
#pragma once

#include "KIV_ByteStreamOutput.h"

namespace Kiv {

class ByteStreamWriter : public ByteStreamOutput {
public:
    virtual int GetPosition() = 0;
    virtual bool SetPosition(int position) = 0;
    virtual int GetSize() = 0;
    virtual bool SetSize(int size) = 0;
    // Both answer false when the data may not have reached its destination.
    virtual bool Flush() = 0;
    virtual bool Close() = 0;
};

}  // namespace Kiv
