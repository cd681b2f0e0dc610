/*
 * Runs the client's network and reconnect path against a game server on the loopback and checks
 * what happens when the server refuses, stalls or comes back. Game time is moved by hand through
 * Advance, while FramesUntil runs frames with that time standing still until the socket work has
 * caught up. Notifications and the dispatched marker message land in one journal, so their order
 * can be checked; re-login requests are recorded by relogin, which is attached to the server held
 * by faults. A last test parses re-login requests straight from bytes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/singleton/TestReset.h"
#include "core/clock/GameApp.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/reconnect/ReconnectPolicy.h"
#include "core/seam/SeamOverride.h"
#include "core/wire/ByteArray.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "login/flow/UserMessage.h"
#include "realm/net/ConnectionFaults.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/login/ReloginCheck.h"
#include "session/errors/ErrorCodeMessage.h"
#include "session/reconnect/ClientReconnect.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/tips/PopTips.h"
#include "world/messages/SceneMessage.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 20s;
// Eight different bytes, so a swapped or lost byte changes the value.
constexpr std::int64_t kRoleId = 0x0102030405060708;
// Four characters but twelve bytes in UTF-8, so a length counted in characters would not carry the
// whole token.
const std::string kToken = "登录令牌";

// At namespace level because Marker is a plain function with no object to reach it through; SetUp
// empties it for the next test.
std::vector<std::string> journal;

// A message of the new connection: noted when it is dispatched.
void Marker(ByteArray& msg) { journal.push_back("dispatched " + std::to_string(msg.ReadInt())); }

class Journal : public host::Mediator {
public:
    Journal() : host::Mediator("Journal") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {"CLEAR_ALL_TASKS", "DISCONNECT", "MAIN_SCENE_BACK_TO_LOGIN", "RESET_PROXYDATA_BY_RECONNECT"};
    }
    void HandleNotification(const host::Notification& notification) override {
        journal.push_back(notification.Name());
    }
};

class TestFacade : public host::Facade {
public:
    TestFacade() { InitializeFacade(); }

protected:
    void InitializeView() override { RegisterMediator(std::make_unique<Journal>()); }
};

// The whole client road on an engine with a manual clock: the frame loop, the screens, the
// reconnect policy as the client installs it, against the realm's game server on the loopback.
class ReconnectRealm : public testing::Test {
protected:
    SeamOverride seams;
    void SetUp() override {
        journal.clear();
        host::Log::ResetForTests();
        host::Resources::ResetForTests();
        TestReset::All();
        engine = std::make_unique<host::Engine>(clock);
        const CommandManager::Registration decoders[] = {&Message::UserMessage::RegisterDecoders,
                                                         &Message::SceneMessage::RegisterDecoders,
                                                         &Message::ErrorCodeMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        CommandManager::Instance().Register(Opcode(5000), &Marker);
        MainLoop::Steps steps;
        steps.floatingTips = &PopTips::update;
        MainLoop::SetSteps(std::move(steps));
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        UIRoot::Build();

        auto server = std::make_unique<realm::GameServer>();
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        faults = std::make_unique<realm::ConnectionFaults>(std::move(server));
        // Goes through faults because the move above left server null.
        relogin.AttachTo(faults->server());

        ReconnectSeams& sources = ReconnectSeams::Instance();
        // inWorld is read at the time of the call, so a test can switch it after SetUp.
        seams.Set(sources.worldSceneLoaded, [this] { return inWorld; });
        seams.Set(sources.roleId, [] { return kRoleId; });
        seams.Set(sources.loginToken, [] { return kToken; });
        InstallClientReconnect(NetMgr::Instance());
        Advance(1.0);  // the connection watch counts from a connect time above 0
    }

    void TearDown() override {
        // The connection is aborted first, while the engine and the server are still there. The
        // server then goes with faults, before relogin, which was attached to it, is destroyed
        // with the fixture.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        engine.reset();
        faults.reset();
        TestReset::All();
        host::Log::ResetForTests();
    }

    double Now() const { return engine->Time().time; }
    // Moves the clock, runs a frame, and gives the socket thread a moment.
    void Advance(double seconds) {
        clock.Advance(seconds);
        engine->Step();
        std::this_thread::sleep_for(1ms);
    }
    // Frames with the clock still until the condition holds, bounded in real time.
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            // The frame comes before the check, so at least one runs even if the condition already
            // holds. The standing clock keeps game-time delays from elapsing during the wait.
            engine->Step();
            if (condition()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    void Connect() {
        bool reported = false;
        // The callback stores ok, so a report of failure does not end the wait below, which then
        // runs on to its 20 s limit.
        NetMgr::Instance().Connect("127.0.0.1", faults->Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; })) << "no connect report";
    }
    std::string DialogText() {
        MessageBoxView* view = MessageBox::messageBoxView();
        return view && view->txtDetailMsg ? view->txtDetailMsg->text : std::string();
    }
    void ClickDialogOk() {
        MessageBoxView* view = MessageBox::messageBoxView();
        ASSERT_NE(view, nullptr);
        host::PointerEventData event;
        PointerClickListener::Get(view->btnOk->GetGameObject()).OnPointerClick(event);
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), line));
    }
    ReconnectPolicy& Policy() { return *NetMgr::Instance().GetReconnectPolicy(); }

    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;
    TestFacade facade;
    std::unique_ptr<realm::ConnectionFaults> faults;
    realm::ReloginCheck relogin{kRoleId, kToken};
    bool inWorld = false;
};

TEST_F(ReconnectRealm, OutsideTheWorldAFailedConnectLeadsBackToLoginAboutTwoSecondsLater) {
    faults->Refuse();
    bool reported = false;
    const double attempt = Now();
    // This callback ignores its argument, so a report of either outcome sets the flag.
    NetMgr::Instance().Connect("127.0.0.1", faults->Port(), [&reported](bool) { reported = true; });
    double shown = -1;
    // Forty frames of 0.1 s bound the wait at 4 s of game time. The -1 means no dialog yet; Now is
    // above 0 from SetUp on.
    for (int frame = 0; frame < 40 && shown < 0; ++frame) {
        Advance(0.1);
        if (MessageBox::messageBoxView()) shown = Now();
    }
    ASSERT_GT(shown, 0) << "no dialog";
    // The dialog is looked for once per frame, so the upper bound leaves room for two frames of
    // 0.1 s, and a little more, after the 2 s.
    EXPECT_GT(shown - attempt, 2.0);
    EXPECT_LT(shown - attempt, 2.25);
    EXPECT_FALSE(reported) << "a failed connect reports nothing";
    EXPECT_EQ(DialogText(), "您的网络断开连接，点击确定回到登录界面！");
    MessageBoxView* view = MessageBox::messageBoxView();
    EXPECT_EQ(view->GetGameObject().Parent()->Name(), "Loading");
    EXPECT_FALSE(view->btnClose->GetGameObject().ActiveSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"CLEAR_ALL_TASKS", "DISCONNECT"}));
    EXPECT_EQ(GameApp::PING, 9999);

    // The next check, a second later, does it again.
    for (int frame = 0; frame < 10; ++frame) Advance(0.1);
    EXPECT_EQ(Count("CLEAR_ALL_TASKS"), 2);
    EXPECT_EQ(Count("DISCONNECT"), 2);
    ClickDialogOk();
    EXPECT_EQ(journal.back(), "MAIN_SCENE_BACK_TO_LOGIN");
}

TEST_F(ReconnectRealm, InTheWorldFiveSpacedAttemptsThenTheRetryDialogThenTheReLogin) {
    inWorld = true;
    Connect();
    faults->Refuse();
    // The loss is waited for with the clock still, so no game time has passed when the attempts
    // begin to be measured.
    ASSERT_TRUE(FramesUntil([] { return !NetMgr::Instance().IsConnected(); }));

    std::vector<double> attempts;
    for (int frame = 0; frame < 400 && DialogText().empty(); ++frame) {
        // An attempt is recognised by the count changing across one frame, so its time is known to
        // within that 0.25 s frame.
        const int before = Policy().reconnectCount;
        Advance(0.25);
        if (Policy().reconnectCount != before) {
            attempts.push_back(Now());
            ASSERT_TRUE(ActivityIndicator::IsShown());
            // The attempt was added just before, so the size is its number: 1 for the first.
            EXPECT_EQ(ActivityIndicator::activityIndicatorView()->txtInfo->text,
                      "网络正在重连 重连次数：" + std::to_string(attempts.size()));
        }
    }
    ASSERT_EQ(attempts.size(), 5u);
    for (std::size_t i = 1; i < attempts.size(); ++i) EXPECT_GT(attempts[i] - attempts[i - 1], 4.0) << i;
    EXPECT_EQ(DialogText(), "您的网络断开连接，点击确定重新连接！");
    EXPECT_FALSE(ActivityIndicator::IsShown());
    EXPECT_EQ(GameApp::PING, 9999);
    EXPECT_EQ(Count("CLEAR_ALL_TASKS"), Count("DISCONNECT"));
    EXPECT_TRUE(relogin.Requests().empty());

    // The server is back; OK starts a new series, whose first attempt gets through.
    std::string error;
    ASSERT_TRUE(faults->Accept(error)) << error;
    relogin.AttachTo(faults->server());
    // Emptied so that front() below is the first entry of the new series.
    journal.clear();
    ClickDialogOk();
    // No frame has run since the click, so the click itself starts the first attempt.
    EXPECT_EQ(Policy().reconnectCount, 1);
    ASSERT_TRUE(faults->server().WaitForConnections(1, kPatience));
    // The new connection's first message is already on its way when the client's frame runs.
    ASSERT_TRUE(faults->server().Send(realm::Payload(5000, realm::Int32LE(7))));
    ASSERT_TRUE(FramesUntil([this] { return Count("dispatched 7") == 1; }));
    ASSERT_GE(journal.size(), 2u);
    // The reset has to come before "dispatched 7", although the message may already be waiting
    // when the client learns of its connection; a reset after it could drop data just received.
    EXPECT_EQ(journal.front(), "RESET_PROXYDATA_BY_RECONNECT");

    // Recorded by the server once it has read the request.
    ASSERT_TRUE(FramesUntil([this] { return !relogin.Requests().empty(); }));
    const auto requests = relogin.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].roleId, kRoleId);
    EXPECT_EQ(requests[0].token, kToken);
    EXPECT_TRUE(requests[0].accepted);
    // The accepted re-login is answered; its reply ends the re-login.
    ASSERT_TRUE(FramesUntil([this] { return !Policy().isReLogin; }));
    EXPECT_EQ(Policy().reconnectCount, 0);
    EXPECT_TRUE(NetMgr::Instance().isHeartBeatRoleLogin);
}

TEST_F(ReconnectRealm, AStalledServerIsLeftAfterFiveHeartbeatsAndReconnectedInTheWorld) {
    inWorld = true;
    Connect();
    // Unlike a refusal, a stall does not end the connection, so the client has to find out from
    // its own heartbeats. The fifth falls due at about 25 s, within the 26 frames of one second
    // below.
    faults->Stall();
    // Heartbeats every 5 s; the fifth unanswered one closes the connection.
    for (int i = 0; i < 26 && NetMgr::Instance().IsConnected(); ++i) Advance(1.0);
    EXPECT_FALSE(NetMgr::Instance().IsConnected());
    faults->Resume();
    // Read before a further frame runs, so the reconnect shows as connections + 1. The loop gives
    // it up to 6 s of game time; the wait after it is in real time, for the server's side.
    const int connections = faults->server().Connections();
    for (int i = 0; i < 12 && faults->server().Connections() == connections; ++i) Advance(0.5);
    ASSERT_TRUE(faults->server().WaitForConnections(connections + 1, kPatience));
    ASSERT_TRUE(FramesUntil([this] { return !relogin.Requests().empty() && !Policy().isReLogin; }));
    EXPECT_TRUE(relogin.Requests().front().accepted);
}

TEST(ReloginCheckTest, ReadsTheRequestByteForByte) {
    // The command id 0x03EA, the role id lowest byte first, then the length 2 and the two bytes of
    // the token.
    const realm::Bytes payload = {0xEA, 0x03, 0x08, 0x07, 0x06, 0x05, 0x04,
                                  0x03, 0x02, 0x01, 0x02, 0x00, 0x74, 0x6B};
    const auto request = realm::ReloginCheck::Parse(payload);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->roleId, kRoleId);
    EXPECT_EQ(request->token, "tk");
    // Ends inside the role id.
    EXPECT_FALSE(realm::ReloginCheck::Parse({0xEA, 0x03, 0x08}));
    EXPECT_FALSE(
        realm::ReloginCheck::Parse({0xEA, 0x03, 1, 0, 0, 0, 0, 0, 0, 0, 0x05, 0x00, 0x74}));  // cut short
    // The body is complete, with an empty token; the command id 0x03EE alone makes it fail.
    EXPECT_FALSE(realm::ReloginCheck::Parse({0xEE, 0x03, 1, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00}));
}

}  // namespace
