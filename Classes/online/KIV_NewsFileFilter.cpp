#include "KIV_NewsFileFilter.h"

#include "KIV_NewsFormat.h"

namespace Kiv {

// After the inner read the position is the one after the block, so the block began count bytes earlier.
void NewsFileFilter::Filter(ByteBuffer* buffer, int offset, int count) {
    const int start = GetPosition() - count;
    NewsFormat::ScrambleLocal(buffer->GetData() + offset, static_cast<std::size_t>(count),
                              static_cast<std::size_t>(start));
}

}  // namespace Kiv
