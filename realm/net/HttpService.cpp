/*
 * Accepts connections on loopback, reads one HTTP request from each, passes it to the handler and
 * writes back the reply. Serve runs on its own thread and starts a thread per accepted socket.
 * That thread runs Answer, which goes through the optional TLS handshake, head, length check,
 * body, handler, log and reply, in that order. The request log, thread list and socket list are
 * shared under mutex_, and changed_ wakes both those who wait for requests and stalled answers.
 * Stop relies on a strict order: end accepting first, then wake and join the connections.
 */
#include "realm/net/HttpService.h"

#include <algorithm>
#include <charconv>
#include <iostream>

#include "host/net/TcpListener.h"
#include "host/net/TcpSocket.h"
#include "realm/net/TlsServer.h"

namespace realm {

namespace {

using namespace std::chrono_literals;

// Checked before each read, so the head can run over by one buffer: at exactly 16384 bytes another
// read of up to 4096 is still made.
constexpr std::size_t kMaxHead = 16 * 1024;

// Holds a reference, so the socket must outlive the stream; Answer keeps its shared_ptr for the
// whole exchange.
class PlainStream : public HttpStream {
public:
    explicit PlainStream(host::TcpSocket& socket) : socket_(socket) {}
    std::ptrdiff_t Read(std::span<std::uint8_t> into) override {
        std::string error;
        return socket_.Receive(into, error);
    }
    bool Write(std::string_view bytes) override {
        return socket_.SendAll({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, 5000ms)
                   .status == host::TcpSocket::SendStatus::Sent;
    }

private:
    host::TcpSocket& socket_;
};

// The phrase is informational in HTTP, so codes without an entry share a filler that keeps the
// status line well formed.
const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 413:
            return "Payload Too Large";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// -1 marks a character that is no hex digit, which lets FormDecode test both digits before it
// combines them.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A '%' not followed by two hex digits stays as it is: "a%41+b%2" gives "aA b%2", since 4 * 16 + 1
// is 65, the code of 'A'.
std::string FormDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Changes ASCII letters alone, whatever the locale. Answer's lookup of "content-length" depends on
// the header names going through here.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

std::string Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return std::string(text);
}

// Parses the request head (request line and headers, without the blank line); false when it is
// not one.
bool ParseHead(std::string_view head, HttpRequest& request) {
    // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is "/a?b=1", the path
    // "/a" and the query "b=1". The text after the second space is not checked.
    const std::size_t lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) return false;
    request.method = std::string(line.substr(0, first));
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::size_t mark = target.find('?');
    request.path = std::string(target.substr(0, mark));
    if (mark != std::string_view::npos) request.query = std::string(target.substr(mark + 1));
    // The request is already partly filled when this fails, so a caller that gets false must not
    // take its fields as valid.
    if (request.method.empty() || request.path.empty() || request.path.front() != '/') return false;
    std::size_t at = lineEnd == std::string_view::npos ? head.size() : lineEnd + 2;
    while (at < head.size()) {
        std::size_t end = head.find("\r\n", at);
        if (end == std::string_view::npos) end = head.size();
        const std::string_view header = head.substr(at, end - at);
        const std::size_t colon = header.find(':');
        // A line without a colon is skipped. Of a repeated header the first value stays, because
        // emplace does not overwrite.
        if (colon != std::string_view::npos)
            request.headers.emplace(Lower(std::string(header.substr(0, colon))),
                                    Trim(header.substr(colon + 1)));
        at = end + 2;
    }
    return true;
}

}  // namespace

// Splits before decoding, so an encoded "%26" or "%3D" stays part of its name or value.
// "a=1&&b&=2" gives (a, 1), (b, empty) and (empty, 2); the empty piece between the two '&' is
// dropped.
std::vector<std::pair<std::string, std::string>> FormFieldList(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!body.empty()) {
        const std::size_t amp = body.find('&');
        const std::string_view pair = body.substr(0, amp);
        const std::size_t eq = pair.find('=');
        if (!pair.empty())
            fields.emplace_back(FormDecode(pair.substr(0, eq)), eq == std::string_view::npos
                                                                    ? std::string()
                                                                    : FormDecode(pair.substr(eq + 1)));
        if (amp == std::string_view::npos) break;
        body.remove_prefix(amp + 1);
    }
    return fields;
}

std::map<std::string, std::string> FormFields(std::string_view body) {
    std::map<std::string, std::string> fields;
    for (auto& [name, value] : FormFieldList(body)) fields.emplace(std::move(name), std::move(value));
    return fields;
}

HttpService::HttpService(std::string label, Handler handler)
    : label_(std::move(label)), handler_(std::move(handler)) {}

HttpService::~HttpService() { Stop(); }

// tls_, listener_ and port_ are set before the thread starts, so the serving threads read them
// without the lock. When listening fails no thread exists, and Stop copes with that through
// joinable().
bool HttpService::Start(std::string& error, std::uint16_t port, std::shared_ptr<const TlsIdentity> tls) {
    tls_ = std::move(tls);
    listener_ = std::make_unique<host::TcpListener>();
    if (!listener_->Listen("127.0.0.1", port, error)) return false;
    port_ = listener_->Port();
    thread_ = std::thread([this] { Serve(); });
    return true;
}

// stopping_ is never reset, so a service that was stopped does not serve again.
void HttpService::Stop() {
    if (stopping_.exchange(true)) return;
    if (listener_) listener_->Shutdown();
    changed_.notify_all();
    // Joined without holding mutex_, which Serve takes to register a connection. Once it has
    // ended, connections_ can no longer grow, so the swap below catches every thread.
    if (thread_.joinable()) thread_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(mutex_);
        connections.swap(connections_);
        for (const auto& weak : sockets_)
            if (auto socket = weak.lock()) socket->Shutdown();  // wakes a read that waits for a peer
    }
    // This second wake-up is the one a stalled answer can't miss: stopping_ was set before mutex_
    // was taken above, so a waiter either saw it in its check or was already waiting.
    changed_.notify_all();
    // The lock is released by now; connection threads still need mutex_ to log or to leave a
    // stall.
    for (std::thread& connection : connections) connection.join();
}

