// Runs a fuzzed sequence of reads and seeks of BitStreamReaderOnByteStream over fuzzed bytes and checks
// every answer against the bits themselves: a field inside the data must read exactly, and any read past
// the end must set the sticky error.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "KIV_BitStreamReaderOnByteStream.h"
#include "KIV_ByteStreamReaderOnBuf.h"
#include "KIV_ByteStreamReaderOnBuffer.h"
#include "KIV_Library.h"

using namespace Kiv;

namespace {

// abort ends the run in builds with NDEBUG too, where an assert would be compiled out.
void Check(bool condition) {
    if (!condition) std::abort();
}

class Model {
public:
    explicit Model(std::vector<std::uint8_t> bytes) : bytes(std::move(bytes)) {}

    long long Size() const { return static_cast<long long>(bytes.size()) * 8; }

    // Gathers n bits lowest first, both within a byte and in the result: over the bytes 0x05,
    // 0x01, Bits(2, 7) takes bits 2 to 8, of which the first and the last are set, and gives 1 +
    // 64 = 65. It has no bounds check, so callers must first settle that position >= 0 and
    // position + n <= Size().
    std::uint64_t Bits(long long position, int n) const {
        std::uint64_t value = 0;
        for (int i = 0; i < n; ++i) {
            const long long p = position + i;
            value |= static_cast<std::uint64_t>((bytes[p / 8] >> (p % 8)) & 1) << i;
        }
        return value;
    }

    std::vector<std::uint8_t> bytes;
};

BitStreamReaderOnByteStream* CreateReader(const std::vector<std::uint8_t>& bytes, bool onBlock) {
    if (onBlock) {
        char* block = new char[bytes.size() + 1];
        // data() of an empty vector may be null, and memcpy must not be given a null pointer even
        // for zero bytes.
        if (!bytes.empty()) std::memcpy(block, bytes.data(), bytes.size());
        return new BitStreamReaderOnByteStream(
            new ByteStreamReaderOnBuf(block, static_cast<int>(bytes.size()), true));
    }
    ByteBuffer* buffer = new ByteBuffer(static_cast<int>(bytes.size()));
    if (!bytes.empty()) std::memcpy(buffer->GetData(), bytes.data(), bytes.size());
    return new BitStreamReaderOnByteStream(new ByteStreamReaderOnBuffer(buffer));
}

// Copies the top bit of an n-bit field upwards: with n = 3, the value 5 (binary 101) becomes -3,
// while 3 stays 3. n must be at least 1; at 64 there is nothing left to fill, and a shift by 64
// would be undefined.
std::int64_t SignExtend(std::uint64_t value, int n) {
    if (n < 64 && ((value >> (n - 1)) & 1) != 0) value |= ~std::uint64_t{0} << n;
    return static_cast<std::int64_t>(value);
}

// Reads one field of width n with the operation op and checks it against the model.
void CheckField(BitStreamReaderOnByteStream* reader, const Model& model, long long& position, int op, int n) {
    // Settled before the read, since the read itself may set the error. The position can be
    // negative after a seek the reader accepted, and Bits must not be asked there.
    const bool fits = !reader->IsError() && position >= 0 && position + n <= model.Size();
    long long value = 0;
    long long expected = 0;
    switch (op) {
        case 0:
            value = reader->ReadInt(n);
            expected = fits ? static_cast<int>(SignExtend(model.Bits(position, n), n)) : 0;
            break;
        case 1:
            value = reader->ReadUint(n);
            expected = fits ? static_cast<long long>(model.Bits(position, n)) : 0;
            break;
        case 2:
            value = reader->ReadLong(n);
            expected = fits ? SignExtend(model.Bits(position, n), n) : 0;
            break;
        case 3:
            value = reader->ReadUlong(n);
            expected = fits ? static_cast<long long>(model.Bits(position, n)) : 0;
            break;
        default:
            value = reader->ReadBool() ? 1 : 0;
            expected = fits ? static_cast<long long>(model.Bits(position, 1)) : 0;
            break;
    }
    Check(value == expected);
    // Checked both ways: a read that fits must not raise the error, and an error set earlier makes
    // fits false, so it has to be still set here.
    Check(reader->IsError() == !fits);
    if (fits) position += n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    _InitLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const bool onBlock = provider.ConsumeBool();
    const std::size_t length = provider.ConsumeIntegralInRange<std::size_t>(0, 4096);
    Model model(provider.ConsumeBytes<std::uint8_t>(length));
    {
        Ptr<BitStreamReaderOnByteStream> reader = CreateReader(model.bytes, onBlock);
        Check(reader->GetSize() == model.Size());
        long long position = 0;
        // Each pass takes op from the input, so the bytes run out and the loop ends, even by way
        // of the continue below.
        while (provider.remaining_bytes() > 0) {
            const int op = provider.ConsumeIntegralInRange(0, 7);
            if (op <= 4) {
                // Indexed by op. The unsigned reads stop at 31 and 63 bits, so their values stay
                // non-negative in a signed result.
                static constexpr int MIN_WIDTH[] = {2, 1, 2, 1, 1};
                static constexpr int MAX_WIDTH[] = {32, 31, 64, 63, 1};
                CheckField(reader, model, position, op,
                           provider.ConsumeIntegralInRange(MIN_WIDTH[op], MAX_WIDTH[op]));
            } else if (op == 5) {
                // Now and then a position near the largest int, where aligning it no longer fits.
                const int target =
                    provider.ConsumeIntegralInRange(0, 15) == 0
                        ? provider.ConsumeIntegralInRange<int>(INT_MAX - 64, INT_MAX)
                        : provider.ConsumeIntegralInRange<int>(-8, static_cast<int>(model.Size()) + 16);
                const bool wasError = reader->IsError();
                const bool moved = reader->SetPosition(target);
                if (moved) position = target;
                Check(!wasError || !moved);
                // Seeking to the very end is valid, so with 16 bits both 0 and 16 must succeed.
                // Outside that range the reader may accept or refuse; if it accepts, position
                // follows and later reads there must fail.
                if (!wasError && target >= 0 && target <= model.Size()) Check(moved);
            } else if (op == 6) {
                if (!reader->IsError() && position % 8 != 0) continue;
                const bool fits = !reader->IsError() && position >= 0 && position + 8 <= model.Size();
                const int value = reader->ReadByte();
                Check(value == (fits ? static_cast<int>(model.Bits(position, 8)) : 0));
                Check(reader->IsError() == !fits);
                if (fits) position += 8;
            } else {
                const bool wasError = reader->IsError();
                const bool aligned = reader->AlignPosition();
                // Rounds up to a whole byte: 13 becomes 16, and 16 stays. Size() is a multiple of
                // 8, so a position inside the data never rounds past the end, and aligning it must
                // succeed.
                if (aligned) position = (position + 7) / 8 * 8;
                if (!wasError && position <= model.Size()) Check(aligned);
            }
            if (!reader->IsError()) Check(reader->GetPosition() == position);
        }
    }
    Object::DeleteUnused();
    return 0;
}
