#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

// One resolved end point: the address of a host name or address text, with the port.
struct NetAddress {
    int family = AF_UNSPEC;  // AF_INET or AF_INET6
    sockaddr_storage storage{};
    socklen_t length = 0;

    bool IsIPv4() const { return family == AF_INET; }
    bool IsIPv6() const { return family == AF_INET6; }
    // The numeric address without the port ("127.0.0.1", "::1").
    std::string AddressText() const;
    uint16_t Port() const;
    // "127.0.0.1:4000", "[::1]:4000".
    std::string EndPointText() const;
};

// Every stream address of a host name or address text, in the resolver's order. On failure returns
// an empty list and sets error.
std::vector<NetAddress> ResolveHost(const std::string& host, uint16_t port, std::string& error);

// The first IPv4 address of the list, else its first IPv6 address, else none.
std::optional<NetAddress> PreferIPv4(const std::vector<NetAddress>& addresses);

}  // namespace host
