#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "host/net/NetAddress.h"

namespace host {

// A TCP stream over a POSIX socket. One thread may receive while another sends; Shutdown may be
// called from any thread and wakes a Connect or Receive that is waiting. The descriptors are
// released only by the destructor, so a thread still inside Receive never sees its descriptor
// reused: share the socket (std::shared_ptr) between the threads that use it.
class TcpSocket {
public:
    enum class SendStatus {
        Sent,      // every byte went out
        TimedOut,  // the socket did not become writable within the wait
        Refused,   // the socket took no more bytes
        Failed,    // not connected, shut down, or a system error
    };
    struct SendResult {
        SendStatus status = SendStatus::Failed;
        std::size_t sent = 0;  // bytes handed to the system before the result
        std::string error;
    };

    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Connects to the address; gives up after the time-out or when shut down meanwhile.
    bool Connect(const NetAddress& address, std::chrono::milliseconds timeout, std::string& error);

    // True from a successful connect (or accept) until Shutdown or a failure seen by this object.
    bool IsConnected() const { return connected_.load(std::memory_order_acquire); }

    // Reads what is there, at most into.size() bytes, waiting without limit when nothing is.
    // Returns the byte count, 0 when the peer closed the stream, -1 on failure or shut down.
    std::ptrdiff_t Receive(std::span<std::uint8_t> into, std::string& error);

    // Sends every byte, waiting up to writeWait for the socket to become writable each time, and
    // never past the deadline when one is given (a peer that takes a trickle still times out).
    SendResult SendAll(std::span<const std::uint8_t> bytes, std::chrono::milliseconds writeWait,
                       std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);
    // Sends what the socket takes now, without waiting: the count sent (0 when its buffer is
    // full). On failure, or when not connected, `error` tells why and the count is what went out
    // before it.
    std::size_t SendNow(std::span<const std::uint8_t> bytes, std::string& error);

    // Caps the kernel's receive buffer at about `bytes` and stops it growing, as a peer that reads
    // slowly has it; false when the socket refused.
    bool LimitReceiveBuffer(int bytes);

    // Ends both directions and wakes a waiting Connect or Receive. Idempotent, any thread.
    void Shutdown();

    // "address:port" of this end, empty when unknown.
    std::string LocalEndPoint() const;
    std::string RemoteEndPoint() const;

    // Only a listener makes sockets over accepted descriptors.
    class AcceptedTag {
        friend class TcpListener;
        AcceptedTag() = default;
    };
    TcpSocket(AcceptedTag, int connectedFd);

private:
    // Waits for events on the socket or the wake-up; false when woken or failed.
    bool Wait(short events, int timeoutMs, std::string& error) const;

    std::atomic<int> fd_{-1};
    int wakeFd_ = -1;
    std::atomic<bool> connected_{false};
    std::atomic<bool> shutDown_{false};
};

}  // namespace host
