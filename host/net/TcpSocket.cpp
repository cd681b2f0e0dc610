/*
 * Runs one TCP connection over a non-blocking descriptor, with an eventfd beside it that lets
 * Shutdown end a wait in another thread. Connect or the accepting constructor supplies the
 * descriptor; Receive, SendNow and SendAll then use it while the connected flag is set. Blocking
 * is done in Wait, which polls the socket and the eventfd together, while the reads and writes
 * themselves return at once. Shutdown is final: its flag and the eventfd are never reset. The
 * descriptor is closed only by the destructor, so no other thread may still be using the object by
 * then.
 */
#include "host/net/TcpSocket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace host {

namespace {

std::string SocketError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

std::string EndPointOf(int fd, bool local) {
    NetAddress address;
    address.length = sizeof address.storage;
    auto* raw = reinterpret_cast<sockaddr*>(&address.storage);
    const int rc = local ? getsockname(fd, raw, &address.length) : getpeername(fd, raw, &address.length);
    // An empty text stands for an end point the system cannot name, such as the peer of an
    // unconnected socket.
    if (rc != 0) return {};
    address.family = address.storage.ss_family;
    return address.EndPointText();
}

void SetNoDelay(int fd) {
    int on = 1;
    // Turns off Nagle's algorithm, so that small writes go out without waiting for earlier data to
    // be acknowledged.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

}  // namespace

TcpSocket::TcpSocket() : wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wakeFd_ < 0) throw std::runtime_error(SocketError("eventfd"));
}

TcpSocket::TcpSocket(AcceptedTag, int connectedFd) : TcpSocket() {
    // From here on the socket owns the descriptor, and the destructor closes it.
    fd_.store(connectedFd);
    SetNoDelay(connectedFd);
    connected_.store(true, std::memory_order_release);
}

TcpSocket::~TcpSocket() {
    const int fd = fd_.exchange(-1);
    if (fd >= 0) close(fd);
    if (wakeFd_ >= 0) close(wakeFd_);
}

// Waits until the socket has one of the events, the timeout runs out or Shutdown is called. True
// can also mean an error or hang-up on the socket, which poll reports unasked; the caller's next
// socket call then brings out the actual error.
bool TcpSocket::Wait(short events, int timeoutMs, std::string& error) const {
    pollfd fds[2] = {{fd_.load(), events, 0}, {wakeFd_, POLLIN, 0}};
    for (;;) {
        if (shutDown_.load(std::memory_order_acquire)) {
            error = "socket shut down";
            return false;
        }
        // A timeout of -1 waits without limit, and 0 only looks at the present state.
        const int rc = poll(fds, 2, timeoutMs);
        if (rc < 0 && errno == EINTR) continue;
        if (rc < 0) {
            error = SocketError("poll");
            return false;
        }
        if (rc == 0) {
            // Connect and SendAll compare against this exact text to tell a timeout from a
            // failure, so it must change in all three places together.
            error = "timed out";
            return false;
        }
        // The eventfd is not drained, so each later Wait ends here or at the flag check as well.
        if (fds[1].revents != 0) {
            error = "socket shut down";
            return false;
        }
        return true;
    }
}

bool TcpSocket::Connect(const NetAddress& address, std::chrono::milliseconds timeout, std::string& error) {
    // A failed attempt leaves its descriptor in place, so trying again after one takes a new
    // TcpSocket.
    if (fd_.load() >= 0) {
        error = "socket already used";
        return false;
    }
    const int fd = socket(address.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) {
        error = SocketError("socket");
        return false;
    }
    // Stored before connecting, because Wait polls fd_ and a Shutdown from another thread has to
    // find it.
    fd_.store(fd);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address.storage), address.length) != 0) {
        if (errno != EINPROGRESS) {
            error = SocketError("connect");
            return false;
        }
        if (!Wait(POLLOUT, static_cast<int>(timeout.count()), error)) {
            if (error == "timed out") error = "connect to " + address.EndPointText() + " timed out";
            return false;
        }
        // A writable socket only says that the attempt is over. SO_ERROR says how it ended: 0 for
        // connected, or a code such as ECONNREFUSED. If the query itself fails, its errno takes
        // that place.
        int status = 0;
        socklen_t length = sizeof status;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &status, &length) != 0) status = errno;
        if (status != 0) {
            error = "connect: " + std::string(std::strerror(status));
            return false;
        }
    }
    SetNoDelay(fd);
    // Catches a Shutdown that came during the attempt, also when connect succeeded at once and
    // Wait never ran.
    if (shutDown_.load(std::memory_order_acquire)) {
        error = "socket shut down";
        return false;
    }
    connected_.store(true, std::memory_order_release);
    return true;
}

