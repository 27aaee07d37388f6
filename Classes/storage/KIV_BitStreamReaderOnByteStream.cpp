/*
 * Reads bit fields through a byte buffer filled from a byte stream. The position in bits is the
 * truth: the source may have run ahead of it by the buffered bytes, so whole-byte reads and jumps
 * first drop the buffer and seek the source back. Any failure sets the error flag, which later
 * reads test first.
 */
#include "KIV_BitStreamReaderOnByteStream.h"

#include <algorithm>
#include <climits>

namespace Kiv {

namespace {

// A byte count as a bit count, or -1 when it is negative or too large for the 32-bit positions.
int BytesToBits(int bytes) {
    if (bytes < 0 || bytes > INT_MAX / 8) return -1;
    return bytes * 8;
}

// Shifting a 64-bit value by 64 is undefined, so the full width has its own case.
std::uint64_t LowBits(int n) {
    return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

// For n = 4, binary 1101 has bit 3 set, so the bits above are filled and 13 becomes -3.
std::uint64_t SignExtend(std::uint64_t value, int n) {
    if (n < 64 && ((value >> (n - 1)) & 1) != 0) value |= ~LowBits(n);
    return value;
}

}  // namespace

BitStreamReaderOnByteStream::BitStreamReaderOnByteStream(ByteStreamReader* source)
    : source(source), buffer(new ByteBuffer(BUFFER_SIZE)) {
    KIV_ASSERT(source != nullptr);
    position = BytesToBits(source->GetPosition());
    size = BytesToBits(source->GetSize());
    error = position < 0 || size < 0;
}

int BitStreamReaderOnByteStream::ReadInt(int n) {
    KIV_ASSERT(n >= 2 && n <= 32);
    return static_cast<int>(static_cast<std::int64_t>(SignExtend(ReadBits(n), n)));
}

int BitStreamReaderOnByteStream::ReadUint(int n) {
    KIV_ASSERT(n >= 1 && n <= 31);
    return static_cast<int>(ReadBits(n));
}

long long BitStreamReaderOnByteStream::ReadLong(int n) {
    KIV_ASSERT(n >= 2 && n <= 64);
    return static_cast<long long>(SignExtend(ReadBits(n), n));
}

long long BitStreamReaderOnByteStream::ReadUlong(int n) {
    KIV_ASSERT(n >= 1 && n <= 63);
    return static_cast<long long>(ReadBits(n));
}

bool BitStreamReaderOnByteStream::ReadBool() {
    return ReadBits(1) != 0;
}

std::uint64_t BitStreamReaderOnByteStream::ReadBits(int n) {
    if (error) return 0;
    // Summed in 64 bits so that the check cannot overflow; a read that would pass the end consumes
    // nothing.
    if (static_cast<long long>(position) + n > size) {
        error = true;
        return 0;
    }
    std::uint64_t value = 0;
    for (int done = 0; done < n;) {
        if (index == loaded && !LoadBuffer()) return 0;
        const int bitInByte = position & 7;
        // Takes what is left of the byte or of the request. Reading 5 bits at position 6 takes 2
        // bits from the first byte, then 3 from the next, which land at bit 2 of the value.
        const int take = std::min(8 - bitInByte, n - done);
        const std::uint64_t bits = (buffer->GetData()[index] >> bitInByte) & LowBits(take);
        value |= bits << done;
        done += take;
        position += take;
        if ((position & 7) == 0) ++index;
    }
    return value;
}

bool BitStreamReaderOnByteStream::LoadBuffer() {
    loaded = source->Read(buffer, 0, BUFFER_SIZE);
    index = 0;
    if (loaded > 0) return true;
    loaded = 0;
    error = true;
    return false;
}

bool BitStreamReaderOnByteStream::SeekSource() {
    loaded = 0;
    index = 0;
    // The byte holding the position is loaded next, and ReadBits skips the bits before it:
    // position 13 means byte 1, bit 5.
    if (!source->SetPosition(position / 8)) error = true;
    return !error;
}

bool BitStreamReaderOnByteStream::SetPosition(int newPosition) {
    if (error) return false;
    if (newPosition == position) return true;
    if (newPosition < 0) {
        error = true;
        return false;
    }
    position = newPosition;
    return SeekSource();
}

int BitStreamReaderOnByteStream::ReadByte() {
    if (error) return 0;
    KIV_ASSERT(position % 8 == 0);
    if (!SeekSource()) return 0;
    // The buffer serves only as scratch here; loaded stays 0, so the next ReadBits refills from
    // the following byte.
    if (source->Read(buffer, 0, 1) != 1) {
        error = true;
        return 0;
    }
    position += 8;
    return buffer->GetData()[0];
}

void BitStreamReaderOnByteStream::ReadBytes(ByteBuffer* target, int offset, int count) {
    if (error) return;
    KIV_ASSERT(position % 8 == 0);
    // Bounds count so that adding count * 8 to the position cannot overflow.
    KIV_ASSERT(count >= 0 && count <= (INT_MAX - position) / 8);
    if (!SeekSource()) return;
    if (count > 0 && source->Read(target, offset, count) != count) {
        error = true;
        return;
    }
    position += count * 8;
}

void BitStreamReaderOnByteStream::Close() {
    if (source != nullptr) source->Close();
    source = nullptr;
    // With the flag set, reads return before they touch the released source.
    error = true;
}

}  // namespace Kiv
