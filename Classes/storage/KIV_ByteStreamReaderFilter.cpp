/*
 * Lets the inner reader fill the buffer, then transforms just the bytes delivered; at the end or
 * on failure Filter() is not called.
 */
#include "KIV_ByteStreamReaderFilter.h"

namespace Kiv {

ByteStreamReaderFilter::ByteStreamReaderFilter(ByteStreamReader* inner) : inner(inner) {
    KIV_ASSERT(inner != nullptr);
}

int ByteStreamReaderFilter::Read(ByteBuffer* buffer, int offset, int count) {
    const int read = inner->Read(buffer, offset, count);
    if (read > 0) Filter(buffer, offset, read);
    return read;
}

}  // namespace Kiv
