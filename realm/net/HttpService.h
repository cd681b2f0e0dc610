#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace host {
class TcpListener;
class TcpSocket;
}  // namespace host

namespace realm {

class TlsIdentity;

// One accepted connection as the HTTP side sees it: plain TCP or TLS over it.
class HttpStream {
public:
    virtual ~HttpStream() = default;
    // Bytes read into `into`; 0 or less when the stream ended or failed.
    virtual std::ptrdiff_t Read(std::span<std::uint8_t> into) = 0;
    virtual bool Write(std::string_view bytes) = 0;
};

struct HttpRequest {
    std::string method{};
    std::string path{};
    std::string query{};                           // after the first '?', as sent
    std::map<std::string, std::string> headers{};  // names in lower case
    std::string body{};
};

struct HttpReply {
    int status = 200;
    std::string body{};
    std::string contentType = "application/json; charset=utf-8";
    // Answers nothing and keeps the connection open until the service stops (a silent server).
    bool stall = false;
    // Closes the connection without an answer (a refused call).
    bool drop = false;
};

// Form fields of an "application/x-www-form-urlencoded" body ('+' and %XX decoded); a name given
// twice keeps its first value.
std::map<std::string, std::string> FormFields(std::string_view body);
// The same fields in the order they were sent, every one kept.
std::vector<std::pair<std::string, std::string>> FormFieldList(std::string_view body);

// A small HTTP/1.1 server on 127.0.0.1: one request per connection, one thread per connection,
// answers made by a handler. Every request is logged (method, path, query and status, never the
// body) and, when told, printed on standard error as "realm: METHOD path?query -> status (label)".
class HttpService {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    struct Logged {
        std::string method{};
        std::string path{};
        std::string query{};
        int status = 0;  // 0 for a stalled answer
    };

    // A body longer than this is refused with 413.
    static constexpr std::size_t kMaxBody = 1024 * 1024;

    HttpService(std::string label, Handler handler);
    ~HttpService();
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    // With an identity, every connection speaks TLS with its certificate.
    bool Start(std::string& error, std::uint16_t port = 0, std::shared_ptr<const TlsIdentity> tls = nullptr);
    // Wakes stalled answers, closes every connection and joins their threads; idempotent.
    void Stop();
    std::uint16_t Port() const { return port_; }

    void SetPrintRequests(bool print) { print_ = print; }
    // The value of this query key is logged and printed as "******" (a key the request carries).
    // Set before Start.
    void MaskQueryValue(std::string key) { maskedKey_ = std::move(key); }
    std::vector<Logged> Requests() const;
    // Waits until `count` requests were logged; false on time-out.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    void Serve();
    void Answer(std::shared_ptr<host::TcpSocket> socket);
    void Log(const HttpRequest& request, int status);
    std::string Masked(const std::string& query) const;

    const std::string label_;
    const Handler handler_;
    std::string maskedKey_;
    std::shared_ptr<const TlsIdentity> tls_;
    std::unique_ptr<host::TcpListener> listener_;
    std::thread thread_;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> print_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Logged> requests_;
    std::vector<std::thread> connections_;
    std::vector<std::weak_ptr<host::TcpSocket>> sockets_;
};

}  // namespace realm
