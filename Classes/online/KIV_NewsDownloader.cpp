/*
 * Runs the news check as a small state machine over two request pointers, at most one of which is
 * set. Download starts the info request; its result comes back through InvokeMethod, and a wanted
 * item makes OnInfoResult reuse the same request for the news file. OnDataResult then stores the
 * item and remembers its id. Waiting is expressed through lastDownloadTime alone: a network
 * failure moves it into the past, and Save keeps it across runs. GetNews later decodes the local
 * file independently of any request.
 */
#include "KIV_NewsDownloader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "KIV_Assert.h"
#include "KIV_BitStreamReaderOnByteStream.h"
#include "KIV_ByteStreamReaderOnBuffer.h"
#include "KIV_Device.h"
#include "KIV_Library.h"
#include "KIV_NewsDecoder.h"
#include "KIV_NewsFileFilter.h"
#include "KIV_NewsFormat.h"
#include "KIV_ObjectCast.h"
#include "KIV_Platform.h"
#include "KIV_WeakDelegator.h"

namespace Kiv {

KIV_REGISTER_CLASS(NewsDownloader, KIV_INIT_LEVEL_DEFAULT);

Ptr<Str> NewsDownloader::CFG_NEWSSTATE;
Ptr<Str> NewsDownloader::CFG_LASTNEWSDOWNLOAD;

namespace {

// The names of the two storage nodes are kept enciphered in the program, like the rest of the settings
// they are not meant to be read by eye; the constant expressions leave only the enciphered bytes.
template <std::size_t N>
struct EncipheredText {
    // The byte at index i is XORed with 0x2D + i, so applying the same operation again restores
    // the text.
    static constexpr char MASK = 0x2D;
    std::array<char, N> bytes{};
    constexpr explicit EncipheredText(const char (&plain)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            bytes[i] = static_cast<char>(plain[i] ^ (MASK + static_cast<char>(i)));
    }
    std::string Decipher() const {
        // N includes the literal's terminating null, which the string does not need.
        std::string plain(N - 1, '\0');
        for (std::size_t i = 0; i + 1 < N; ++i)
            plain[i] = static_cast<char>(bytes[i] ^ (MASK + static_cast<char>(i)));
        return plain;
    }
};

constexpr EncipheredText STORAGE_KEY_ALL_GAMES("nw7A");
constexpr EncipheredText STORAGE_KEY_THIS_GAME("nw7G");
constexpr const char* FILE_ALL_GAMES = "news_all.dat";
constexpr const char* FILE_THIS_GAME = "news_game.dat";
constexpr const char* NAME_ALL_GAMES = "All";

// Indexed by mode. _KivInitClass fills both arrays and must have run before a downloader is
// constructed, since the constructor looks up its storage key.
Ptr<Str> storageKeys[2];
Ptr<Str> fileNames[2];

double DefaultScreenBase() {
    return Device::GetScreenCount() > 0 ? Device::GetDefaultScreen()->GetScreenBase() : 0;
}

}  // namespace

void NewsDownloader::_KivInitClass() {
    CFG_NEWSSTATE = Str::Create("ns");
    CFG_LASTNEWSDOWNLOAD = Str::Create("nd");
    storageKeys[MODE_ALL_GAMES] = Str::Create(STORAGE_KEY_ALL_GAMES.Decipher());
    storageKeys[MODE_THIS_GAME] = Str::Create(STORAGE_KEY_THIS_GAME.Decipher());
    fileNames[MODE_ALL_GAMES] = Str::Create(FILE_ALL_GAMES);
    fileNames[MODE_THIS_GAME] = Str::Create(FILE_THIS_GAME);
}

NewsDownloader::NewsDownloader(int downloaderMode, int appId, Apps* registry)
    : mode(downloaderMode), ownAppId(appId), apps(registry) {
    KIV_ASSERT(mode == MODE_ALL_GAMES || mode == MODE_THIS_GAME);
    KIV_ASSERT(apps != nullptr);
    name = mode == MODE_ALL_GAMES ? Str::Create(NAME_ALL_GAMES) : apps->GetAppName(ownAppId);
    Storage* node = Device::GetStorage()->GetChildStorage(GetStorageKey());
    // Without a stored node both values stay 0, so the first check is due at once.
    if (node == nullptr) return;
    lastNewsId = node->GetInt(CFG_NEWSSTATE, 0);
    lastDownloadTime = node->GetLong(CFG_LASTNEWSDOWNLOAD, 0);
}

Str* NewsDownloader::GetStorageKey() const {
    return storageKeys[mode];
}

Str* NewsDownloader::GetFileName() const {
    return fileNames[mode];
}

// Both request results arrive here, under the method ids that StartRequest put into the weak
// delegator; other ids go to the base class.
bool NewsDownloader::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_NEWS_INFO_RESULT && methodId != METHOD_NEWS_DATA_RESULT)
        return DelegatorTarget::InvokeMethod(methodId, params);
    KIV_ASSERT(params != nullptr && params->GetCount() == 1);
    URLDownloader* request = ObjectCast<URLDownloader>(params->GetAt(0));
    if (methodId == METHOD_NEWS_INFO_RESULT) {
        OnInfoResult(request);
    } else {
        OnDataResult(request);
    }
    return true;
}

