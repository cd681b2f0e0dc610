#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/net/NetMgr.h"
#include "realm/net/GameServer.h"

namespace realm_test {

// The client's one connection to a realm on the loopback, for a test that watches what the
// client sends: the realm is started, the network manager connected, and the connection's answer
// awaited through the test's own frames, in which the client's main loop (MainLoop) reads the socket.
class RealmLink {
public:
    using FramesUntil = std::function<bool(const std::function<bool()>& done)>;

    // Desks attach to `server` before Open, so that they hear the first request.
    explicit RealmLink(realm::GameServer& server) : server_(server) {}
    ~RealmLink() { Close(); }
    RealmLink(const RealmLink&) = delete;
    RealmLink& operator=(const RealmLink&) = delete;

    ::testing::AssertionResult Open(const FramesUntil& framesUntil) {
        std::string error;
        if (!server_.Start(error)) return ::testing::AssertionFailure() << "realm: " << error;
        started_ = true;
        bool connected = false;
        NetMgr::Instance().Connect("127.0.0.1", server_.Port(), [&connected](bool ok) { connected = ok; });
        if (!framesUntil([&connected] { return connected; }))
            return ::testing::AssertionFailure() << "no connection to the realm on port " << server_.Port();
        return ::testing::AssertionSuccess();
    }

    void Close() {
        if (!started_) return;
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server_.Stop();
        started_ = false;
    }

    // Waits until the realm holds `count` payloads of the command id; a generous deadline, since
    // the realm reads on its own thread.
    bool WaitFor(std::int32_t commandId, std::size_t count,
                 std::chrono::milliseconds deadline = std::chrono::seconds(20)) const {
        const auto low = static_cast<std::uint8_t>(commandId & 0xFF);
        const auto high = static_cast<std::uint8_t>((commandId >> 8) & 0xFF);
        return server_.WaitUntil(
            [=](const std::vector<realm::Bytes>& received) {
                std::size_t found = 0;
                for (const realm::Bytes& payload : received)
                    found += payload.size() >= 2 && payload[0] == low && payload[1] == high;
                return found >= count;
            },
            deadline);
    }

private:
    realm::GameServer& server_;
    bool started_ = false;
};

}  // namespace realm_test
