// The base of the counted byte blocks that streams fill and read; ByteBuffer is the one kind in use.
#pragma once

#include "KIV_Ptr.h"

namespace Kiv {

class ByteBufferBase : public Object {};

}  // namespace Kiv
