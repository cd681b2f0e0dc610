/*
 * Gives the developer tool tests a complete client side: data tables, proxies, mediators, a UI
 * root and a live connection to a local server. SetUp builds these in order and connects last.
 * Tests then act on a proxy or press a key, move the manual clock with Frame or Seconds, and
 * collect the outgoing requests with Sent, which Commands reduces to GM texts. Sent and Tips both
 * consume what they report, so each call covers only what happened since the one before.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/log/DevSwitch.h"
#include "base/log/KeyboardManager.h"
#include "core/constants/NotificationConstant.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/wire/ByteArray.h"
#include "features/enhance/StrengthenViewProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/input/Input.h"
#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "map/devtools/GMMediator.h"
#include "map/devtools/GMProxy.h"
#include "map/devtools/SendRequestViewMediator.h"
#include "map/devtools/SendRequestViewProxy.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/role/RoleTestSupport.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"
#include "util/timer/TimerController.h"

// The frame loop's keyboard step, as the main loop runs it.
class KeyPoll : public host::Component {
public:
    void Update() override { KeyboardManager::update(); }
};

// The GM tool and the request sender on the manual clock with the developer switch on: the role's
// tables, the tools' proxies and mediators on a bare facade, and the requests as a server on
// 127.0.0.1 receives them.
class DevToolsTest : public RoleTestBase {
protected:
    using N = NotificationConstant;
    using Bytes = realm::Bytes;
    // Measured in real time, because the network does not follow the manual clock.
    static constexpr auto kPatience = std::chrono::seconds(20);
    // Sent filters this id out of its result, so a test cannot observe a request that uses it.
    static constexpr std::int32_t kMarker = 30998;
    static constexpr double kFrame = 1.0 / 30;

    void SetUp() override {
        RoleTestBase::SetUp();
        // Keys pressed in an earlier test's frames would count in this engine's.
        host::Input::ResetForTests();
        WriteTables({{"NewItem", Records(R"(<R id="101" name="金创药" quality="2"/>)"
                                         R"(<R id="102" name="大还丹" quality="4"/>)"
                                         R"(<R id="103" name="Jade" quality="1"/>)")},
                     {"NewTask", Records(R"(<R id="9001" name="初入江湖"/>)")},
                     {"NewLvConfig", Records(R"(<R id="10" exp="1000"/><R id="11" exp="2000"/>)"
                                             R"(<R id="12" exp="3000"/>)")},
                     {"EquipPower", Records(R"(<R id="99" costItem="100002|5,105001|2"/>)")},
                     {"SystemParam", Records(R"(<R id="1" param="100|200|300"/>)")}});
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        DevSwitch::Set(true);
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{N::UI_GMVIEW_OPEN});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<StrengthenViewProxy>());
        capture->RegisterProxy(std::make_unique<GMProxy>());
        capture->RegisterProxy(std::make_unique<SendRequestViewProxy>());
        capture->RegisterMediator(std::make_unique<GMMediator>());
        capture->RegisterMediator(std::make_unique<SendRequestViewMediator>());
        UIRoot::Build();
        PopTips::ResetForTests();
        // Connect destroys the main loop's object, so keys pressed later need this component to be
        // noticed.
        host::GameObject::Create("KeyPoll").AddComponent<KeyPoll>();
        // A failed assertion inside Connect returns only from Connect. As the last step it leaves
        // nothing half done here, and gtest then skips the test body but still runs TearDown.
        Connect();
    }
    void TearDown() override {
        // Existing may return null, so teardown also works when no manager was created. The client
        // hangs up before the server stops.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        // Screens left open belong to this test's engine: the next test opens its own.
        UIManager::CleanAllUI();
        // The facade, with its proxies and mediators, goes before the base class tears down its
        // own setup.
        capture.reset();
        RoleTestBase::TearDown();
    }

    // Starts the server, connects the client and waits until both ends agree. The main loop lives
    // only for the duration of the handshake.
    void Connect() {
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject& main = host::GameObject::Create("Main");
        main.AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        bool reported = false;
        // The callback stores the result itself, so a refused connection leaves the flag false and
        // surfaces as the timeout below.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        // The loop steps the engine without advancing the manual clock, so only a real clock can
        // end it.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported) << "no connect report";
        // The client may report success before the server has registered the connection, so the
        // server's side is awaited too.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
        // Requests go out as they are made; the loop's connection checks would hang up on a server
        // that never answers once the manual clock runs on.
        host::Engine::Destroy(main);
        engine_.Step();
    }

    GMProxy& gm() { return *capture->RetrieveProxy<GMProxy>(); }
    GMMediator& gmMediator() { return *capture->RetrieveMediator<GMMediator>(GMMediator::NAME); }
    SendRequestViewMediator& sender() {
        return *capture->RetrieveMediator<SendRequestViewMediator>(SendRequestViewMediator::NAME);
    }
    RoleBaseInfoVO& role() { return capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo(); }
    ItemProxy& items() { return *capture->RetrieveProxy<ItemProxy>(); }
    StrengthenViewProxy& strengthen() { return *capture->RetrieveProxy<StrengthenViewProxy>(); }

    // One frame; the frame's timers run as the world's scene runs them.
    void Frame(double seconds = kFrame) {
        // Time moves first, so that both the engine step and the timers see the new moment.
        clock_.Advance(seconds);
        engine_.Step();
        TimerController::Instance().update();
    }
    void Seconds(double seconds) {
        // Rounds up to whole frames: 0.07 takes three frames, 0.1 seconds in all. The small
        // tolerance keeps rounding in the repeated sum from adding a frame when the time is an
        // exact multiple, such as 0.5 with its 15 frames.
        for (double done = 0; done < seconds - 1e-9; done += kFrame) Frame();
    }
    // Costs two frames of game time, which count towards any running timer.
    void Press(host::KeyCode key) {
        host::Input::PressKey(key);
        Frame();
        Frame();
    }

    // The payloads (command id first) the client sent since the last call, the marker left out.
    std::vector<Bytes> Sent() {
        // The connection keeps its order, so once this marker has arrived, every request sent
        // before it has arrived too. That makes an empty result meaningful without waiting for a
        // timeout.
        NetMgr::Instance().SendRequest(ByteArray(kMarker));
        // The server keeps all payloads of the test, so markers are numbered across calls. The
        // second call waits for two of them.
        const int marker = ++markers_;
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
            // The count rises only on markers. On the second call, payloads are skipped until the
            // first marker has passed, collected while the count is 1, and the loop ends at the
            // second marker.
            if (id == kMarker && ++seen == marker) break;
            if (seen == marker - 1 && id != kMarker && id != 18202 && id != 18205) sent.push_back(payload);
        }
        return sent;
    }
    // The GM command texts among the payloads.
    static std::vector<std::string> Commands(const std::vector<Bytes>& payloads) {
        std::vector<std::string> texts;
        for (const Bytes& payload : payloads) {
            // The text starts at byte 16: two bytes of command, four of channel, eight of receiver
            // and two of length. Shorter payloads are skipped before the length is read.
            if (IdOf(payload) != 20000 || payload.size() < 16) continue;
            // Low byte first, so 0x04 0x00 gives a text of four bytes.
            const std::size_t length = payload[14] | (payload[15] << 8);
            texts.emplace_back(payload.begin() + 16,
                               payload.begin() + 16 + static_cast<std::ptrdiff_t>(length));
        }
        return texts;
    }
    static std::int32_t IdOf(const Bytes& payload) {
        // A payload too short for an id yields -1, which matches no command the tests look for.
        return payload.size() < 2 ? -1 : payload[0] | (payload[1] << 8);
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        // Emptying the list on each read keeps one check's tips out of the next.
        PopTips::ResetForTests();
        return texts;
    }

    std::unique_ptr<NotificationCapture> capture;
    realm::GameServer server;
    // Starts at 0 together with the server's empty history, as both belong to one test's fixture
    // object.
    int markers_ = 0;
};
