// A lost connection through the client as the executable builds it, with its reconnect as both of
// its roads install it: the realm's game server goes away (every connection closed, connects
// refused) and comes back on the same port. In the world the client reconnects on its own, logs
// the role in again with the login token and goes on in the world; after five failed attempts it
// asks, and OK starts a new series; outside the world the dialog leads back to login. The manual
// clock drives the checks and the spacing of the attempts; each attempt's connect is waited for in
// real time before the clock moves on.

#include "ClientWorldRoad.h"

#include <algorithm>
#include <thread>

#include "core/reconnect/ReconnectPolicy.h"
#include "session/reconnect/ClientReconnect.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/ActivityIndicator.h"

namespace world_road {
namespace {

constexpr std::int64_t kSlotOneRole = 2000001;
const std::string kRetryDialog = "message box: 提示: 您的网络断开连接，点击确定重新连接！";
const std::string kLoginDialog = "message box: 提示: 您的网络断开连接，点击确定回到登录界面！";

// Notes the facade notifications of a lost and regained connection.
class ReconnectEar : public host::Mediator {
public:
    explicit ReconnectEar(std::vector<std::string>& heard) : host::Mediator("ReconnectEar"), heard_(heard) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {NotificationConstant::RESET_PROXYDATA_BY_RECONNECT,
                NotificationConstant::MAIN_SCENE_BACK_TO_LOGIN};
    }
    void HandleNotification(const host::Notification& n) override { heard_.push_back(n.Name()); }

private:
    std::vector<std::string>& heard_;
};

class ReconnectRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        InstallClientReconnect(NetMgr::Instance());
        GameFacade::Instance().RegisterMediator(std::make_unique<ReconnectEar>(notified));
    }

    void EnterTheWorldAndWaitForTheHud() {
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    }
    static ReconnectPolicy& Policy() { return *NetMgr::Instance().GetReconnectPolicy(); }
    double Now() const { return engine->Time().time; }
    // Waits in real time, without a frame, for what the socket threads do.
    static bool WaitFor(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // One frame with the clock moved on, then the end of any attempt it started, so that the next
    // check sees what came of it.
    void Tick(double seconds) {
        clock.Advance(seconds);
        engine->Step();
        ASSERT_TRUE(WaitFor([] { return !NetMgr::Instance().IsConnecting(); }))
            << "a connect that never ends";
    }
    // The clock of each attempt the policy counts, ticking a quarter second at a time until the
    // condition holds; each new attempt is handed to `attempted` with its number.
    std::vector<double> TickUntil(const std::function<bool()>& condition,
                                  const std::function<void(int)>& attempted = {}) {
        std::vector<double> attempts;
        for (int tick = 0; tick < 400 && !condition(); ++tick) {
            const std::int32_t before = Policy().reconnectCount;
            Tick(0.25);
            if (Policy().reconnectCount > before) {
                attempts.push_back(Now());
                if (attempted) attempted(Policy().reconnectCount);
            }
        }
        return attempts;
    }
    void DropTheGameServer() {
        server.StopAccepting();
        ASSERT_TRUE(WaitFor([] { return !NetMgr::Instance().IsConnected(); })) << "the drop went unnoticed";
    }
    void BringTheGameServerBack() {
        std::string error;
        ASSERT_TRUE(server.AcceptAgain(error)) << error;
    }
    static std::string DialogText() {
        MessageBoxView* view = MessageBox::messageBoxView();
        return view && view->txtDetailMsg && view->GetGameObject().ActiveInHierarchy()
                   ? view->txtDetailMsg->text
                   : std::string();
    }
    static void ClickDialogOk() {
        MessageBoxView* view = MessageBox::messageBoxView();
        ASSERT_NE(view, nullptr);
        host::PointerEventData event;
        PointerClickListener::Get(view->btnOk->GetGameObject()).OnPointerClick(event);
    }
    std::size_t SaidCount(const std::string& part) {
        std::lock_guard lock(linesMutex);
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
    // The world again after the re-login: its answer taken, the scene loaded anew with the hero
    // and the others, the HUD still up.
    void ExpectTheWorldGoesOn() {
        ASSERT_TRUE(FramesUntil([&] {
            SceneController* controller = SceneController::instance();
            return !Policy().isReLogin && SaidCount("world: the hero DemoHero enters scene 1001") == 2 &&
                   controller && controller->hero() && controller->characterCount() >= 11;
        })) << AllSaid();
        EXPECT_EQ(Policy().reconnectCount, 0);
        EXPECT_TRUE(NetMgr::Instance().isHeartBeatRoleLogin);
        EXPECT_FALSE(ActivityIndicator::IsShown());
        ASSERT_TRUE(SceneController::curScenePo);
        EXPECT_EQ(SceneController::curScenePo->id, 1001);
        EXPECT_TRUE(Live(std::string(kGame) + "MainUIPrefab/JoyStick"));
        EXPECT_EQ(
            std::count(notified.begin(), notified.end(), NotificationConstant::RESET_PROXYDATA_BY_RECONNECT),
            1);
    }
    // The role logins the realm recorded: the first of the login road, the last of the reconnect,
    // with the same role and token; the reconnect's bytes as they came.
    void ExpectTheReLoginCarriedTheToken() {
        const std::vector<realm::LoginDesk::RoleLoginRequest> logins = desk.RoleLogins();
        ASSERT_EQ(logins.size(), 2u);
        const std::string token = logins.front().token;
        ASSERT_EQ(token.size(), 32u);
        EXPECT_EQ(logins.back().roleId, kSlotOneRole);
        EXPECT_EQ(logins.back().token, token);
        EXPECT_EQ(logins.back().result, realm::LoginDesk::kAccepted);
        realm::Bytes expected = {0xEA, 0x03, 0x81, 0x84, 0x1E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00};
        expected.insert(expected.end(), token.begin(), token.end());
        const std::vector<realm::Bytes> sent = server.ReceivedWithId(ProtocolIn::CMD_LOGIN);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent.back(), expected);
    }

    std::vector<std::string> notified;
};

