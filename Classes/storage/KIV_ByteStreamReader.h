// A byte input with a position: the readers over buffers, memory blocks and files share this interface.
#pragma once

#include "KIV_ByteStreamInput.h"

namespace Kiv {

class ByteStreamReader : public ByteStreamInput {
public:
    virtual int GetPosition() = 0;
    virtual bool SetPosition(int position) = 0;
    virtual int GetSize() = 0;
    virtual void Close() = 0;
};

}  // namespace Kiv
