#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/net/NetAddress.h"
#include "host/net/TcpSocket.h"

namespace test {

// A loopback listener that never accepts, with its accept queue filled: the kernel drops further
// handshakes, so a connect to it waits until its time-out or until it is woken.
struct StalledListener {
    int fd = -1;
    std::uint16_t port = 0;
    std::vector<std::unique_ptr<host::TcpSocket>> fillers;

    StalledListener() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in in{};
        in.sin_family = AF_INET;
        in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&in), sizeof in);
        listen(fd, 0);
        socklen_t length = sizeof in;
        getsockname(fd, reinterpret_cast<sockaddr*>(&in), &length);
        port = ntohs(in.sin_port);
        std::string error;
        const std::vector<host::NetAddress> addresses = host::ResolveHost("127.0.0.1", port, error);
        for (int i = 0; i < 4; ++i) {
            auto filler = std::make_unique<host::TcpSocket>();
            filler->Connect(addresses.at(0), std::chrono::milliseconds(200), error);
            fillers.push_back(std::move(filler));
        }
    }
    ~StalledListener() { close(fd); }
    StalledListener(const StalledListener&) = delete;
    StalledListener& operator=(const StalledListener&) = delete;
};

}  // namespace test
