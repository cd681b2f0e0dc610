/*
 * Runs the TCP socket and listener over real loopback connections and checks how addresses are
 * resolved, preferred and printed. Listeners ask for port 0, so the system picks a free one, and
 * the tests read it back to connect. Calls that block run on a second thread through std::async,
 * while the test's own thread shuts the socket or listener down and waits up to 10 s for the
 * result.
 */
#include "host/net/TcpSocket.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/net/NetAddress.h"
#include "host/net/StalledListener.h"
#include "host/net/TcpListener.h"

namespace {

using namespace std::chrono_literals;

// A failed lookup is recorded as a test failure, and a default address is returned so that the
// caller does not read from an empty list.
host::NetAddress Address(const std::string& text, std::uint16_t port) {
    std::string error;
    std::vector<host::NetAddress> found = host::ResolveHost(text, port, error);
    EXPECT_FALSE(found.empty()) << error;
    return found.empty() ? host::NetAddress{} : found.front();
}

// Binding to ::1 fails on a machine without IPv6, which lets a test leave that half out instead of
// failing.
bool HasIPv6Loopback() {
    host::TcpListener probe;
    std::string error;
    return probe.Listen("::1", 0, error);
}

// A connected pair: a listener, the client end and the accepted end.
struct Pair {
    host::TcpListener listener;
    // Shared, so that a thread blocked in Receive can hold the socket too.
    std::shared_ptr<host::TcpSocket> client = std::make_shared<host::TcpSocket>();
    std::unique_ptr<host::TcpSocket> server;

    explicit Pair(const std::string& where = "127.0.0.1") {
        std::string error;
        EXPECT_TRUE(listener.Listen(where, 0, error)) << error;
        // Connect can finish before Accept is called, because the kernel completes the handshake
        // and queues the connection on the listener. That is why one thread is enough to make both
        // ends.
        EXPECT_TRUE(client->Connect(Address(where, listener.Port()), 5s, error)) << error;
        server = listener.Accept(error);
        EXPECT_NE(server, nullptr) << error;
    }
};

// TCP keeps no message borders, so one Receive may bring only part of the text and the loop goes
// on until count bytes are there. The count must not exceed the 64 bytes of the buffer. On a close
// or an error the text comes back shorter, and the caller's comparison fails.
std::string ReceiveText(host::TcpSocket& socket, std::size_t count) {
    std::string text;
    std::array<std::uint8_t, 64> buffer{};
    std::string error;
    while (text.size() < count) {
        const std::ptrdiff_t got = socket.Receive(std::span(buffer.data(), count - text.size()), error);
        if (got <= 0) break;
        text.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(got));
    }
    return text;
}

TEST(NetAddress, PrefersTheFirstIPv4AddressThenIPv6) {
    std::string error;
    const host::NetAddress v4 = Address("127.0.0.1", 80);
    const host::NetAddress v6 = Address("::1", 80);
    EXPECT_TRUE(v4.IsIPv4());
    EXPECT_TRUE(v6.IsIPv6());
    // The IPv6 address is put first to show that the family decides, not the place in the list.
    EXPECT_EQ(host::PreferIPv4({v6, v4})->AddressText(), "127.0.0.1");
    EXPECT_EQ(host::PreferIPv4({v6})->AddressText(), "::1");
    EXPECT_FALSE(host::PreferIPv4({}).has_value());
    // The brackets keep the colons of an IPv6 address apart from the one before the port.
    EXPECT_EQ(v6.EndPointText(), "[::1]:80");
    EXPECT_EQ(v4.EndPointText(), "127.0.0.1:80");
}

TEST(NetAddress, ResolvesHostNamesAndReportsUnknownOnes) {
    std::string error;
    std::vector<host::NetAddress> found = host::ResolveHost("localhost", 4000, error);
    ASSERT_FALSE(found.empty()) << error;
    EXPECT_EQ(host::PreferIPv4(found)->EndPointText(), "127.0.0.1:4000");
    // A host name may not contain a space, and the .invalid domain is reserved, so this name
    // cannot resolve.
    EXPECT_TRUE(host::ResolveHost("no such host.invalid", 1, error).empty());
    EXPECT_FALSE(error.empty());
}

