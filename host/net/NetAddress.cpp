/*
 * Resolves host names to socket addresses through getaddrinfo and turns stored addresses back into
 * text and port numbers. The family field decides how the raw storage is read, so it must match
 * what was written there; for any family but the two IP ones the text is empty and the port 0.
 */
#include "host/net/NetAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

#include <cstring>

namespace host {

std::string NetAddress::AddressText() const {
    char text[INET6_ADDRSTRLEN] = {};
    if (IsIPv4()) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&storage);
        inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    } else if (IsIPv6()) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&storage);
        inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text);
    }
    return text;
}

uint16_t NetAddress::Port() const {
    // The port is stored in network byte order: 4000 is 0x0FA0, which a little-endian machine
    // would read as 40975 without ntohs.
    if (IsIPv4()) return ntohs(reinterpret_cast<const sockaddr_in*>(&storage)->sin_port);
    if (IsIPv6()) return ntohs(reinterpret_cast<const sockaddr_in6*>(&storage)->sin6_port);
    return 0;
}

std::string NetAddress::EndPointText() const {
    std::string address = AddressText();
    // The brackets keep the colons of an IPv6 address apart from the one before the port.
    if (IsIPv6()) address = "[" + address + "]";
    return address + ":" + std::to_string(Port());
}

std::vector<NetAddress> ResolveHost(const std::string& host, uint16_t port, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Naming one socket type keeps the resolver from listing the same address once per type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    std::vector<NetAddress> addresses;
    if (rc != 0) {
        error = "cannot resolve " + host + ": " + gai_strerror(rc);
        return addresses;
    }
    for (const addrinfo* it = found; it != nullptr; it = it->ai_next) {
        if (it->ai_family != AF_INET && it->ai_family != AF_INET6) continue;
        if (it->ai_addrlen > sizeof(sockaddr_storage)) continue;
        NetAddress address;
        address.family = it->ai_family;
        address.length = it->ai_addrlen;
        // The bytes must be copied out before freeaddrinfo, which releases the memory behind
        // ai_addr.
        std::memcpy(&address.storage, it->ai_addr, it->ai_addrlen);
        addresses.push_back(address);
    }
    freeaddrinfo(found);
    // The lookup can succeed and still leave nothing after the family and size filters. With at
    // least one address, error is left untouched.
    if (addresses.empty()) error = "no address for " + host;
    return addresses;
}

std::optional<NetAddress> PreferIPv4(const std::vector<NetAddress>& addresses) {
    for (const NetAddress& address : addresses)
        if (address.IsIPv4()) return address;
    for (const NetAddress& address : addresses)
        if (address.IsIPv6()) return address;
    return std::nullopt;
}

}  // namespace host