TEST_F(ReconnectRoad, ADropInTheWorldIsRegainedByTheThirdAttemptAndTheRoleLogsInAgain) {
    EnterTheWorldAndWaitForTheHud();
    const int connections = server.Connections();
    DropTheGameServer();
    // Away for two attempts, back for the third.
    const std::vector<double> attempts =
        TickUntil([&] { return Policy().reconnectCount == 3; },
                  [&](int count) {
                      EXPECT_EQ(ActivityIndicator::activityIndicatorView()->txtInfo->text,
                                "网络正在重连 重连次数：" + std::to_string(count));
                      if (count == 2) BringTheGameServerBack();
                  });
    ASSERT_EQ(attempts.size(), 3u) << AllSaid();
    for (std::size_t i = 1; i < attempts.size(); ++i) EXPECT_GT(attempts[i] - attempts[i - 1], 4.0) << i;
    ASSERT_TRUE(server.WaitForConnections(connections + 1, kPatience));
    ExpectTheWorldGoesOn();
    ExpectTheReLoginCarriedTheToken();
    // Every counted attempt was a connect of its own: two refused, the third taken. The refusal is
    // the same news each time, so the user is told it once.
    EXPECT_EQ(SaidCount("cannot connect to 127.0.0.1:" + std::to_string(server.Port()) + ": "), 1u)
        << AllSaid();
    EXPECT_EQ(server.Connections(), connections + 1);
    for (int count = 1; count <= 3; ++count)
        EXPECT_EQ(SaidCount("reconnect: 网络正在重连 重连次数：" + std::to_string(count)), 1u) << count;
    EXPECT_EQ(SaidCount("message box: "), 0u) << "no dialog in the world before the fifth attempt";
}

TEST_F(ReconnectRoad, AfterFiveFailedAttemptsTheDialogAsksAndItsOkStartsASeriesThatGetsThrough) {
    EnterTheWorldAndWaitForTheHud();
    DropTheGameServer();
    const std::vector<double> attempts = TickUntil([] { return !DialogText().empty(); });
    ASSERT_EQ(attempts.size(), 5u) << AllSaid();
    EXPECT_EQ(DialogText(), "您的网络断开连接，点击确定重新连接！");
    EXPECT_FALSE(ActivityIndicator::IsShown());
    // The checks go on once a second and show the dialog again; it is told once, and no sixth
    // attempt starts on its own.
    for (int i = 0; i < 12; ++i) Tick(0.25);
    EXPECT_EQ(Policy().reconnectCount, 5);
    EXPECT_EQ(SaidCount(kRetryDialog), 1u) << AllSaid();
    EXPECT_TRUE(desk.RoleLogins().size() == 1u);

    BringTheGameServerBack();
    const int connections = server.Connections();
    ClickDialogOk();
    EXPECT_EQ(Policy().reconnectCount, 1) << "a new series";
    ASSERT_TRUE(server.WaitForConnections(connections + 1, kPatience));
    ExpectTheWorldGoesOn();
    ExpectTheReLoginCarriedTheToken();
    EXPECT_TRUE(DialogText().empty());
}

TEST_F(ReconnectRoad, ADropOutsideTheWorldLeadsBackToLogin) {
    StartRoad();
    ASSERT_TRUE(FramesUntil([&] { return Live(std::string(kGame) + "EnterGameView/BtnEnterGame"); }));
    ASSERT_TRUE(Click(std::string(kGame) + "EnterGameView/BtnEnterGame"));
    ASSERT_TRUE(FramesUntil([&] { return Live(std::string(kGame) + "SelectRoleView/Button_Enter"); }))
        << AllSaid();
    ASSERT_EQ(SceneController::instance(), nullptr);
    const int connections = server.Connections();
    DropTheGameServer();
    const std::vector<double> attempts = TickUntil([] { return !DialogText().empty(); });
    EXPECT_TRUE(attempts.empty());
    EXPECT_EQ(DialogText(), "您的网络断开连接，点击确定回到登录界面！");
    // The realm is back, but outside the world nothing reconnects; the dialog is told once.
    BringTheGameServerBack();
    for (int i = 0; i < 12; ++i) Tick(0.25);
    EXPECT_EQ(Policy().reconnectCount, 0);
    EXPECT_EQ(server.Connections(), connections);
    EXPECT_EQ(SaidCount(kLoginDialog), 1u) << AllSaid();

    ClickDialogOk();
    EXPECT_EQ(std::count(notified.begin(), notified.end(), NotificationConstant::MAIN_SCENE_BACK_TO_LOGIN),
              1);
    ASSERT_TRUE(FramesUntil([&] { return Live(std::string(kGame) + "EnterGameView/BtnEnterGame"); }))
        << AllSaid();
    EXPECT_FALSE(NetMgr::Instance().HasConnection()) << "the logout closed the connection";
    EXPECT_FALSE(Live(std::string(kGame) + "SelectRoleView/Button_Enter"));
}

}  // namespace
}  // namespace world_road
