#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "host/net/TcpSocket.h"

namespace host {

// A listening TCP socket. Accept waits until a peer connects or Shutdown (any thread) wakes it.
class TcpListener {
public:
    TcpListener();
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    // Binds to the numeric address and port (0: the system picks one) and listens.
    bool Listen(const std::string& address, std::uint16_t port, std::string& error);
    std::uint16_t Port() const { return port_; }

    // The next connected peer, or nullptr when shut down or failed.
    std::unique_ptr<TcpSocket> Accept(std::string& error);

    void Shutdown();

private:
    int fd_ = -1;
    int wakeFd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> shutDown_{false};
};

}  // namespace host
