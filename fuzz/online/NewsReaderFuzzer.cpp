// Feeds arbitrary bytes to the news readers the way the downloader does: verified as a download and then
// decoded in both modes, and read as a local news file through its descrambling filter. An item that comes
// out must hold only what the checks allow: a non-empty UTF-8 message and an allowed web link or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "KIV_BitStreamReaderOnByteStream.h"
#include "KIV_ByteStreamReaderOnBuffer.h"
#include "KIV_Library.h"
#include "KIV_NewsDecoder.h"
#include "KIV_NewsFileFilter.h"
#include "KIV_NewsFormat.h"
#include "KIV_UrlPolicy.h"

namespace {

Kiv::ByteBuffer* BufferOf(const std::uint8_t* data, size_t size) {
    auto* buffer = new Kiv::ByteBuffer(static_cast<int>(size));
    if (size > 0) std::memcpy(buffer->GetData(), data, size);
    return buffer;
}

void CheckItem(Kiv::NewsData* item, bool headerOnly) {
    if (item == nullptr || headerOnly) return;
    Kiv::Str* message = item->GetMessage();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(message->GetChars());
    if (message->GetLength() == 0 || !Kiv::NewsFormat::IsValidUtf8(bytes, message->GetString().size()))
        std::abort();
    if (item->GetLink()->GetLength() > 0 && !Kiv::UrlPolicy::IsWebLink(item->GetLink()->GetString()))
        std::abort();
}

void Decode(Kiv::ByteStreamReader* source, bool headerOnly) {
    Kiv::Ptr<Kiv::BitStreamReader> in = new Kiv::BitStreamReaderOnByteStream(source);
    Kiv::NewsDecoder::Options options;
    options.ownAppId = 2;
    options.headerOnly = headerOnly;
    options.knownNewsTest = true;
    options.lastNewsId = 5;
    options.locale = 3;
    Kiv::Ptr<Kiv::NewsData> item = Kiv::NewsDecoder::Decode(in, options);
    CheckItem(item, headerOnly);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const bool initialised = (Kiv::_InitLibrary(), true);
    (void)initialised;
    if (size > (1 << 20)) return 0;
    {
        Kiv::Ptr<Kiv::ByteBuffer> download = BufferOf(data, size);
        if (Kiv::NewsFormat::Verify(download->GetData(), size)) {
            const int body = download->GetSize() - Kiv::NewsFormat::HEADER_SIZE;
            for (bool headerOnly : {true, false})
                Decode(new Kiv::ByteStreamReaderOnBuffer(download, Kiv::NewsFormat::HEADER_SIZE, body),
                       headerOnly);
        }
        // The fuzzer rarely meets both checks, so the plain bytes go to the decoder too.
        Decode(new Kiv::ByteStreamReaderOnBuffer(BufferOf(data, size)), false);
        Decode(new Kiv::NewsFileFilter(new Kiv::ByteStreamReaderOnBuffer(BufferOf(data, size))), false);
    }
    Kiv::Object::DeleteUnused();
    return 0;
}
