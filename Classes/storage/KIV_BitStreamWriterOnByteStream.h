// Writes bit fields to a byte writer through a 1024-byte output block, handing whole blocks to the target.
#pragma once

#include <cstdint>

#include "KIV_BitPosition.h"
#include "KIV_BitStreamWriter.h"
#include "KIV_ByteStreamWriter.h"

namespace Kiv {

class BitStreamWriterOnByteStream : public BitStreamWriter {
public:
    static constexpr int BUFFER_SIZE = 1024;

    // Starts at the target's current byte.
    explicit BitStreamWriterOnByteStream(ByteStreamWriter* target);

    bool WriteInt(int v, int n) override;
    bool WriteUint(int v, int n) override;
    bool WriteLong(long long v, int n) override;
    bool WriteUlong(long long v, int n) override;
    bool WriteBool(bool b) override;
    bool IsError() override { return error; }

    int GetPosition() override { return error ? -1 : position; }
    bool SetPosition(int position) override;
    bool AlignPosition() override;
    int Align(int position) override { return BitPosition::Align(position); }
    int GetSize() override;
    bool SetSize(int bits) override;
    bool Flush() override;
    bool Close() override;

private:
    bool WriteBits(std::uint64_t value, int n);
    bool WriteCompleteBytes();

    Ptr<ByteStreamWriter> target;
    Ptr<ByteBuffer> buffer;
    int complete = 0;
    int position = 0;
    bool error = false;
};

}  // namespace Kiv
