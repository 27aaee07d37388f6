// The engine's asynchronous HTTP client as the framework sees it: a GET whose answer arrives later, on the
// application thread, from the frame tick, never inside Get. The backend installs the one client at launch
// and shuts it down when the application terminates; from then on no answer is delivered.
#pragma once

#include <cstdint>

#include "KIV_ByteBuffer.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class PDHttpSite : public virtual Object {
public:
    // succeeded: a whole answer with status 200. status: the HTTP status, negative when no complete answer
    // arrived (no connection, time or size limit). body: null when empty. error: the transport's message,
    // empty when the transport was fine.
    virtual void OnHttpCompleted(bool succeeded, int status, ByteBuffer* body, Str* error) = 0;
};

class PDHttp : public Object {
public:
    using RequestId = std::uint64_t;

    // 0 when the request cannot be started; otherwise the site is called once, later, unless cancelled.
    // The site must cancel its request before it is destroyed.
    virtual RequestId Get(Str* url, PDHttpSite* site) = 0;
    virtual void Cancel(RequestId id) = 0;
    virtual void CancelAll() = 0;

    static void Install(PDHttp* http) { _current = http; }
    static PDHttp* Current() { return _current; }
    // Cancels every request and removes the client: nothing is fetched or delivered afterwards.
    static void Shutdown();

private:
    static Ptr<PDHttp> _current;
};

}  // namespace Kiv
