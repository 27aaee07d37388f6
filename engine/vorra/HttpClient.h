// Asynchronous HTTP GET on curl's multi interface, on the one thread: the engine's frame step polls the
// transfers and delivers completions, never Get itself, so a handler may start a new request. Every
// transfer is bounded: a body above the size limit or a request above the time limit ends as a transport
// failure, so a server that stalls or floods cannot hold a request open or fill the memory.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

typedef void CURLM;
typedef void CURL;

namespace vorra {

struct HttpResponse {
    bool succeeded = false;          // transport fine and status 200
    long status = -1;                // the HTTP status; -1 when the transport failed (no complete answer)
    std::vector<std::uint8_t> body;  // empty when the transport failed
    std::string error;               // curl's message when the transport failed
};

class HttpClient {
public:
    using Done = std::function<void(const HttpResponse&)>;
    using RequestId = std::uint64_t;
    static constexpr long CONNECT_TIMEOUT_SECONDS = 10;
    static constexpr long TIMEOUT_SECONDS = 30;
    static constexpr std::size_t MAX_BODY_BYTES = 4 << 20;

    struct Limits {
        std::size_t maxBodyBytes = MAX_BODY_BYTES;
        long timeoutSeconds = TIMEOUT_SECONDS;  // the whole request, connecting included
        long connectTimeoutSeconds = CONNECT_TIMEOUT_SECONDS;
    };

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Limits for the requests started afterwards (tests shorten them).
    void SetLimits(const Limits& newLimits) { limits = newLimits; }
    const Limits& GetLimits() const { return limits; }

    // An https address is fetched with certificate and host verification and follows redirects only to
    // https; an http address follows redirects to http or https.
    RequestId Get(const std::string& url, Done done);  // 0 when the request could not be started
    void Cancel(RequestId id);                         // done() is never called afterwards

    void Poll();  // one non-blocking step of every transfer, then the finished ones' callbacks

private:
    struct Request {
        CURL* easy = nullptr;
        Done done;
        HttpResponse response;
        char error[256] = {};
        std::size_t maxBodyBytes = 0;
        bool tooLarge = false;
    };

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* request);
    void Finish(Request& request, int code);

    Limits limits;
    CURLM* multi = nullptr;
    std::map<RequestId, Request> requests;
    RequestId nextId = 1;
    bool polling = false;
};

}  // namespace vorra
