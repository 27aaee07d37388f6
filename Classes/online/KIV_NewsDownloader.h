// Fetches the maker's news for one audience (all games, or this game only) at most once a day: the small
// info file first, the news file only when the info announces an item that is new and meant for this game;
// verifies and decodes it and keeps it, scrambled, in a local file until the home screen has shown it.
// Network failures retry after an hour, everything else after a day. Nothing is fetched while no news base
// is configured or the store has no news.
#pragma once

#include <cstdint>

#include "KIV_Apps.h"
#include "KIV_DelegatorTarget.h"
#include "KIV_NewsData.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"
#include "KIV_URLDownloader.h"

namespace Kiv {

class NewsDownloader : public DelegatorTarget {
public:
    static constexpr int MODE_ALL_GAMES = 0;
    static constexpr int MODE_THIS_GAME = 1;
    // A check is due when more than this many seconds have passed since the last one.
    static constexpr int64_t CHECK_INTERVAL = 86399;
    // A network failure sets the last check back by this much, so the next one is due an hour later.
    static constexpr int64_t NETWORK_RETRY_SETBACK = 82800;
    // A request still running after this long has lost its answer (the client's own limit is 30 s): it is
    // abandoned as a network failure, so it cannot hold off every later check.
    static constexpr double STALE_REQUEST_SECONDS = 120;

    static Ptr<Str> CFG_NEWSSTATE;
    static Ptr<Str> CFG_LASTNEWSDOWNLOAD;
    static void _KivInitClass();

    // Reads the last news id and download time from this mode's node of the device's storage.
    NewsDownloader(int mode, int ownAppId, Apps* apps);

    // Starts a check when one is due; called at start-up and on every resume.
    void Download();
    bool IsDownloading() const { return infoRequest != nullptr || dataRequest != nullptr; }
    bool IsNewsAvailable() const;
    // The stored item, decoded anew; null when there is none or it does not decode.
    NewsData* GetNews() const;
    void DeleteNews();

    int GetMode() const { return mode; }
    Str* GetName() const { return name; }
    Str* GetStorageKey() const;
    Str* GetFileName() const;
    int GetLastNewsId() const { return lastNewsId; }
    int64_t GetLastDownloadTime() const { return lastDownloadTime; }

    bool InvokeMethod(int methodId, Array<Object*>* params) override;

private:
    void OnInfoResult(URLDownloader* request);
    void OnDataResult(URLDownloader* request);
    // A failed request: the next check in an hour when no answer came, in a day otherwise.
    void RecordFailure(URLDownloader* request);
    bool StartRequest(URLDownloader* request, bool info, int methodId);
    NewsData* DecodeDownload(ByteBuffer* data, bool headerOnly) const;
    void StoreNews(ByteBuffer* data);
    void AbandonStaleRequest();
    void Save();

    int mode;
    int ownAppId;
    Ptr<Apps> apps;
    Ptr<Str> name;
    int lastNewsId = 0;
    int64_t lastDownloadTime = 0;
    Ptr<URLDownloader> infoRequest;
    Ptr<URLDownloader> dataRequest;
};

}  // namespace Kiv
