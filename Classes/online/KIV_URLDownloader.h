// One HTTP GET at a time through the installed PDHttp client: keeps the answer's body, status and error
// text and then calls its completion delegator with itself. The news downloader makes one per check.
#pragma once

#include "KIV_ByteBuffer.h"
#include "KIV_Delegator.h"
#include "KIV_PDHttp.h"
#include "KIV_PDTimeMeter.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class URLDownloader : public PDHttpSite {
public:
    URLDownloader();
    ~URLDownloader() override;
    URLDownloader(const URLDownloader&) = delete;
    URLDownloader& operator=(const URLDownloader&) = delete;

    // Cancels a running request, clears data, error and status, and sends a GET for url. False when no
    // HTTP client is installed or the request cannot be started; the delegator is then never called.
    bool Download(Str* url, Delegator* completion);
    // Detaches the pending request: its answer is ignored.
    void Cancel();
    bool IsRunning() const { return running; }
    // Seconds since the running request was sent; 0 when none runs.
    double GetRunningTime() const { return running ? meter->GetElapsedTime() : 0; }

    // The body of a successful answer; null after a failure.
    ByteBuffer* GetData() const { return data; }
    // Empty on success; otherwise the transport's message or "Network failure: <status>".
    Str* GetError() const { return error; }
    bool IsFailed() const { return error->GetLength() > 0; }
    // The HTTP status, negative when no complete answer arrived.
    int GetStatusCode() const { return statusCode; }

    void OnHttpCompleted(bool succeeded, int status, ByteBuffer* body, Str* message) override;

private:
    bool running = false;
    PDHttp::RequestId requestId = 0;
    Ptr<ByteBuffer> data;
    Ptr<Str> error;
    int statusCode = 0;
    Ptr<Delegator> completion;
    Ptr<PDTimeMeter> meter;
};

}  // namespace Kiv
