// Anything bytes can be written to in order; the bit writer writes through it.
#pragma once

#include "KIV_ByteBuffer.h"

namespace Kiv {

class ByteStreamOutput : public Object {
public:
    // Writes count bytes of buffer from offset on; answers whether all of them were written.
    virtual bool Write(ByteBuffer* buffer, int offset, int count) = 0;
};

}  // namespace Kiv
