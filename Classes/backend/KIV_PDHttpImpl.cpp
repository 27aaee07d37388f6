/*
 * Sends requests to the engine's client and passes each answer to the site that asked. Get pairs
 * its own id with the engine's in running, which Cancel and CancelAll use to reach the engine's
 * request; an id that has finished or been cancelled is gone from the map, so cancelling it again
 * does nothing.
 */
#include "KIV_PDHttpImpl.h"

#include <cstring>

#include "KIV_Assert.h"
#include "vorra/Engine.h"

namespace Kiv {

PDHttpImpl::~PDHttpImpl() {
    CancelAll();
}

PDHttp::RequestId PDHttpImpl::Get(Str* url, PDHttpSite* site) {
    KIV_ASSERT(url != nullptr && site != nullptr);
    const RequestId id = nextId++;
    // The site stays alive while its request runs: it cancels the request before it goes.
    const std::uint64_t engineId =
        vorra::Engine::Get().Http().Get(url->GetString(), [this, id, site](const vorra::HttpResponse& r) {
            Ptr<ByteBuffer> body;
            if (!r.body.empty()) {
                body = new ByteBuffer(static_cast<int>(r.body.size()));
                std::memcpy(body->GetData(), r.body.data(), r.body.size());
            }
            // Removed before the site is told, so the site may cancel or start requests from
            // inside its callback.
            running.erase(id);
            site->OnHttpCompleted(r.succeeded, static_cast<int>(r.status), body, Str::Create(r.error));
        });
    // Ids start at 1, which leaves 0 to mean that no request began.
    if (engineId == 0) return 0;
    running[id] = engineId;
    return id;
}

void PDHttpImpl::Cancel(RequestId id) {
    const auto it = running.find(id);
    if (it == running.end()) return;
    vorra::Engine::Get().Http().Cancel(it->second);
    running.erase(it);
}

void PDHttpImpl::CancelAll() {
    if (running.empty()) return;
    vorra::HttpClient& client = vorra::Engine::Get().Http();
    for (const auto& [id, engineId] : running)
        client.Cancel(engineId);
    running.clear();
}

}  // namespace Kiv
