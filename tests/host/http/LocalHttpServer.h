#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP/1.1 server on 127.0.0.1 for the tests: it answers every request with one canned
// response, or stays silent (reads the request and never answers). It keeps every request it
// read, as raw bytes.
class LocalHttpServer {
public:
    // `response` is sent as is; empty means silent.
    explicit LocalHttpServer(std::string response);
    ~LocalHttpServer();

    int Port() const { return port_; }
    std::string Url(const std::string& path) const;
    std::vector<std::string> Requests() const;

    static std::string Response(int status, const std::string& reason, const std::string& body);
    // A port on 127.0.0.1 where nothing listens.
    static int ClosedPort();

private:
    void Serve();

    std::string response_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<int> silentConnections_;
    std::thread thread_;
};
