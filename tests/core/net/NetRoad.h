#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/log/DebugUtil.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/seam/SeamOverride.h"
#include "host/log/Log.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"

// The client's network road against the realm's game server over real sockets on the loopback:
// an engine on a manual clock with the frame loop in its scene, and the decoders the test enters.
class NetRoad : public testing::Test {
protected:
    SeamOverride seams;
    static constexpr auto kPatience = std::chrono::seconds(10);

    void SetUp() override {
        host::Log::ResetForTests();
        engine = std::make_unique<host::Engine>(clock);
        logSubscription = host::Log::Subscribe([this](const std::string& message, const std::string&,
                                                      host::LogType) { logs.push_back(message); });
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
    }

    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        engine.reset();
        server.Stop();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::Log::ResetForTests();
        DebugUtil::isDebug = false;
    }

    void StartServer(const std::string& address = "127.0.0.1") {
        std::string error;
        ASSERT_TRUE(server.Start(error, address)) << error;
    }

    // One frame step without moving the clock.
    void Frame() { engine->Step(); }
    // Moves the manual clock, then one frame step.
    void Advance(double seconds) {
        clock.Advance(seconds);
        engine->Step();
    }
    // Frame steps (clock still) until the condition holds, bounded in real time.
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Connects the network manager to the realm and waits for the connect report.
    void Connect(const std::string& host = "127.0.0.1") {
        const int before = server.Connections();
        bool reported = false;
        NetMgr::Instance().Connect(host, server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; })) << "no connect report";
        ASSERT_TRUE(server.WaitForConnections(before + 1, kPatience));
    }

    bool Logged(const std::string& line) const {
        for (const std::string& logged : logs)
            if (logged == line) return true;
        return false;
    }

    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;
    realm::GameServer server;
    std::vector<std::string> logs;
    int logSubscription = 0;
};