TEST(TcpSocket, CarriesBytesBothWaysOverIPv4AndIPv6) {
    std::vector<std::string> places = {"127.0.0.1"};
    if (HasIPv6Loopback()) places.push_back("::1");
    for (const std::string& where : places) {
        Pair pair(where);
        ASSERT_NE(pair.server, nullptr);
        const std::string hello = "hello";
        auto sent = pair.client->SendAll(
            std::span(reinterpret_cast<const std::uint8_t*>(hello.data()), hello.size()), 1s);
        EXPECT_EQ(sent.status, host::TcpSocket::SendStatus::Sent);
        EXPECT_EQ(sent.sent, hello.size());
        EXPECT_EQ(ReceiveText(*pair.server, 5), "hello") << where;
        const std::string back = "back";
        pair.server->SendAll(std::span(reinterpret_cast<const std::uint8_t*>(back.data()), back.size()), 1s);
        EXPECT_EQ(ReceiveText(*pair.client, 4), "back") << where;
        EXPECT_EQ(pair.client->RemoteEndPoint(), Address(where, pair.listener.Port()).EndPointText());
    }
}

TEST(TcpSocket, PeerCloseReadsAsZeroAndLeavesTheSocketDisconnected) {
    Pair pair;
    // Destroying the server end closes its connection, which the client then reads as the end of
    // the stream.
    pair.server.reset();
    std::array<std::uint8_t, 8> buffer{};
    std::string error;
    EXPECT_EQ(pair.client->Receive(buffer, error), 0);
    EXPECT_FALSE(pair.client->IsConnected());
}

TEST(TcpSocket, ShutdownFromAnotherThreadWakesABlockedReceive) {
    Pair pair;
    std::shared_ptr<host::TcpSocket> reader = pair.client;
    // The lambda copies the shared pointer, so the socket lives as long as the thread uses it.
    auto result = std::async(std::launch::async, [reader] {
        std::array<std::uint8_t, 8> buffer{};
        std::string error;
        return reader->Receive(buffer, error);
    });
    std::this_thread::sleep_for(50ms);  // lets the reader block; the result does not depend on it
    pair.client->Shutdown();
    ASSERT_EQ(result.wait_for(10s), std::future_status::ready);
    // A shutdown from this side gives -1, unlike the 0 that a close by the peer gives.
    EXPECT_EQ(result.get(), -1);
    EXPECT_FALSE(pair.client->IsConnected());
    // Shutting down twice is harmless, and sending afterwards fails without a signal.
    pair.client->Shutdown();
    const std::uint8_t byte = 1;
    EXPECT_EQ(pair.client->SendAll(std::span(&byte, 1), 1s).status, host::TcpSocket::SendStatus::Failed);
}

TEST(TcpSocket, ConnectToAClosedPortFails) {
    std::uint16_t port = 0;
    {
        // The listener lives only in this block. It yields a port number that was free a moment
        // ago and on which nothing listens once the block ends.
        host::TcpListener listener;
        std::string error;
        ASSERT_TRUE(listener.Listen("127.0.0.1", 0, error));
        port = listener.Port();
    }
    host::TcpSocket socket;
    std::string error;
    EXPECT_FALSE(socket.Connect(Address("127.0.0.1", port), 5s, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(socket.IsConnected());
}

TEST(TcpSocket, ConnectGivesUpAfterItsTimeOut) {
    test::StalledListener stalled;
    host::TcpSocket socket;
    std::string error;
    EXPECT_FALSE(socket.Connect(Address("127.0.0.1", stalled.port), 300ms, error));
    // The text tells a time-out from a refused connection, which would also make Connect return
    // false.
    EXPECT_NE(error.find("timed out"), std::string::npos) << error;
}

TEST(TcpSocket, ShutdownWakesAWaitingConnect) {
    test::StalledListener stalled;
    auto socket = std::make_shared<host::TcpSocket>();
    // The time-out of 60 s is far longer than the 10 s wait below, so a result in time comes from
    // the shutdown and not from the connect giving up. The port is copied, so the thread does not
    // touch the stalled listener.
    auto result = std::async(std::launch::async, [socket, port = stalled.port] {
        std::string error;
        return socket->Connect(Address("127.0.0.1", port), 60s, error);
    });
    std::this_thread::sleep_for(50ms);
    socket->Shutdown();
    ASSERT_EQ(result.wait_for(10s), std::future_status::ready);
    EXPECT_FALSE(result.get());
}

TEST(TcpListener, ShutdownWakesAWaitingAccept) {
    host::TcpListener listener;
    std::string error;
    ASSERT_TRUE(listener.Listen("127.0.0.1", 0, error));
    EXPECT_NE(listener.Port(), 0);
    // The listener is captured by reference. The future is declared after it and so is destroyed
    // first, and the future of std::async waits for its thread when destroyed.
    auto accepted = std::async(std::launch::async, [&listener] {
        std::string e;
        return listener.Accept(e) != nullptr;
    });
    // There is no pause before this, so the shutdown may come before or after Accept begins to
    // wait; in both cases Accept must return null.
    listener.Shutdown();
    ASSERT_EQ(accepted.wait_for(10s), std::future_status::ready);
    EXPECT_FALSE(accepted.get());
}

}  // namespace
