// Anything bytes can be read from in order; the bit reader and the resource loaders read through it.
#pragma once

#include "KIV_ByteBuffer.h"

namespace Kiv {

class ByteStreamInput : public Object {
public:
    // Copies up to count bytes into buffer from offset on; answers the number copied, 0 at the end.
    virtual int Read(ByteBuffer* buffer, int offset, int count) = 0;
};

}  // namespace Kiv
