/*
 * Copies bytes out of a buffer window, with position counted from the window's start. Reads, moves
 * and queries first pass IsUsable(), which turns use after Close() into a lasting error.
 */
#include "KIV_ByteStreamReaderOnBuffer.h"

#include <algorithm>
#include <cstring>

namespace Kiv {

// The null test only keeps the size query off a null pointer until the other constructor asserts.
ByteStreamReaderOnBuffer::ByteStreamReaderOnBuffer(ByteBuffer* buffer)
    : ByteStreamReaderOnBuffer(buffer, 0, buffer != nullptr ? buffer->GetSize() : 0) {}

ByteStreamReaderOnBuffer::ByteStreamReaderOnBuffer(ByteBuffer* buffer, int start, int length)
    : source(buffer), start(start), length(length) {
    KIV_ASSERT(buffer != nullptr);
    // Subtracting avoids the overflow that start + length could have.
    KIV_ASSERT(start >= 0 && length >= 0 && start <= buffer->GetSize() - length);
}

bool ByteStreamReaderOnBuffer::IsUsable() {
    if (source == nullptr) error = true;
    return !error;
}

int ByteStreamReaderOnBuffer::Read(ByteBuffer* buffer, int offset, int count) {
    KIV_ASSERT(buffer != nullptr);
    // An offset equal to the buffer's size is refused even for a count of 0.
    KIV_ASSERT(offset >= 0 && offset < buffer->GetSize());
    KIV_ASSERT(count >= 0 && count <= buffer->GetSize() - offset);
    if (!IsUsable()) return -1;
    const int copied = std::min(count, length - position);
    if (copied > 0) std::memcpy(buffer->GetData() + offset, source->GetData() + start + position, copied);
    position += copied;
    return copied;
}

int ByteStreamReaderOnBuffer::GetPosition() {
    return IsUsable() ? position : -1;
}

int ByteStreamReaderOnBuffer::GetSize() {
    return IsUsable() ? length : -1;
}

bool ByteStreamReaderOnBuffer::SetPosition(int newPosition) {
    if (!IsUsable()) return false;
    // The window's length itself is a valid position, the end; anything beyond is an error rather
    // than clamped.
    if (newPosition < 0 || newPosition > length) {
        error = true;
        return false;
    }
    position = newPosition;
    return true;
}

void ByteStreamReaderOnBuffer::Close() {
    source = nullptr;
    start = 0;
    length = 0;
    position = 0;
}

}  // namespace Kiv
