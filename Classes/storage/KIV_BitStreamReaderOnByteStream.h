// Reads bit fields from a byte reader through a 1024-byte read-ahead block, so that single bits are taken
// from memory and the byte source is only asked for whole blocks.
#pragma once

#include <cstdint>

#include "KIV_BitPosition.h"
#include "KIV_BitStreamReader.h"
#include "KIV_ByteStreamReader.h"

namespace Kiv {

class BitStreamReaderOnByteStream : public BitStreamReader {
public:
    static constexpr int BUFFER_SIZE = 1024;

    // Starts at the source's current byte.
    explicit BitStreamReaderOnByteStream(ByteStreamReader* source);

    int ReadInt(int n) override;
    int ReadUint(int n) override;
    long long ReadLong(int n) override;
    long long ReadUlong(int n) override;
    bool ReadBool() override;
    bool IsError() override { return error; }

    int GetPosition() override { return error ? -1 : position; }
    bool SetPosition(int position) override;
    // A position past the last whole byte an int can count cannot be aligned: that sets the error flag.
    bool AlignPosition() override { return SetPosition(Align(GetPosition())); }
    int Align(int position) override { return BitPosition::Align(position); }
    int GetSize() override { return error ? -1 : size; }
    int ReadByte() override;
    void ReadBytes(ByteBuffer* buffer, int offset, int count) override;
    // Closes the byte source; later reads fail.
    void Close() override;

private:
    std::uint64_t ReadBits(int n);
    bool LoadBuffer();
    // Empties the read-ahead block and moves the byte source to the current byte; false on failure.
    bool SeekSource();

    Ptr<ByteStreamReader> source;
    Ptr<ByteBuffer> buffer;
    int loaded = 0;
    int index = 0;
    int position = 0;
    int size = 0;
    bool error = false;
};

}  // namespace Kiv
