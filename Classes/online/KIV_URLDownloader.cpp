#include "KIV_URLDownloader.h"

#include "KIV_Assert.h"

namespace Kiv {

URLDownloader::URLDownloader() : error(Str::Empty), meter(new PDTimeMeter()) {}

URLDownloader::~URLDownloader() {
    Cancel();
}

bool URLDownloader::Download(Str* url, Delegator* delegator) {
    KIV_ASSERT(url != nullptr && delegator != nullptr);
    Cancel();
    data = nullptr;
    error = Str::Empty;
    statusCode = 0;
    completion = delegator;
    PDHttp* http = PDHttp::Current();
    requestId = http ? http->Get(url, this) : 0;
    running = requestId != 0;
    meter->Restart();
    return running;
}

void URLDownloader::Cancel() {
    if (!running) return;
    running = false;
    if (PDHttp::Current()) PDHttp::Current()->Cancel(requestId);
    requestId = 0;
}

// Only a whole answer with status 200 and a body is data: an error page of any status, or an empty
// answer, is a failure with its status.
void URLDownloader::OnHttpCompleted(bool succeeded, int status, ByteBuffer* body, Str* message) {
    if (!running) return;
    running = false;
    requestId = 0;
    statusCode = status;
    if (succeeded && body != nullptr && body->GetSize() > 0) {
        data = body;
    } else if (message != nullptr && message->GetLength() > 0) {
        error = message;
    } else {
        error = Str::Create("Network failure: " + FormatInteger(status));
    }
    Ptr<Delegator> callback = completion;
    callback->InvokeWithParam(this);
}

}  // namespace Kiv
