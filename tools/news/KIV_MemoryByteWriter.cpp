/*
 * Keeps a cursor that never passes the end of the byte vector, so a write overwrites or appends
 * and leaves no gap.
 */
#include "KIV_MemoryByteWriter.h"

#include <algorithm>

#include "KIV_Assert.h"

namespace Tintwell {

bool MemoryByteWriter::Write(Kiv::ByteBuffer* buffer, int offset, int count) {
    KIV_ASSERT(buffer != nullptr && offset >= 0 && count >= 0 && offset <= buffer->GetSize() - count);
    const std::size_t end = position + static_cast<std::size_t>(count);
    // Only the part past the end grows the vector: 4 bytes at position 2 of 5 give size 6.
    if (end > bytes.size()) bytes.resize(end);
    std::copy(buffer->GetData() + offset, buffer->GetData() + offset + count, bytes.begin() + position);
    position = end;
    return true;
}

bool MemoryByteWriter::SetPosition(int newPosition) {
    if (newPosition < 0 || static_cast<std::size_t>(newPosition) > bytes.size()) return false;
    position = static_cast<std::size_t>(newPosition);
    return true;
}

bool MemoryByteWriter::SetSize(int size) {
    if (size < 0) return false;
    bytes.resize(static_cast<std::size_t>(size));
    // Shrinking pulls the cursor back to the new end.
    position = std::min(position, bytes.size());
    return true;
}

}  // namespace Tintwell