// --- Checks ---

void NewsDownloader::Download() {
    // A call during a running request starts nothing new, even if it abandons that request; the
    // next check waits for a later call.
    if (IsDownloading()) {
        AbandonStaleRequest();
        return;
    }
    const int64_t now = Device::GetTimeSecUTC();
    // A clock set back must not hold off the checks until it has caught up again.
    if (lastDownloadTime > now) lastDownloadTime = now;
    // The difference must reach 86400 seconds. After a network failure it starts at 82800, which
    // leaves 3600 seconds to wait.
    if (now - lastDownloadTime <= CHECK_INTERVAL) return;
    Ptr<URLDownloader> request = new URLDownloader();
    if (!StartRequest(request, true, METHOD_NEWS_INFO_RESULT)) return;
    // Set only once the request was sent, so a failed start does not count as a download in
    // progress.
    infoRequest = request;
}

void NewsDownloader::AbandonStaleRequest() {
    // The caller has checked that one of the two is set.
    URLDownloader* running = infoRequest != nullptr ? infoRequest : dataRequest;
    if (running->GetRunningTime() <= STALE_REQUEST_SECONDS) return;
    running->Cancel();
    // With both pointers cleared, a late answer from the cancelled request fails the identity test
    // in the result handlers.
    infoRequest = nullptr;
    dataRequest = nullptr;
    lastDownloadTime = Device::GetTimeSecUTC() - NETWORK_RETRY_SETBACK;
    Save();
}

// False without a request when there is no address (no news base, a store without news); false after a
// save when the request could not be sent.
bool NewsDownloader::StartRequest(URLDownloader* request, bool info, int methodId) {
    Ptr<Str> url = Platform::GetNewsURL(name, Device::GetStore(), info, DefaultScreenBase());
    if (url->GetLength() == 0) return false;
    if (request->Download(url, CreateWeakDelegator(methodId))) return true;
    lastDownloadTime = Device::GetTimeSecUTC() - NETWORK_RETRY_SETBACK;
    Save();
    return false;
}

void NewsDownloader::OnInfoResult(URLDownloader* request) {
    if (request != infoRequest) return;
    // The member may hold the last reference, and clearing it must not destroy the request while
    // it is still used below.
    Ptr<URLDownloader> keep = request;
    infoRequest = nullptr;
    if (request->IsFailed()) {
        RecordFailure(request);
        return;
    }
    // Null means a damaged file as well as an item that is old or meant for others; either way the
    // next check waits a full day.
    if (DecodeDownload(request->GetData(), true) == nullptr) {
        lastDownloadTime = Device::GetTimeSecUTC();
        Save();
        return;
    }
    // Once this request is sent, the time of the last check stays unchanged until the news file's
    // result arrives.
    if (StartRequest(request, false, METHOD_NEWS_DATA_RESULT)) dataRequest = request;
}

