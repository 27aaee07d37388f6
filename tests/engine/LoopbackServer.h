// A tiny HTTP server on 127.0.0.1 for the HTTP client tests: "/ok" answers 200 with a body, "/slow" answers
// after a delay, anything else 404. It runs on its own thread so the client under test can poll.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace vorra::testing {

// Handles one connection at a time on its own thread. Others wait in the listen queue, so a slow
// answer also delays those behind it.
class LoopbackServer {
public:
    LoopbackServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which `getsockname` reads back below. Test runs
        // side by side therefore do not fight over a fixed number.
        addr.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(listener_, 16);
        socklen_t len = sizeof addr;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, when the socket is already listening and `port_` is set. A client may
        // connect as soon as the constructor returns, even if the thread has not reached `accept`
        // yet.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // The flag is set before the socket is shut down, so when `accept` wakes with an error the
        // loop sees it and ends. Joining comes last, because it waits for exactly that.
        stop_ = true;
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // A port on which nothing listens: bound, then closed again.
    static int RefusedPort() {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        // The number the system chose has to be read while the socket is still open.
        getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        close(s);
        return ntohs(addr.sin_port);
    }

private:
    void Serve() {
        while (!stop_) {
            const int client = accept(listener_, nullptr, nullptr);
            // A failed `accept` goes back to the loop condition, which is the way out at shutdown.
            if (client < 0) continue;
            std::string request;
            char buf[1024];
            // The header may arrive in pieces. The search covers the whole text collected so far,
            // so a blank line split over two reads is found as well. If the client closes early,
            // whatever has arrived is answered.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = read(client, buf, sizeof buf);
                if (n <= 0) break;
                request.append(buf, static_cast<std::size_t>(n));
            }
            Answer(client, request);
            close(client);
        }
    }
    static void Answer(int client, const std::string& request) {
        // For "GET /ok HTTP/1.1" the start is 4 and the next space is at 7, which gives "/ok".
        // With no space at all, `npos` + 1 wraps to 0 and the whole text is taken as the path, so
        // an empty request gets a 404.
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        if (path == "/slow") std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const bool ok = path == "/ok" || path == "/slow";
        const std::string body = ok ? "hello news" : "not here";
        // The length is that of the body alone: 10 for "hello news", 8 for "not here".
        // `Connection: close` matches `Serve`, which closes the socket after one answer.
        const std::string head = std::string(ok ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                                 "\r\nContent-Length: " + std::to_string(body.size()) +
                                 "\r\nConnection: close\r\n\r\n";
        const std::string all = head + body;
        [[maybe_unused]] const ssize_t written = write(client, all.data(), all.size());
    }

    int listener_ = -1;
    int port_ = 0;
    // Written by the destructor's thread and read by the server thread, hence atomic.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace vorra::testing
