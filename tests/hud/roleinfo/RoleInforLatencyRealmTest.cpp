/*
 * Runs the role widget against a game server on the loopback address and cuts the connection
 * through ConnectionFaults. SetUp starts the server, fakes the session data that the reconnect
 * code asks for, and installs that code on NetMgr before the test connects. The test then waits
 * for a green latency, drops the connection and waits for the red 9999. The network runs in real
 * time while game time moves only by frames, so the waiting loops have to serve both.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "account/PhoneInforProxy.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/seam/SeamOverride.h"
#include "hud/HudWidgetFixture.h"
#include "hud/roleinfo/MainUIRoleInforView.h"
#include "hud/roleinfo/MainUIRoleInforViewMediator.h"
#include "realm/net/ConnectionFaults.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "session/reconnect/ClientReconnect.h"

namespace {

using N = NotificationConstant;

// The role widget's latency over a real connection to the loopback realm: the heartbeat's round
// trip while connected, 9999 in the third colour once the connection watch finds it dropped.
class RoleInforLatencyRealmTest : public hud_test::HudWidgetTest {
protected:
    // A member, so the overrides set in SetUp last through the test body and TearDown.
    SeamOverride seams;
    void SetUp() override {
        HudWidgetTest::SetUp();
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<PhoneInforProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<MainUIRoleInforViewMediator>());
            },
            {});
        auto server = std::make_unique<realm::GameServer>();
        std::string error;
        // A failure here also keeps the test body from running, since GoogleTest skips it after a
        // fatal failure in SetUp.
        ASSERT_TRUE(server->Start(error)) << error;
        // Takes ownership of the server; the client connects to the port given by this object,
        // which is what lets Drop() cut the link.
        faults = std::make_unique<realm::ConnectionFaults>(std::move(server));
        ReconnectSeams& sources = ReconnectSeams::Instance();
        seams.Set(sources.worldSceneLoaded, [] { return true; });
        seams.Set(sources.roleId, [] { return std::int64_t{1}; });
        seams.Set(sources.loginToken, [] { return std::string("token"); });
        InstallClientReconnect(NetMgr::Instance());
        Frame(1.0);
    }
    void TearDown() override {
        // Aborted while the server side still exists. Existing() may give null, so the teardown
        // doesn't have to create a manager just to stop it.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        HudWidgetTest::TearDown();
        faults.reset();
        GameApp::PING = 0;
    }

    std::unique_ptr<realm::ConnectionFaults> faults;
};

TEST_F(RoleInforLatencyRealmTest, ADroppedConnectionShowsNineThousandNineHundredNinetyNineInRed) {
    host::GameObject& hud = BuildHud();
    auto* view = hud.FindChild("LeftTop")->GetComponent<MainUIRoleInforView>();
    Say(N::MAIN_UI_SHOW_ROLE_INFO, host::Handle<MainUIRoleInforView>(view));
    bool reported = false;
    NetMgr::Instance().Connect("127.0.0.1", faults->Port(), [&reported](bool ok) { reported = ok; });
    ASSERT_TRUE(FramesUntil([&] { return reported; })) << "no connect report";
    host::GameObject& left = *hud.FindChild("LeftTop");
    // Checks the colour tag at the start of the text and not the number, because a real round trip
    // varies.
    ASSERT_TRUE(FramesUntil([&] { return TextAt(left, "TxtPing").find("<color=#66E50FFF>") == 0; }))
        << TextAt(left, "TxtPing");

    faults->Drop();
    ASSERT_TRUE(FramesUntil([] { return !NetMgr::Instance().IsConnected(); }));
    // The watch looks once a second of game time.
    const auto deadline = std::chrono::steady_clock::now() + login_test::kPatience;
    while (TextAt(left, "TxtPing") != "<color=#E50F0FFF>9999ms</color>" &&
           std::chrono::steady_clock::now() < deadline) {
        // Game time moves in steps of 0.1 s, so the watch gets a look about every ten passes, and
        // the short sleep leaves real time to other threads.
        Frame(0.1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Repeats the loop's condition, so a timeout fails with the text that was actually shown.
    EXPECT_EQ(TextAt(left, "TxtPing"), "<color=#E50F0FFF>9999ms</color>");
}

}  // namespace
