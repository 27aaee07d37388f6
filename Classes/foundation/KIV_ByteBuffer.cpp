/*
 * Owns a heap block of size bytes, null at length zero, which a change of size replaces; element
 * access checks both index and byte range.
 */
#include "KIV_ByteBuffer.h"

#include <algorithm>
#include <cstring>

#include "KIV_Assert.h"

namespace Kiv {

ByteBuffer::ByteBuffer(int size) {
    SetSize(size);
}

ByteBuffer::~ByteBuffer() {
    delete[] block;
}

void ByteBuffer::SetSize(int n) {
    KIV_ASSERT(n >= 0);
    // An equal size keeps the old bytes, so no zeroing can be expected here.
    if (n == size) return;
    delete[] block;
    block = n > 0 ? new std::uint8_t[n]() : nullptr;
    size = n;
}

void ByteBuffer::Resize(int n) {
    KIV_ASSERT(n >= 0);
    if (n == size) return;
    std::uint8_t* resized = n > 0 ? new std::uint8_t[n]() : nullptr;
    // Growing from 2 to 4 copies 2 bytes and leaves two zeros; shrinking from 4 to 2 copies 2.
    if (resized != nullptr && block != nullptr) std::memcpy(resized, block, std::min(size, n));
    delete[] block;
    block = resized;
    size = n;
}

int ByteBuffer::GetAt(int i) const {
    KIV_ASSERT(i >= 0 && i < size);
    return block[i];
}

void ByteBuffer::SetAt(int i, int v) {
    KIV_ASSERT(i >= 0 && i < size);
    KIV_ASSERT(v >= 0 && v <= 255);
    block[i] = static_cast<std::uint8_t>(v);
}

}  // namespace Kiv
