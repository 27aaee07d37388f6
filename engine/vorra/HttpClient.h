// Asynchronous HTTP GET on curl's multi interface, on the one thread: the engine's frame step polls the
// transfers and delivers completions, never Get itself, so a handler may start a new request.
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
    bool succeeded = false;  // transport fine and status 200
    long status = -1;        // the HTTP status; -1 when no response arrived
    std::vector<std::uint8_t> body;
    std::string error;  // curl's message when the transport failed
};

class HttpClient {
public:
    using Done = std::function<void(const HttpResponse&)>;
    using RequestId = std::uint64_t;
    static constexpr long CONNECT_TIMEOUT_SECONDS = 10;
    static constexpr long TIMEOUT_SECONDS = 30;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId Get(const std::string& url, Done done);  // 0 when the request could not be started
    void Cancel(RequestId id);                         // done() is never called afterwards

    void Poll();  // one non-blocking step of every transfer, then the finished ones' callbacks

private:
    struct Request {
        CURL* easy = nullptr;
        Done done;
        HttpResponse response;
        char error[256] = {};
    };

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* request);
    void Finish(Request& request, int code);

    CURLM* multi_ = nullptr;
    std::map<RequestId, Request> requests_;
    RequestId nextId_ = 1;
    bool polling_ = false;
};

}  // namespace vorra
