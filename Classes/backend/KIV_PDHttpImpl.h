// The HTTP backend on the engine's client: requests go to vorra's HttpClient, whose answers the engine's
// frame tick delivers on the application thread. The client is first touched by the first request, so a
// run that fetches nothing never initialises curl.
#pragma once

#include <cstdint>
#include <map>

#include "KIV_PDHttp.h"

namespace Kiv {

class PDHttpImpl : public PDHttp {
public:
    ~PDHttpImpl() override;

    RequestId Get(Str* url, PDHttpSite* site) override;
    void Cancel(RequestId id) override;
    void CancelAll() override;

private:
    // Our ids against the engine's, for the requests still running.
    std::map<RequestId, std::uint64_t> running;
    RequestId nextId = 1;
};

}  // namespace Kiv
