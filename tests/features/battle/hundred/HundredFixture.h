/*
 * Runs raid tests against a real local socket while the game's time moves only when a test
 * advances it. SetUp writes the item table, builds the capturing facade with the raid's proxy and
 * decoders, and connects last. Feed pushes server bytes through the command table into the proxy,
 * and Heard and Lines then hand over what that raised and clear their store. Requests take the
 * other way: they travel to the server, and Sent closes each batch with a marker request and
 * returns what arrived before it. TearDown stops the network before it resets the facade and the
 * base.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/wire/ByteArray.h"
#include "features/battle/hundred/ActivityHundredMessage.h"
#include "features/battle/hundred/ActivityHundredProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "realm/net/GameServer.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/role/RoleDecoderFeed.h"
#include "tests/role/RoleTestSupport.h"
#include "ui/screen/UIRoot.h"

// The hundred-weapons raid on the manual clock: the raid's proxy and decoders in a capturing
// facade, the award item's row (105490), the user's lines, and the client's requests as a server
// on 127.0.0.1 receives them.
class HundredTest : public RoleTestBase {
protected:
    using N = NotificationConstant;
    using Bytes = realm::Bytes;
    // Measured in real time, because the socket does not follow the manual clock.
    static constexpr auto kPatience = std::chrono::seconds(20);
    // Lies outside the range 24000 to 24008 that Sent collects, so a marker is never returned as
    // one of the raid's requests.
    static constexpr std::int32_t kMarker = 30998;
    static constexpr double kFrame = 1.0 / 30;

    static std::vector<std::string> Names() {
        return {N::SHOW_ACTIVITY_HUNDRED_CAMPINFO,    N::HIDE_ACTIVITY_HUNDRED_CAMPINFO_1,
                N::HIDE_ACTIVITY_HUNDRED_CAMPINFO,    N::SHOW_ACTIVITY_HUNDRED_WAVEINFO,
                N::HIDE_ACTIVITY_HUNDRED_WAVEINFO,    N::SHOW_ACTIVITY_HUNDRED_MONSTERINFO,
                N::HIDE_ACTIVITY_HUNDRED_MONSTERINFO, N::SHOW_ACTIVITY_HUNDRED_RANKINFO,
                N::HIDE_ACTIVITY_HUNDRED_RANKINFO,    N::SHOW_ACTIVITY_HUNDRED_RESULTINFO,
                N::HIDE_ACTIVITY_HUNDRED_RESULTINFO,  N::SHOW_ACTIVITY_HUNDRED_RAIDMATCH,
                N::HIDE_ACTIVITY_HUNDRED_RAIDMATCH,   N::SHOW_ACTIVITY_HUNDRED_JOINCAMP,
                N::HIDE_ACTIVITY_HUNDRED_JOINCAMP};
    }

    void SetUp() override {
        RoleTestBase::SetUp();
        WriteTables(
            {{"NewItem",
              Records(R"(<R id="105490" name="青衣酒" type="1" subType="37" quality="2" icon="item_105490" )"
                      R"(bigIcon="big_105490" max="99"/>)")}});
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        // The sink holds this fixture's address, so TearDown resets UserLines before the fixture
        // goes away.
        host::UserLines::SetSink([this](const std::string& line) { lines_.push_back(line); });
        capture = std::make_unique<NotificationCapture>(Names());
        capture->RegisterProxy(std::make_unique<ActivityHundredProxy>());
        ActivityHundredMessage::RegisterDecoders(table);
        UIRoot::Build();
        // Comes last, and a fatal failure inside it keeps the test body from running, as
        // GoogleTest checks for that after SetUp.
        Connect();
    }
    void TearDown() override {
        // Existing is asked instead of Instance, and a null result is skipped.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        capture.reset();
        host::UserLines::ResetForTests();
        RoleTestBase::TearDown();
    }

    void Connect() {
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject& main = host::GameObject::Create("Main");
        main.AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        // The report arrives while the engine is stepped, so waiting alone would not bring it. The
        // short sleep gives the socket real time between steps.
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported) << "no connect report";
        // The client's report and the server's acceptance are separate events, so both are
        // awaited.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
        // Requests go out as they are made; the loop's connection checks would hang up on a server
        // that never answers once the manual clock runs on.
        host::Engine::Destroy(main);
        engine_.Step();
    }

    ActivityHundredProxy& raid() { return *capture->RetrieveProxy<ActivityHundredProxy>(); }

    // Creates the window's mediator on demand; a test must call this before the notification it
    // wants the window to see.
    template <class M>
    M& Mediator() {
        if (!capture->RetrieveMediator(M::NAME)) capture->RegisterMediator(std::make_unique<M>());
        return *dynamic_cast<M*>(capture->RetrieveMediator(M::NAME));
    }
    // Frames until the window's view has loaded (a few frames at most).
    template <class M>
    auto* Loaded(M& mediator) {
        // Thirty frames are one second on the manual clock, and the frames used count against a
        // window's count-down. Returns null if no view came.
        for (int i = 0; i < 30 && !mediator.view(); ++i) Frame();
        return mediator.view();
    }

    void Frame(double seconds = kFrame) {
        // The clock moves before the step, so the step already sees the new time.
        clock_.Advance(seconds);
        engine_.Step();
    }
    void Seconds(double seconds) {
        // Runs whole frames and rounds up: 0.5 seconds is 15 frames and 0.05 is two. The small
        // tolerance stops summed rounding errors from adding a frame.
        for (double done = 0; done < seconds - 1e-9; done += kFrame) Frame();
    }

    // The raid's requests (whole frames) sent since the last call.
    std::vector<Bytes> Sent() {
        // Sent on the same connection after the raid's requests. The connection keeps order, so
        // once the server has the marker it also has everything sent before it.
        NetMgr::Instance().SendRequest(ByteArray(kMarker));
        const int marker = ++markers_;
        // The server's list runs from the start of the connection, so the wait is for the marker's
        // number and not just for some marker.
        EXPECT_TRUE(server.WaitUntil(
            [marker](const auto& received) {
                int seen = 0;
                for (const auto& payload : received) seen += IdOf(payload) == kMarker;
                return seen >= marker;
            },
            kPatience));
        std::vector<Bytes> sent;
        int seen = 0;
        for (auto& payload : server.Received()) {
            const std::int32_t id = IdOf(payload);
            if (id == kMarker && ++seen == marker) break;
            // Keeps what lies between the previous marker and this one. On the second call marker
            // is 2: collecting starts when seen reaches 1 and the loop breaks at the second
            // marker. Other message ids are left out.
            if (seen == marker - 1 && id >= 24000 && id <= 24008) sent.push_back(realm::Frame(payload));
        }
        return sent;
    }
    static std::int32_t IdOf(const Bytes& payload) {
        // The id is little-endian: 0xC0, 0x5D is 0x5DC0, or 24000. A payload too short for an id
        // gives -1.
        return payload.size() < 2 ? -1 : payload[0] | (payload[1] << 8);
    }
    // Gives the names in the order raised and empties the capture. A test that needs a
    // notification's body has to read it from the capture before calling this.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const auto& n : capture->Heard()) names.push_back(n.Name());
        capture->ClearHeard();
        return names;
    }
    std::vector<std::string> Lines(const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& line : lines_)
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        // Drops the lines that did not match as well, so a second call with another prefix finds
        // nothing from before.
        lines_.clear();
        return found;
    }
    void Feed(const Bytes& message) { ASSERT_TRUE(FeedMessage(table, message)); }

    std::unique_ptr<NotificationCapture> capture;
    realm::GameServer server;
    CommandManager table;
    // Counts the markers sent in this test and must stay in step with those the server has
    // received.
    int markers_ = 0;
    std::vector<std::string> lines_;
};
