/*
 * Accepts TCP peers on a non-blocking socket, with an eventfd beside it so that another thread can
 * end the wait. Listen must succeed before Accept, which polls both descriptors and hands each
 * peer over as a TcpSocket. Shutdown sets a flag and signals the eventfd; neither is reset, so a
 * listener once shut down stays so.
 */
#include "host/net/TcpListener.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace host {

namespace {
std::string SystemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }
}  // namespace

TcpListener::TcpListener() : wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wakeFd_ < 0) throw std::runtime_error(SystemError("eventfd"));
}

// The listening descriptor is closed here and not in Shutdown, so a waiting Accept must have
// returned before the listener is destroyed.
TcpListener::~TcpListener() {
    if (fd_ >= 0) close(fd_);
    close(wakeFd_);
}

bool TcpListener::Listen(const std::string& address, std::uint16_t port, std::string& error) {
    if (fd_ >= 0) {
        error = "already listening";
        return false;
    }
    std::vector<NetAddress> found = ResolveHost(address, port, error);
    if (found.empty()) return false;
    // Only the first resolved address is tried.
    const NetAddress& where = found.front();
    const int fd = socket(where.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) {
        error = SystemError("socket");
        return false;
    }
    int on = 1;
    // Lets a restarted program bind the port while old connections on it are still in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&where.storage), where.length) != 0 ||
        listen(fd, 16) != 0) {
        // The error text is built before close, which may overwrite errno.
        error = SystemError("listen");
        close(fd);
        return false;
    }
    NetAddress bound;
    bound.length = sizeof bound.storage;
    // Asks the system for the real port, which matters when 0 was passed in. The family must be
    // filled in before Port() can read the storage.
    getsockname(fd, reinterpret_cast<sockaddr*>(&bound.storage), &bound.length);
    bound.family = bound.storage.ss_family;
    port_ = bound.Port();
    fd_ = fd;
    return true;
}

std::unique_ptr<TcpSocket> TcpListener::Accept(std::string& error) {
    if (fd_ < 0) {
        error = "not listening";
        return nullptr;
    }
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    for (;;) {
        if (shutDown_.load(std::memory_order_acquire)) {
            error = "listener shut down";
            return nullptr;
        }
        const int rc = poll(fds, 2, -1);
        if (rc < 0 && errno == EINTR) continue;
        if (rc < 0) {
            error = SystemError("poll");
            return nullptr;
        }
        // Checked before accepting, so a shutdown wins over a waiting peer. The counter is never
        // read back, so the eventfd stays readable for later calls too.
        if (fds[1].revents != 0) {
            error = "listener shut down";
            return nullptr;
        }
        const int peer = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer >= 0) return std::make_unique<TcpSocket>(TcpSocket::AcceptedTag(), peer);
        // The peer may vanish between poll and accept; the non-blocking accept then fails at once
        // and the wait starts again.
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED) continue;
        error = SystemError("accept");
        return nullptr;
    }
}

void TcpListener::Shutdown() {
    // Only the first call writes. The flag is set before the write, so it is already up when the
    // waiting thread wakes.
    if (shutDown_.exchange(true)) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
}

}  // namespace host