void NewsDownloader::OnDataResult(URLDownloader* request) {
    if (request != dataRequest) return;
    Ptr<URLDownloader> keep = request;
    dataRequest = nullptr;
    if (request->IsFailed()) {
        RecordFailure(request);
        return;
    }
    Ptr<NewsData> item = DecodeDownload(request->GetData(), false);
    if (item != nullptr) {
        // Relies on DecodeDownload having unscrambled the data in place: the body is plain by now.
        StoreNews(request->GetData());
        // The remembered id makes later checks reject the same item, even after DeleteNews has
        // removed the file.
        lastNewsId = item->GetNewsId();
    }
    lastDownloadTime = Device::GetTimeSecUTC();
    Save();
}

void NewsDownloader::RecordFailure(URLDownloader* request) {
    const int64_t now = Device::GetTimeSecUTC();
    // A negative status code means that no answer came, which earns the shorter wait.
    lastDownloadTime = request->GetStatusCode() < 0 ? now - NETWORK_RETRY_SETBACK : now;
    Save();
}

// Verifies the download (unscrambling its body in place) and decodes it with the known-news test on.
NewsData* NewsDownloader::DecodeDownload(ByteBuffer* data, bool headerOnly) const {
    // Must come first: it also rejects data shorter than the header, which keeps the body length
    // below from going negative. It may run only once per download, since a second pass would
    // scramble the body again.
    if (!NewsFormat::Verify(data->GetData(), static_cast<std::size_t>(data->GetSize()))) return nullptr;
    Ptr<ByteStreamReader> body = new ByteStreamReaderOnBuffer(data, NewsFormat::HEADER_SIZE,
                                                              data->GetSize() - NewsFormat::HEADER_SIZE);
    Ptr<BitStreamReader> in = new BitStreamReaderOnByteStream(body);
    NewsDecoder::Options options;
    options.ownAppId = ownAppId;
    options.headerOnly = headerOnly;
    options.knownNewsTest = true;
    options.lastNewsId = lastNewsId;
    options.locale = Device::GetLocale();
    return NewsDecoder::Decode(in, options);
}

// The verified body without its header, scrambled for the local file; a file that could not be written
// whole is removed.
void NewsDownloader::StoreNews(ByteBuffer* data) {
    const int size = data->GetSize() - NewsFormat::HEADER_SIZE;
    Ptr<ByteBuffer> body = new ByteBuffer(size);
    std::copy(data->GetData() + NewsFormat::HEADER_SIZE, data->GetData() + data->GetSize(), body->GetData());
    // Position 0 matches the reading side, as the file begins with the first body byte and
    // NewsFileFilter counts from the file's start.
    NewsFormat::ScrambleLocal(body->GetData(), static_cast<std::size_t>(size), 0);
    Ptr<ByteStreamWriter> file = Device::CreateBinaryFile(GetFileName());
    if (file == nullptr) return;
    bool written = file->Write(body, 0, size);
    // The call stands before && so that flushing and closing happen even after a failed write.
    written = file->Flush() && written;
    written = file->Close() && written;
    if (!written) Device::DeleteFile(GetFileName());
}

void NewsDownloader::Save() {
    Storage* node = Device::GetStorage()->CreateChildStorage(GetStorageKey());
    node->SetInt(CFG_NEWSSTATE, lastNewsId);
    node->SetLong(CFG_LASTNEWSDOWNLOAD, lastDownloadTime);
    Device::FlushStorage(true);
}

// --- The stored item ---

bool NewsDownloader::IsNewsAvailable() const {
    // Tests existence only, so GetNews can still return null afterwards.
    return Device::IsFileExist(GetFileName());
}

NewsData* NewsDownloader::GetNews() const {
    Ptr<ByteStreamReader> file = Device::OpenBinaryFile(GetFileName());
    if (file == nullptr) return nullptr;
    Ptr<BitStreamReader> in = new BitStreamReaderOnByteStream(new NewsFileFilter(file));
    // The known-news test stays off: the stored item's id is normally lastNewsId, and the test
    // would reject it. The locale is read afresh, so the text follows a change of the device's
    // language.
    NewsDecoder::Options options;
    options.ownAppId = ownAppId;
    options.locale = Device::GetLocale();
    NewsData* item = NewsDecoder::Decode(in, options);
    in->Close();
    return item;
}

void NewsDownloader::DeleteNews() {
    Device::DeleteFile(GetFileName());
}

}  // namespace Kiv
