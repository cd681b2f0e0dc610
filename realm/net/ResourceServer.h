#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace host {
class TcpListener;
class TcpSocket;
}  // namespace host

namespace realm {

// The resource host: serves one folder over HTTP (GET only, one request per connection) on
// 127.0.0.1 and logs every request. Tests script faults per file name.
class ResourceServer {
public:
    struct Request {
        std::string path;
        std::string query;
        int status = 0;
    };
    // What happens to requests of one file name (the last path segment).
    struct Fault {
        int failTimes = 0;       // the first N requests answer 500
        bool notFound = false;   // always 404
        bool truncated = false;  // announces the whole size, sends half, closes
        bool corrupt = false;    // the whole size with the bytes changed
        bool stall = false;      // sends half, then nothing until the server stops
    };

    explicit ResourceServer(std::filesystem::path root);
    ~ResourceServer();
    ResourceServer(const ResourceServer&) = delete;
    ResourceServer& operator=(const ResourceServer&) = delete;

    bool Start(std::string& error, std::uint16_t port = 0);
    void Stop();
    std::uint16_t Port() const { return port_; }
    std::string HostPort() const { return "127.0.0.1:" + std::to_string(port_); }

    void SetFault(const std::string& fileName, Fault fault);
    // Each request is also printed on standard output as "realm: GET path?query -> status".
    void SetPrintRequests(bool print) { print_ = print; }

    std::vector<Request> Requests() const;
    // Requests whose path ends with the name.
    int CountOf(const std::string& fileName) const;

private:
    void Serve();
    void Answer(host::TcpSocket& socket);

    std::filesystem::path root_;
    std::unique_ptr<host::TcpListener> listener_;
    std::thread thread_;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> print_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::map<std::string, Fault> faults_;
    std::vector<Request> requests_;
    std::vector<std::thread> stalls_;  // one per connection, joined at Stop
};

}  // namespace realm