std::vector<HttpService::Logged> HttpService::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool HttpService::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

void HttpService::Serve() {
    while (!stopping_) {
        std::string error;
        std::unique_ptr<host::TcpSocket> accepted = listener_->Accept(error);
        if (!accepted) break;
        std::shared_ptr<host::TcpSocket> socket(std::move(accepted));
        std::lock_guard lock(mutex_);
        // Checked again under the lock because Stop may have begun while Accept was returning;
        // such a socket is closed instead of getting a thread.
        if (stopping_) {
            socket->Shutdown();
            break;
        }
        // Kept as a weak_ptr: the connection's thread owns the socket, and Stop skips those that
        // are already gone.
        sockets_.push_back(socket);
        connections_.emplace_back([this, socket] {
            Answer(socket);
            socket->Shutdown();
        });
    }
}

// Works on the query as sent and keeps its shape, empty pairs included. With the key "k",
// "a=1&k=9&b" becomes "a=1&k=******&b"; a key without '=' has no value to hide and stays.
std::string HttpService::Masked(const std::string& query) const {
    if (maskedKey_.empty()) return query;
    std::string out;
    std::size_t at = 0;
    while (at <= query.size()) {
        const std::size_t end = std::min(query.find('&', at), query.size());
        const std::string pair = query.substr(at, end - at);
        const std::size_t equals = pair.find('=');
        out += equals != std::string::npos && pair.substr(0, equals) == maskedKey_
                   ? pair.substr(0, equals + 1) + "******"
                   : pair;
        if (end == query.size()) break;
        out += '&';
        at = end + 1;
    }
    return out;
}

// Masks before storing, so Requests() and the printed line both show the hidden form. Waiters are
// notified after the lock is released, and printing happens outside it too.
void HttpService::Log(const HttpRequest& request, int status) {
    const std::string query = Masked(request.query);
    {
        std::lock_guard lock(mutex_);
        requests_.push_back({request.method, request.path, query, status});
    }
    changed_.notify_all();
    if (print_) {
        std::cerr << "realm: " << request.method << " " << request.path << (query.empty() ? "" : "?" + query)
                  << " -> " << (status == 0 ? std::string("(no answer)") : std::to_string(status)) << " ("
                  << label_ << " 127.0.0.1:" << port_ << ")" << std::endl;
    }
}

void HttpService::Answer(std::shared_ptr<host::TcpSocket> socket) {
    std::unique_ptr<HttpStream> stream;
    // The handshake runs on the connection's own thread, so a slow peer does not hold up
    // accepting. A failed one ends here without a log entry.
    if (tls_) {
        std::string error;
        stream = tls_->Accept(*socket, error);
        if (!stream) {
            if (print_) std::cerr << "realm: " << label_ << ": TLS handshake failed: " << error << std::endl;
            return;
        }
    } else {
        stream = std::make_unique<PlainStream>(*socket);
    }
    std::string data;
    std::uint8_t buffer[4096];
    std::size_t headEnd = std::string::npos;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > kMaxHead) return;
        const std::ptrdiff_t got = stream->Read(buffer);
        if (got <= 0) return;
        data.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(got));
    }
    // Content-Length counts the body's bytes, and "Connection: close" tells the client not to send
    // another request on this connection.
    auto reply = [&](int status, const std::string& body, const std::string& type) {
        stream->Write("HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
                      "\r\nContent-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body);
    };
    HttpRequest request;
    if (!ParseHead(std::string_view(data).substr(0, headEnd), request)) {
        request.method = "?";
        request.path = "?";
        Log(request, 400);
        return reply(400, "", "text/plain");
    }
    std::size_t length = 0;
    if (auto it = request.headers.find("content-length"); it != request.headers.end()) {
        const auto [end, rc] =
            std::from_chars(it->second.data(), it->second.data() + it->second.size(), length);
        // The whole value must be a number that fits: "12a", "-5", an empty value and an
        // overflowing one all get 400. Without the header the length stays 0 and the body is
        // empty.
        if (rc != std::errc() || end != it->second.data() + it->second.size()) {
            Log(request, 400);
            return reply(400, "", "text/plain");
        }
    }
    // Refused before any more of the body is read, so a large announced length costs no memory.
    if (length > kMaxBody) {
        Log(request, 413);
        return reply(413, "", "text/plain");
    }
    // The reads for the head may have taken in the start of the body, or more than all of it; the
    // resize below cuts what exceeds the announced length.
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < length) {
        const std::ptrdiff_t got = stream->Read(buffer);
        if (got <= 0) return;
        request.body.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(got));
    }
    request.body.resize(length);
    // Runs on the connection's thread without mutex_, so the handler can be entered by several
    // requests at once and must guard its own state.
    const HttpReply answer = handler_(request);
    if (answer.stall) {
        // Logged before the wait, so WaitForRequests sees a stalled request while it is still
        // open. The stream stays in scope here, which keeps the connection up until Stop.
        Log(request, 0);
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_.load(); });
        return;
    }
    if (answer.drop) {
        Log(request, 0);
        return;
    }
    // Logged before the reply is written, so a client that has its answer finds the request in
    // Requests().
    Log(request, answer.status);
    reply(answer.status, answer.body, answer.contentType);
}

}  // namespace realm
