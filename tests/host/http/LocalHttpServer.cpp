/*
 * Accepts loopback connections one at a time on its own thread, stores the bytes of each request
 * and sends back the canned response. The constructor opens the listener before it starts the
 * thread, so the port is known once it returns. Requests pass to the test thread under a mutex,
 * and the destructor joins the thread before it closes the listener.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace {

int ListenOnLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below, so servers
    // running side by side do not collide.
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        throw std::runtime_error("bind");
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

// Reads one request: the head, then as many body bytes as Content-Length says.
std::string ReadRequest(int fd) {
    std::string data;
    char buffer[4096];
    for (;;) {
        const auto head = data.find("\r\n\r\n");
        if (head != std::string::npos) {
            std::size_t length = 0;
            const auto at = data.find("Content-Length: ");
            // A match beyond the head is body text and does not count as a header.
            if (at != std::string::npos && at < head)
                length = std::strtoul(data.c_str() + at + 16, nullptr, 10);
            // The 4 is the blank line's length: with the head ending at 50 and a Content-Length of
            // 5, the request is complete at 59 bytes.
            if (data.size() >= head + 4 + length) return data;
        }
        pollfd p{fd, POLLIN, 0};
        // Ten seconds of silence ends the read, and whatever has arrived is still recorded.
        if (::poll(&p, 1, 10000) <= 0) return data;
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) return data;
        data.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::string response) : response_(std::move(response)) {
    listener_ = ListenOnLoopback(port_);
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
    // Read without the lock, since the only thread that adds to the list has been joined.
    for (int fd : silentConnections_) ::close(fd);
}

void LocalHttpServer::Serve() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        // Wakes at least every 100 ms to look at the stop flag.
        if (::poll(&p, 1, 100) <= 0) continue;
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        std::string request = ReadRequest(fd);
        {
            // Stored before the answer goes out, so a client that has its answer will find its
            // request in the list.
            std::lock_guard lock(mutex_);
            requests_.push_back(std::move(request));
        }
        if (response_.empty()) {
            silentConnections_.push_back(fd);  // held open, never answered
            continue;
        }
        ::send(fd, response_.data(), response_.size(), MSG_NOSIGNAL);
        ::close(fd);
    }
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LocalHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string LocalHttpServer::Response(int status, const std::string& reason, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

int LocalHttpServer::ClosedPort() {
    int port = 0;
    const int fd = ListenOnLoopback(port);
    ::close(fd);
    return port;
}
