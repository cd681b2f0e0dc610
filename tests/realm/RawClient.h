#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>

#include "host/net/NetAddress.h"
#include "host/net/TcpSocket.h"
#include "realm/net/Frames.h"

namespace test {

// A client of the game server written against the bytes, without the client's network code. A
// read that waits for an answer that never comes ends after a generous deadline (the socket is shut
// down), so a missing answer fails the test instead of hanging it. The deadline counts from the
// connection, and a test on a loaded machine may hold one for minutes: it ends within the suite's
// five minutes a test, not before.
struct RawGameClient {
    static constexpr auto kLife = std::chrono::seconds(240);

    std::shared_ptr<host::TcpSocket> socket = std::make_shared<host::TcpSocket>();
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread watchdog;

    explicit RawGameClient(std::uint16_t port) {
        std::string error;
        auto addresses = host::ResolveHost("127.0.0.1", port, error);
        EXPECT_TRUE(socket->Connect(addresses.at(0), std::chrono::seconds(10), error)) << error;
        watchdog = std::thread([this] {
            std::unique_lock lock(mutex);
            if (!done.wait_for(lock, kLife, [this] { return finished; }))
                socket->Shutdown();
        });
    }
    ~RawGameClient() {
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        done.notify_all();
        watchdog.join();
    }
    RawGameClient(const RawGameClient&) = delete;
    RawGameClient& operator=(const RawGameClient&) = delete;
    void Send(const realm::Bytes& bytes) { socket->SendAll(bytes, std::chrono::seconds(10)); }
    // Exactly `count` bytes, or fewer when the stream ends first.
    realm::Bytes Read(std::size_t count) {
        realm::Bytes bytes(count);
        std::size_t have = 0;
        std::string error;
        while (have < count) {
            const auto got = socket->Receive(std::span(bytes).subspan(have), error);
            if (got <= 0) break;
            have += static_cast<std::size_t>(got);
        }
        bytes.resize(have);
        return bytes;
    }
    // One whole frame, header included.
    realm::Bytes ReadFrame() {
        realm::Bytes frame = Read(4);
        if (frame.size() < 4) return frame;
        const std::size_t length = std::size_t{frame[0]} << 24 | std::size_t{frame[1]} << 16 |
                                   std::size_t{frame[2]} << 8 | std::size_t{frame[3]};
        const realm::Bytes payload = Read(length);
        frame.insert(frame.end(), payload.begin(), payload.end());
        return frame;
    }
};

// "00 0A FF" -> the bytes.
inline realm::Bytes Hex(const std::string& text) {
    realm::Bytes bytes;
    int high = -1;
    for (char c : text) {
        int v = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                       : -1;
        if (v < 0) continue;
        if (high < 0) {
            high = v;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    return bytes;
}

}  // namespace test