// Returns the number of bytes read, 0 when the peer has closed the stream, or -1 with error set.
// The span must not be empty: a read of zero bytes also returns 0 and would pass for the peer
// closing.
std::ptrdiff_t TcpSocket::Receive(std::span<std::uint8_t> into, std::string& error) {
    // Data already waiting is read at once; only an empty socket costs a wait.
    for (;;) {
        if (!IsConnected() || shutDown_.load(std::memory_order_acquire)) {
            error = IsConnected() ? "socket shut down" : "not connected";
            return -1;
        }
        const ssize_t got = recv(fd_.load(), into.data(), into.size(), MSG_DONTWAIT);
        if (got > 0) return got;
        if (got == 0) {
            connected_.store(false, std::memory_order_release);
            // A shutdown from this side ends the stream too: that is not the peer closing.
            if (shutDown_.load(std::memory_order_acquire)) {
                error = "socket shut down";
                return -1;
            }
            return 0;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            error = SocketError("recv");
            connected_.store(false, std::memory_order_release);
            return -1;
        }
        // Waits without a limit, until data, a hang-up or Shutdown. Waking does not promise data,
        // so the loop simply tries to read again.
        if (!Wait(POLLIN, -1, error)) return -1;
    }
}

// Sends what the socket takes at once and never waits. If 6000 of 10000 bytes fit, it returns 6000
// with error untouched, and the caller keeps the rest. A failure also returns a short count but
// sets error, so clear error before the call to tell the two apart.
std::size_t TcpSocket::SendNow(std::span<const std::uint8_t> bytes, std::string& error) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (!IsConnected()) {
            error = "not connected";
            return sent;
        }
        // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error; otherwise SIGPIPE
        // would by default end the process.
        const ssize_t put =
            send(fd_.load(), bytes.data() + sent, bytes.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (put > 0) {
            sent += static_cast<std::size_t>(put);
            continue;
        }
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        error = put == 0 ? "the socket took no bytes" : SocketError("send");
        connected_.store(false, std::memory_order_release);
        return sent;
    }
    return sent;
}

// Waits for room as often as needed until all bytes are out. The write wait starts anew for each
// round, while the deadline is shared by all of them. On any failure result.sent still tells how
// many bytes went out. Empty input counts as sent, even without a connection.
TcpSocket::SendResult TcpSocket::SendAll(std::span<const std::uint8_t> bytes,
                                         std::chrono::milliseconds writeWait,
                                         std::optional<std::chrono::steady_clock::time_point> deadline) {
    SendResult result;
    while (result.sent < bytes.size()) {
        if (!IsConnected()) {
            result.status = SendStatus::Failed;
            result.error = "not connected";
            return result;
        }
        std::chrono::milliseconds wait = writeWait;
        if (deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                *deadline - std::chrono::steady_clock::now());
            // With a write wait of 500 ms and 200 ms to the deadline, this waits 200. Past the
            // deadline it must be raised to 0, since poll takes a negative timeout as no limit. At
            // 0 a socket that has room still takes bytes; one that is full times out.
            wait = std::max(std::chrono::milliseconds(0), std::min(wait, left));
        }
        if (!Wait(POLLOUT, static_cast<int>(wait.count()), result.error)) {
            // The connected flag stays set after a timeout, so the caller decides whether to go on
            // from result.sent or to shut down.
            result.status = result.error == "timed out" ? SendStatus::TimedOut : SendStatus::Failed;
            return result;
        }
        const ssize_t put = send(fd_.load(), bytes.data() + result.sent, bytes.size() - result.sent,
                                 MSG_DONTWAIT | MSG_NOSIGNAL);
        if (put > 0) {
            result.sent += static_cast<std::size_t>(put);
            continue;
        }
        if (put == 0) {
            result.status = SendStatus::Refused;
            result.error = "the socket took no bytes";
            return result;
        }
        // Room reported by poll may be gone by the time of the send, so this goes back to waiting.
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
        result.status = SendStatus::Failed;
        result.error = SocketError("send");
        connected_.store(false, std::memory_order_release);
        return result;
    }
    result.status = SendStatus::Sent;
    return result;
}

bool TcpSocket::LimitReceiveBuffer(int bytes) {
    // Without a descriptor the call gets -1 and fails, so this returns false before Connect or an
    // accepted peer has supplied one.
    return setsockopt(fd_.load(), SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes) == 0;
}

void TcpSocket::Shutdown() {
    connected_.store(false, std::memory_order_release);
    // The flag goes up before the eventfd is written, so a woken thread finds it set. Repeated
    // calls stop here, having only cleared the connected flag again.
    if (shutDown_.exchange(true, std::memory_order_acq_rel)) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
    const int fd = fd_.load();
    // Ends both directions but keeps the descriptor open, so its number cannot be reused while
    // another thread is still in a call on it. Before Connect there is none to end, and the flag
    // alone makes a later Connect fail.
    if (fd >= 0) shutdown(fd, SHUT_RDWR);
}

std::string TcpSocket::LocalEndPoint() const {
    const int fd = fd_.load();
    return fd < 0 ? std::string() : EndPointOf(fd, true);
}

std::string TcpSocket::RemoteEndPoint() const {
    const int fd = fd_.load();
    return fd < 0 ? std::string() : EndPointOf(fd, false);
}

}  // namespace host
