#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/wire/ByteArray.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "realm/net/GameServer.h"
#include "tests/realm/KeptDesks.h"

// The client's network layer connected to a loopback realm, and what the realm heard of the
// hero's movement and scene requests: a marker request goes out behind them, and once it arrives
// everything sent before it has arrived too.
class RealmReports {
public:
    static constexpr auto kPatience = std::chrono::seconds(10);
    static constexpr std::int32_t kMarker = 5000;

    static std::int32_t IdOf(const realm::Bytes& payload) {
        return payload.size() < 2 ? -1 : payload[0] | (payload[1] << 8);
    }

    // The requests these tests look at: movement reports and the hero's scene requests.
    static bool IsReport(std::int32_t id) {
        for (std::int32_t report : {18102, 18103, 18107, 18108, 18109, 18200, 18201, 18304, 18402, 18424})
            if (id == report) return true;
        return false;
    }

    void Connect(host::Engine& engine) {
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            engine.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported) << "no connect report";
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }

    void Disconnect() {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
    }

    // The reports sent since the last call.
    std::vector<realm::Bytes> ReportsUntilMarker() { return UntilMarker(&IsReport); }
    // The requests of the ids `keep` takes sent since the last call.
    std::vector<realm::Bytes> UntilMarker(bool (*keep)(std::int32_t id)) {
        NetMgr::Instance().SendRequest(ByteArray(kMarker));
        const int marker = ++markers_;
        EXPECT_TRUE(server.WaitUntil(
            [marker](const auto& received) {
                int seen = 0;
                for (const auto& payload : received) seen += IdOf(payload) == kMarker;
                return seen >= marker;
            },
            kPatience));
        std::vector<realm::Bytes> reports;
        int seen = 0;
        for (auto& payload : server.Received()) {
            const std::int32_t id = IdOf(payload);
            if (id == kMarker && ++seen == marker) break;
            if (seen == marker - 1 && id != kMarker && keep(id)) reports.push_back(std::move(payload));
        }
        return reports;
    }
    std::vector<std::int32_t> ReportIdsUntilMarker() {
        std::vector<std::int32_t> ids;
        for (const auto& payload : ReportsUntilMarker()) ids.push_back(IdOf(payload));
        return ids;
    }

    // The desks a test makes for the server: they outlast its stop.
    test::KeptDesks desks;
    realm::GameServer server;

private:
    int markers_ = 0;
};
