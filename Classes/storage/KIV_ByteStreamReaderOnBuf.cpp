/*
 * Copies from a memory block at a moving position; after Close() the block counts as empty, so
 * reads answer 0.
 */
#include "KIV_ByteStreamReaderOnBuf.h"

#include <algorithm>
#include <cstring>

namespace Kiv {

ByteStreamReaderOnBuf::ByteStreamReaderOnBuf(char* block, int size, bool owns)
    : block(block), size(size), owns(owns) {
    KIV_ASSERT(size >= 0);
    KIV_ASSERT(block != nullptr || size == 0);
}

ByteStreamReaderOnBuf::~ByteStreamReaderOnBuf() {
    Close();
}

int ByteStreamReaderOnBuf::Read(ByteBuffer* buffer, int offset, int count) {
    KIV_ASSERT(buffer != nullptr);
    KIV_ASSERT(offset >= 0 && count >= 0 && count <= buffer->GetSize() - offset);
    // With 10 bytes and position 8, a request for 4 copies 2, and the next one answers 0.
    const int copied = std::min(count, size - position);
    if (copied > 0) std::memcpy(buffer->GetData() + offset, block + position, copied);
    position += copied;
    return copied;
}

bool ByteStreamReaderOnBuf::SetPosition(int newPosition) {
    KIV_ASSERT(newPosition >= 0);
    position = std::min(newPosition, size);
    return true;
}

void ByteStreamReaderOnBuf::Close() {
    // Resetting the pointer and owns afterwards lets the destructor call Close() again without a
    // double delete.
    if (owns) delete[] block;
    block = nullptr;
    owns = false;
    size = 0;
    position = 0;
}

}  // namespace Kiv
