// A small HTTP server on 127.0.0.1 for the tests of the HTTP client and the news downloader. Each path
// answers as the test set it: a status and a body, after a delay, streamed without a length, or never (a
// stall, held until the server stops). Unknown paths answer 404. Every connection has its own thread so a
// stalled one holds up no other; the destructor ends them all, so a test is bounded in time.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace KivTest {

struct LoopbackAnswer {
    int status = 200;
    std::string body;
    int delayMs = 0;             // before the answer
    bool announceLength = true;  // false: no Content-Length, the body ends when the connection closes
    bool stall = false;          // read the request, then answer nothing until the server stops
};

class LoopbackServer {
public:
    LoopbackServer() {
        Serve("/ok", {200, "hello news"});
        Serve("/slow", {200, "hello news", 300});
        listener = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(listener, 16);
        socklen_t len = sizeof addr;
        getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        acceptor = std::thread([this] { Accept(); });
    }
    ~LoopbackServer() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        stopped.notify_all();
        shutdown(listener, SHUT_RDWR);
        close(listener);
        acceptor.join();
        for (std::thread& t : connections)
            t.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Serve(const std::string& path, LoopbackAnswer answer) {
        std::lock_guard<std::mutex> lock(mutex);
        answers[path] = std::move(answer);
    }
    // How many requests asked for the path.
    int Hits(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = hits.find(path);
        return it == hits.end() ? 0 : it->second;
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // A port on which nothing listens: bound, then closed again.
    static int RefusedPort() {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        close(s);
        return ntohs(addr.sin_port);
    }

private:
    void Accept() {
        while (true) {
            const int client = accept(listener, nullptr, nullptr);
            std::lock_guard<std::mutex> lock(mutex);
            if (stop) {
                if (client >= 0) close(client);
                return;
            }
            if (client >= 0) connections.emplace_back([this, client] { Handle(client); });
        }
    }

    void Handle(int client) {
        // A client that never finishes its request cannot hold up the server's end.
        timeval limit{5, 0};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = read(client, buf, sizeof buf);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        LoopbackAnswer answer{404, "not here"};
        {
            std::unique_lock<std::mutex> lock(mutex);
            ++hits[path];
            if (const auto it = answers.find(path); it != answers.end()) answer = it->second;
            if (answer.stall) stopped.wait(lock, [this] { return stop; });
            if (answer.delayMs > 0)
                stopped.wait_for(lock, std::chrono::milliseconds(answer.delayMs), [this] { return stop; });
        }
        if (!answer.stall) Send(client, answer);
        close(client);
    }

    static void Send(int client, const LoopbackAnswer& answer) {
        std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\n";
        if (answer.announceLength) head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
        const std::string all = head + "Connection: close\r\n\r\n" + answer.body;
        std::size_t sent = 0;
        while (sent < all.size()) {
            // MSG_NOSIGNAL: a client that gave up must not end the test program with SIGPIPE.
            const ssize_t n = send(client, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    int listener = -1;
    int port = 0;
    std::mutex mutex;
    std::condition_variable stopped;
    bool stop = false;
    std::map<std::string, LoopbackAnswer> answers;
    std::map<std::string, int> hits;
    std::thread acceptor;
    std::vector<std::thread> connections;
};

}  // namespace KivTest
