// A counted, resizable block of unsigned bytes: the unit every byte and bit stream reads into and writes
// from.
#pragma once

#include <cstdint>

#include "KIV_ByteBufferBase.h"

namespace Kiv {

class ByteBuffer : public ByteBufferBase {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(int size);
    ~ByteBuffer() override;
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    // A different size drops the contents; the new bytes are zero.
    void SetSize(int n);
    // Keeps the first min(old size, n) bytes; the new bytes are zero.
    void Resize(int n);

    int GetAt(int i) const;
    void SetAt(int i, int v);

    int GetSize() const { return size; }
    std::uint8_t* GetData() { return block; }
    const std::uint8_t* GetData() const { return block; }

private:
    std::uint8_t* block = nullptr;
    int size = 0;
};

}  // namespace Kiv
