#include "vorra/HttpClient.h"

#include <curl/curl.h>

#include <string>
#include <vector>

namespace vorra {

namespace {

void EnsureCurl() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)ready;
}

}  // namespace

HttpClient::HttpClient() {
    EnsureCurl();
    multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    for (auto& [id, r] : requests) {
        curl_multi_remove_handle(multi, r.easy);
        curl_easy_cleanup(r.easy);
    }
    requests.clear();
    curl_multi_cleanup(multi);
}

std::size_t HttpClient::Write(char* data, std::size_t size, std::size_t count, void* request) {
    auto* r = static_cast<Request*>(request);
    const std::size_t n = size * count;
    if (n > r->maxBodyBytes - r->response.body.size()) {
        r->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    r->response.body.insert(r->response.body.end(), data, data + n);
    return n;
}

HttpClient::RequestId HttpClient::Get(const std::string& url, Done done) {
    if (multi == nullptr) return 0;
    CURL* easy = curl_easy_init();
    if (easy == nullptr) return 0;
    const RequestId id = nextId++;
    Request& r = requests[id];  // std::map keeps the address stable for the callbacks below
    r.easy = easy;
    r.done = std::move(done);
    r.maxBodyBytes = limits.maxBodyBytes;
    const bool secure = url.starts_with("https://");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure address must not be downgraded to plain http by a redirect.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, limits.timeoutSeconds);
    // An announced length above the limit is refused before any byte arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r.error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpClient::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        requests.erase(id);
        return 0;
    }
    return id;
}

void HttpClient::Cancel(RequestId id) {
    const auto it = requests.find(id);
    if (it == requests.end()) return;
    curl_multi_remove_handle(multi, it->second.easy);
    curl_easy_cleanup(it->second.easy);
    requests.erase(it);
}

// A transfer that did not complete (refused, timed out, too large) reports no status and no body: a
// partial answer must never pass for a whole one.
void HttpClient::Finish(Request& r, int code) {
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
        r.response.status = status > 0 ? status : -1;
        r.response.succeeded = status == 200;
        return;
    }
    r.response.status = -1;
    r.response.body.clear();
    if (r.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.response.error = "the answer is larger than " + std::to_string(r.maxBodyBytes) + " bytes";
    } else {
        r.response.error = r.error[0] != '\0' ? r.error : curl_easy_strerror(static_cast<CURLcode>(code));
    }
}

void HttpClient::Poll() {
    if (requests.empty() || polling) return;
    int running = 0;
    curl_multi_perform(multi, &running);
    std::vector<RequestId> finished;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        const auto id = static_cast<RequestId>(reinterpret_cast<std::uintptr_t>(priv));
        const auto it = requests.find(id);
        if (it == requests.end()) continue;
        Finish(it->second, msg->data.result);
        finished.push_back(id);
    }
    // Callbacks may cancel other finished requests or start new ones; each is looked up again.
    polling = true;
    for (RequestId id : finished) {
        const auto it = requests.find(id);
        if (it == requests.end()) continue;
        Request r = std::move(it->second);
        curl_multi_remove_handle(multi, r.easy);
        curl_easy_cleanup(r.easy);
        requests.erase(it);
        if (r.done) r.done(r.response);
    }
    polling = false;
}

}  // namespace vorra
