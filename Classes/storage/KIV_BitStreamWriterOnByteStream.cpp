/*
 * Packs values of 1 to 64 bits, lowest bit first, into a zeroed block. The typed methods check the
 * width and share WriteBits(); position counts bits on the target's scale, while complete counts
 * the finished bytes waiting in the block. Bits reach the target when the block fills, or through
 * Flush(), SetPosition(), AlignPosition() or Close(). The error flag is never cleared, so after
 * one failed write, flush or move the later writes answer false.
 */
#include "KIV_BitStreamWriterOnByteStream.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace Kiv {

BitStreamWriterOnByteStream::BitStreamWriterOnByteStream(ByteStreamWriter* target)
    : target(target), buffer(new ByteBuffer(BUFFER_SIZE)) {
    KIV_ASSERT(target != nullptr);
    const int bytes = target->GetPosition();
    // Beyond INT_MAX / 8 bytes the bit count would overflow an int, so such a target starts in the
    // error state.
    error = bytes < 0 || bytes > INT_MAX / 8;
    position = error ? 0 : bytes * 8;
}

bool BitStreamWriterOnByteStream::WriteInt(int v, int n) {
    KIV_ASSERT(n >= 2 && n <= 32);
    // Only the low n bits are kept: -1 in 4 bits is written as 1111, and a reader has to extend
    // the sign again.
    return WriteBits(static_cast<std::uint32_t>(v), n);
}

bool BitStreamWriterOnByteStream::WriteUint(int v, int n) {
    KIV_ASSERT(n >= 1 && n <= 31);
    return WriteBits(static_cast<std::uint32_t>(v), n);
}

bool BitStreamWriterOnByteStream::WriteLong(long long v, int n) {
    KIV_ASSERT(n >= 2 && n <= 64);
    return WriteBits(static_cast<std::uint64_t>(v), n);
}

bool BitStreamWriterOnByteStream::WriteUlong(long long v, int n) {
    KIV_ASSERT(n >= 1 && n <= 63);
    return WriteBits(static_cast<std::uint64_t>(v), n);
}

bool BitStreamWriterOnByteStream::WriteBool(bool b) {
    return WriteBits(b ? 1 : 0, 1);
}

bool BitStreamWriterOnByteStream::WriteBits(std::uint64_t value, int n) {
    if (error) return false;
    // Positions stay within whole bytes an int can count, so padding the last byte never overflows.
    if (position > BitPosition::MAX_ALIGNED - n) {
        error = true;
        return false;
    }
    for (int done = 0; done < n;) {
        const int bitInByte = position & 7;
        const int take = std::min(8 - bitInByte, n - done);
        // Each pass fills at most the rest of one byte. Writing 5 in 4 bits at bit position 6 puts
        // its low two bits (01) on top of the current byte as 0x40 and the next two (01) into the
        // following byte as 0x01.
        const std::uint64_t bits = (value >> done) & ((std::uint64_t{1} << take) - 1);
        buffer->GetData()[complete] |= static_cast<std::uint8_t>(bits << bitInByte);
        done += take;
        position += take;
        if ((position & 7) != 0) continue;
        ++complete;
        if (complete == BUFFER_SIZE && !WriteCompleteBytes()) return false;
    }
    return true;
}

bool BitStreamWriterOnByteStream::WriteCompleteBytes() {
    if (complete == 0) return true;
    if (!target->Write(buffer, 0, complete)) {
        error = true;
        return false;
    }
    // WriteBits() ORs into the block, so stale bits would corrupt the next bytes if it were not
    // cleared.
    std::memset(buffer->GetData(), 0, BUFFER_SIZE);
    complete = 0;
    return true;
}

bool BitStreamWriterOnByteStream::Flush() {
    if (error) return false;
    // Counts the partly filled byte as complete and moves position past its padding, so both still
    // agree with what the target receives.
    if ((position & 7) != 0) {
        ++complete;
        position = Align(position);
    }
    if (!WriteCompleteBytes()) return false;
    if (!target->Flush()) error = true;
    return !error;
}

bool BitStreamWriterOnByteStream::SetPosition(int newPosition) {
    KIV_ASSERT(newPosition >= 0 && newPosition % 8 == 0);
    // Buffered bytes belong at the old position, so they have to go out before the target moves.
    if (!Flush()) return false;
    position = newPosition;
    if (!target->SetPosition(newPosition / 8)) error = true;
    return !error;
}

bool BitStreamWriterOnByteStream::AlignPosition() {
    if (error) return false;
    return SetPosition(Align(position));
}

int BitStreamWriterOnByteStream::GetSize() {
    if (error) return -1;
    const int bytes = target->GetSize();
    // An unusable size answers -1 without setting the error flag.
    return bytes >= 0 && bytes <= INT_MAX / 8 ? bytes * 8 : -1;
}

bool BitStreamWriterOnByteStream::SetSize(int bits) {
    KIV_ASSERT(bits >= 0);
    if (error) return false;
    // Rounds up to whole bytes, 13 bits giving 2; dividing first cannot overflow as adding 7 to
    // bits could.
    if (!target->SetSize(bits / 8 + (bits % 8 != 0 ? 1 : 0))) error = true;
    return !error;
}

bool BitStreamWriterOnByteStream::Close() {
    if (target == nullptr) return false;
    const bool flushed = Flush();
    // The target is closed even when the flush failed; a second Close() answers false.
    const bool closed = target->Close();
    target = nullptr;
    error = true;
    return flushed && closed;
}

}  // namespace Kiv
