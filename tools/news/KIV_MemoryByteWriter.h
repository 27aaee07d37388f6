// A byte writer into memory, so the news producer can seal a whole file before writing it out.
#pragma once

#include <cstdint>
#include <vector>

#include "KIV_ByteStreamWriter.h"

namespace Tintwell {

class MemoryByteWriter : public Kiv::ByteStreamWriter {
public:
    bool Write(Kiv::ByteBuffer* buffer, int offset, int count) override;
    int GetPosition() override { return static_cast<int>(position); }
    bool SetPosition(int newPosition) override;
    int GetSize() override { return static_cast<int>(bytes.size()); }
    bool SetSize(int size) override;
    bool Flush() override { return true; }
    bool Close() override { return true; }

    const std::vector<std::uint8_t>& GetBytes() const { return bytes; }

private:
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
};

}  // namespace Tintwell
