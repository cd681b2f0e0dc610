/*
 * Walks the login as a player would, by pressing on-screen buttons and letting frames run, and
 * checks the screens as well as what the services received. The fixtures differ in how the account
 * is proved: by the installed sign-in, by a test channel, or by a channel adapter fed from a
 * scripted Android bridge. Without a channel the desk receives command 1006. With one, the proof
 * first goes to the auth service, and the token it returns reaches the desk in command 1040. The
 * failure tests check that a login stopped on the way sends nothing further.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "LoginRoadFixture.h"
#include "account/UserPersistentData.h"
#include "host/android/AndroidBridge.h"
#include "login/channels/QuarnelSDK.h"
#include "login/channels/QuarnelSDKCallbackHandler.h"
#include "login/channels/SDKInterface.h"
#include "login/flow/LoginQueueMediator.h"
#include "login/flow/RootLoginMediator.h"
#include "login/flow/UserLoginMediator.h"
#include "login/roles/EnterGameMediator.h"
#include "login/servers/HttpRequestServerListProxy.h"
#include "login/servers/ServerListMediator.h"
#include "realm/login/BridgeScript.h"
#include "ui/screen/ScreenDump.h"

namespace {

using namespace login_test;
using realm::ListService;

// A channel that holds a login and proves it with a fixed token.
class TestChannel : public SDKInterface {
public:
    // The login counts as held from the start, so pressing enter goes straight to the auth service
    // until SetHeld(false) is called.
    explicit TestChannel(std::string token) : token_(std::move(token)) { _isSDKLoginSuccess = true; }
    std::string getAuthChannel() override { return "qov_test"; }
    // The token is put into the JSON without escaping, so it must not contain quotes or
    // backslashes. "chan-proof-77" gives {"token":"chan-proof-77"}, the text expected in the
    // posted form.
    host::Secret getAuthInfo() override { return host::Secret(R"({"token":")" + token_ + R"("})"); }
    std::string deviceInfo() override { return "dev"; }
    std::string channelId() override { return "77"; }
    int channleKey() override { return 3; }
    // Counts the request and leaves the held flag alone, so a test can see the ask without a login
    // following it.
    void getHost() override { ++hostAsks; }
    void logout() override { ++logouts; }
    void SetHeld(bool held) { _isSDKLoginSuccess = held; }
    int hostAsks = 0;
    int logouts = 0;

private:
    std::string token_;
};

class NoChannelRoad : public LoginRoad {
protected:
    // MwsdkGameHandler::Sdk stays empty in this fixture, which is what sends the login through the
    // installed sign-in.
    void SetUp() override {
        LoginRoad::SetUp();
        BuildClient(
            {NotificationConstant::SHOW_LOADING_GAME_DATA, NotificationConstant::CLOSE_LOADING_SCENE_VIEW,
             NotificationConstant::USER_CHANGE_SERVER, NotificationConstant::GameNotice_OPEN,
             NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI, NotificationConstant::REQUEST_SERVERLIST});
    }
    // Looks at the button and not the screen's root, because the button is what the tests press
    // next.
    bool EnterGameUp() { return Live(std::string(kGame) + "EnterGameView/BtnEnterGame"); }
};

TEST_F(NoChannelRoad, FromTheListThroughTheSignInToTheRoleList) {
    StartRoad();
    ASSERT_TRUE(FramesUntil([&] { return EnterGameUp(); }));
    EXPECT_TRUE(Live(std::string(kGame) + "RootLoginView"));
    EXPECT_EQ(GameFacade::Instance().RetrieveMediator(EnterGameMediator::NAME) != nullptr, true);
    auto* enter =
        dynamic_cast<EnterGameMediator*>(GameFacade::Instance().RetrieveMediator(EnterGameMediator::NAME));
    ASSERT_TRUE(enter->serverinfoVo);
    // SetUp gives its entry no name, so this one comes from the list service itself.
    EXPECT_EQ(enter->serverinfoVo->strServerName, "逍遥谷");
    EXPECT_EQ(enter->View()->txtServerName->text, "逍遥谷");
    // Of the three state marks just one may be active at a time, hence the two negative checks.
    EXPECT_TRUE(enter->View()->serverStateNormal->GetGameObject().ActiveSelf());
    EXPECT_FALSE(enter->View()->serverStateMaintain->GetGameObject().ActiveSelf());
    EXPECT_FALSE(enter->View()->serverStateBusy->GetGameObject().ActiveSelf());
    // The root raised the automatic notice request and the loading screen's close 1.5 s later.
    const auto names = HeardNames();
    EXPECT_NE(std::find(names.begin(), names.end(), NotificationConstant::GameNotice_OPEN), names.end());
    Frame(1.6);
    // HeardNames returns a copy, so it has to be taken again after the 1.6 s step that passes the
    // delay.
    const auto later = HeardNames();
    EXPECT_NE(std::find(later.begin(), later.end(), NotificationConstant::CLOSE_LOADING_SCENE_VIEW),
              later.end());

    ASSERT_TRUE(Click(std::string(kGame) + "EnterGameView/BtnEnterGame"));
    ASSERT_TRUE(FramesUntil([&] { return User()->userPo() != nullptr; }));
    // The extra frames give a wrongly repeated login request time to arrive; the count of one
    // below would then fail.
    Frames(5);
    const auto requests = desk.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The command number tells the two kinds of login apart: 1006 here, 1040 in the channel tests.
    EXPECT_EQ(requests[0].commandId, 1006);
    EXPECT_EQ(requests[0].iuid, "demo");
    // The result is optional, so a request the desk has not yet answered fails this check as well.
    EXPECT_EQ(requests[0].result, std::optional<std::uint8_t>(1)) << "the sign-in credential is the token";
    ASSERT_EQ(User()->userPo()->listRoleBriefVo.size(), 2u);
    EXPECT_EQ(User()->userPo()->listRoleBriefVo[0].roleName(), "逍遥子");
    // The login screens are gone and the loading screen was told the game is loading.
    EXPECT_FALSE(Live(std::string(kGame) + "RootLoginView"));
    EXPECT_FALSE(Live(std::string(kGame) + "EnterGameView"));
    EXPECT_FALSE(Live(std::string(kGame) + "UserLoginView"));
    // Bodies have different types. The pointer form of any_cast gives null for those that are not
    // strings, where the other form would throw.
    bool loading = false;
    for (const auto& [name, body] : heard)
        if (const auto* text = std::any_cast<std::string>(&body)) loading |= *text == "游戏载入中...|100";
    EXPECT_TRUE(loading);
    const auto listed = list.Requests();
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed[0].path, "/CommonServerQOV/serverList");
    // The query is compared as raw text, doubled && included.
    EXPECT_EQ(listed[0].query, "clientChannel=qov&&clientVersion=1.0.6");
}

// Both kinds of failure run on one fixture, so the second pass starts with the requests of the
// first already on record.
TEST_F(NoChannelRoad, AFailingOrSilentPrimaryIsTriedAtTheFallbackPort) {
    for (bool stall : {false, true}) {
        SCOPED_TRACE(stall ? "silent" : "failing");
        // Marks where this pass begins in the growing record, so that earlier requests are not
        // counted again.
        const std::size_t before = list.Requests().size();
        ListService::Script script;
        if (stall)
            script.stall = true;
        else
            script.failTimes = 1;
        list.SetScript(ListService::Side::Primary, ListService::Page::List, script);
        // The notice page is fetched beside the list, and its request may come between the
        // list's two, so only the list's requests are counted.
        const auto listRequests = [&] {
            auto all = list.Requests();
            decltype(all) lists;
            for (std::size_t i = before; i < all.size(); ++i)
                if (all[i].path == "/CommonServerQOV/serverList") lists.push_back(all[i]);
            return lists;
        };
        StartRoad();
        // A silent primary fails by the request's time-out on the game clock.
        ASSERT_TRUE(FramesUntil([&] {
            // The clock moves one second per poll only while the primary's request is the single
            // one. Once the fallback has been asked it stops, so that the second request is not
            // pushed towards a time-out of its own.
            if (stall && listRequests().size() == 1) clock.Advance(1);
            // The count is tested beside the screen because an enter button alone does not prove
            // that the fallback was asked in this pass.
            return listRequests().size() >= 2 && EnterGameUp();
        }));
        const auto requests = listRequests();
        EXPECT_EQ(requests[0].side, ListService::Side::Primary);
        EXPECT_EQ(requests[1].side, ListService::Side::Fallback);
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_EQ(requests[i].query, "clientChannel=qov&&clientVersion=1.0.6");
        // A default script puts the primary back to normal answers before the next pass sets its
        // own.
        list.SetScript(ListService::Side::Primary, ListService::Page::List, {});
    }
}

TEST_F(NoChannelRoad, TheQueueTextShowsOnThePanelOfItsOwn) {
    // One queue step with 3 players ahead holds the login back until StepQueue is called, so the
    // panel can be read without racing the role list.
    desk.SetQueue({3});
    StartRoad();
    ASSERT_TRUE(FramesUntil([&] { return EnterGameUp(); }));
    ASSERT_TRUE(Click(std::string(kGame) + "EnterGameView/BtnEnterGame"));
    auto* queue =
        dynamic_cast<LoginQueueMediator*>(GameFacade::Instance().RetrieveMediator(LoginQueueMediator::NAME));
    // Waits for the text as well as the view, since the panel may exist before it has been filled.
    ASSERT_TRUE(
        FramesUntil([&] { return queue->View() != nullptr && !queue->View()->numText->text.empty(); }));
    EXPECT_EQ(queue->View()->numText->text, "前面有 3 玩家在等待登录，请稍候！");
    desk.StepQueue();
    ASSERT_TRUE(FramesUntil([&] { return User()->userPo() != nullptr; }));
    Frames(3);
    EXPECT_EQ(queue->View(), nullptr) << "listed roles close the panel";
}

TEST_F(NoChannelRoad, ALogoutShowsItsTextAndAsksForTheListAgain) {
    StartRoad();
    ASSERT_TRUE(FramesUntil([&] { return EnterGameUp(); }));
    ASSERT_TRUE(Click(std::string(kGame) + "EnterGameView/BtnEnterGame"));
    ASSERT_TRUE(FramesUntil([&] { return User()->userPo() != nullptr; }));
    const std::size_t listRequests = list.Requests().size();
    // The first walk already raised a list request and loading texts. Clearing the record makes
    // the checks below see only what the logout caused.
    heard.clear();
    Send(NotificationConstant::MAIN_SCENE_BACK_TO_LOGIN);
    // The record also holds requests for other pages, so a higher count alone does not prove a new
    // list request; the notification name is checked below for that.
    ASSERT_TRUE(FramesUntil([&] { return list.Requests().size() > listRequests; }));
    bool shown = false;
    for (const auto& [name, body] : heard)
        if (const auto* text = std::any_cast<std::string>(&body)) shown |= *text == "退出登录|100";
    EXPECT_TRUE(shown);
    const auto names = HeardNames();
    EXPECT_NE(std::find(names.begin(), names.end(), NotificationConstant::REQUEST_SERVERLIST), names.end());
}

TEST_F(NoChannelRoad, WithoutNetworkTheEnterButtonOnlyExplains) {
    StartRoad();
    ASSERT_TRUE(FramesUntil([&] { return EnterGameUp(); }));
    // Replaced only once the enter screen is up, so the list is still fetched normally and just
    // the button press finds no network.
    EnterGameMediator::networkReachable = [] { return false; };
    ASSERT_TRUE(Click(std::string(kGame) + "EnterGameView/BtnEnterGame"));
    Frames(5);
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    EXPECT_EQ(MessageBox::messageBoxView()->txtTitle->text, "提示");
    EXPECT_EQ(MessageBox::messageBoxView()->txtDetailMsg->text, "当前网络不可用，请检查您的网络！");
    // Nothing reached the desk and the screen stays, so the player can press again.
    EXPECT_TRUE(desk.Requests().empty());
    EXPECT_TRUE(Live(std::string(kGame) + "EnterGameView"));
}

class ChannelRoad : public LoginRoad {
protected:
    void SetUp() override {
        LoginRoad::SetUp();
        auto channel = std::make_unique<TestChannel>("chan-proof-77");
        // Sdk owns the channel. This plain pointer is for the tests and is valid until TearDown
        // resets Sdk.
        channel_ = channel.get();
        MwsdkGameHandler::Sdk = std::move(channel);
        // The pair must match what TestChannel returns as its channel name and token; the account
        // it stands for is "demo".
        auth.AcceptChannelLogin("qov_test", "chan-proof-77", "demo");
        BuildClient({NotificationConstant::SHOW_ENTER_GAME_UI});
        // With a channel the road starts at the list request once the channel has logged in.
        Send(NotificationConstant::REQUEST_SERVERLIST);
        ASSERT_TRUE(FramesUntil([&] { return Live(std::string(kGame) + "EnterGameView/BtnEnterGame"); }));
    }
    bool Enter() { return Click(std::string(kGame) + "EnterGameView/BtnEnterGame"); }
    // Answers of the auth service the client has taken up: the funnel's event 12 comes first in
    // their handling. The busy indicator says nothing here, since the notice answer hides it too.
    std::size_t AuthAnswersHandled() const {
        const std::vector<std::string> events = FunnelEvents();
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), "12"));
    }
    TestChannel* channel_ = nullptr;
};

TEST_F(ChannelRoad, TheProofGoesToTheAuthServiceAndItsTokenLogsTheAccountIn) {
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(FramesUntil([&] { return User()->userPo() != nullptr; }));
    const auto posts = auth.Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].path, realm::AuthService::kAuthPath);
    // The form is compared as a whole map, so an extra field would fail as much as a missing one.
    EXPECT_EQ(posts[0].form, (std::map<std::string, std::string>{{"channel", "qov_test"},
                                                                 {"info", R"({"token":"chan-proof-77"})"}}));
    const auto requests = desk.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].commandId, 1040);
    EXPECT_EQ(requests[0].iuid, "demo");
    EXPECT_EQ(requests[0].deviceId, "dev");
    EXPECT_EQ(requests[0].channelId, "77");
    EXPECT_EQ(requests[0].channleKey, 3);
    EXPECT_EQ(requests[0].result, std::optional<std::uint8_t>(1));
    // The token kept by the channel must be the very one that was sent to the desk.
    EXPECT_EQ(channel_->getExt(), requests[0].token) << "the adapter keeps the auth token";
    const auto events = FunnelEvents();
    // Other event ids are left out and repeats are kept, so the five must appear once each and in
    // this order. A second "12" would make the lists differ.
    const std::vector<std::string> funnel{"10", "11", "12", "13", "14"};
    std::vector<std::string> seen;
    for (const std::string& id : events)
        if (std::find(funnel.begin(), funnel.end(), id) != funnel.end()) seen.push_back(id);
    EXPECT_EQ(seen, funnel);
    // The proof never reached the log.
    for (const std::string& line : log) EXPECT_EQ(line.find("chan-proof-77"), std::string::npos) << line;
}

// Only reason "1" logs the channel out. An unlisted reason such as "9" shows nothing, and a reason
// given as the number 2 is treated like the text "2".
TEST_F(ChannelRoad, EachRefusalReasonHasItsDialog) {
    struct Case {
        std::string answer;
        std::string text;  // empty: no dialog
        int logouts;
    };
    const Case cases[] = {
        {R"({"success":"false","reason":"1"})", "验证失败,请重新登录", 1},
        {R"({"success":"false","reason":"2"})", "被封号", 0},
        {R"({"success":"false","reason":"3"})", "渠道channel错误", 0},
        {R"({"success":"false","reason":"9"})", "", 0},
        {R"({"success":"false","reason":2})", "被封号", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Removes any box left by the previous case, so that the check for no dialog is about this
        // answer.
        MessageBox::Hide();
        channel_->logouts = 0;
        auth.ScriptAuthAnswers({c.answer});
        const std::size_t handled = AuthAnswersHandled();
        ASSERT_TRUE(Enter());
        // Waits for the answer to be handled and not for a dialog, because one of the cases has
        // none. The count was taken before the press and only grows during a test.
        ASSERT_TRUE(FramesUntil([&] { return AuthAnswersHandled() > handled; }));
        Frames(5);
        if (c.text.empty()) {
            EXPECT_EQ(MessageBox::messageBoxView(), nullptr);
        } else {
            ASSERT_NE(MessageBox::messageBoxView(), nullptr);
            EXPECT_EQ(MessageBox::messageBoxView()->txtTitle->text, "认证服务器登录错误！");
            EXPECT_EQ(MessageBox::messageBoxView()->txtDetailMsg->text, c.text);
            // OK is pressed before the logouts are counted, so the count covers both the answer
            // itself and its confirmation.
            ASSERT_TRUE(Click(MessageBox::messageBoxView()->btnOk->GetGameObject().Path()));
            Frames(2);
        }
        EXPECT_EQ(channel_->logouts, c.logouts);
        // A refused account must never get as far as the game server's login.
        EXPECT_TRUE(desk.Requests().empty());
    }
}

// The answers are, in turn, an array instead of an object, text that is not JSON, a missing uid, a
// uid that is a number, and a missing token. The last three claim success, so the claim alone must
// not be enough to connect.
TEST_F(ChannelRoad, AMalformedAnswerConnectsNothing) {
    for (const char* answer :
         {"[1,2]", "not json", R"({"success":"true","token":"t"})",
          R"({"success":"true","uid":5,"token":"t"})", R"({"success":"true","uid":"demo"})"}) {
        SCOPED_TRACE(answer);
        auth.ScriptAuthAnswers({answer});
        const std::size_t handled = AuthAnswersHandled();
        ASSERT_TRUE(Enter());
        ASSERT_TRUE(FramesUntil([&] { return AuthAnswersHandled() > handled; }));
        Frames(5);
        // A malformed answer ends quietly, unlike a refusal with a known reason.
        EXPECT_EQ(MessageBox::messageBoxView(), nullptr);
        // Existing() does not create a manager, so having none at all passes just as well as
        // having one without a connection.
        EXPECT_FALSE(NetMgr::Existing() && NetMgr::Existing()->HasConnection());
    }
    EXPECT_TRUE(desk.Requests().empty());
}

TEST_F(ChannelRoad, WithoutAHeldLoginTheChannelIsAskedToLogInAgain) {
    // Changed after SetUp has brought up the enter screen, so only the press that follows finds no
    // held login.
    channel_->SetHeld(false);
    ASSERT_TRUE(Enter());
    // There is no event to wait for when nothing should be posted, so a few frames are run to let
    // a wrong request show itself.
    Frames(5);
    EXPECT_EQ(channel_->hostAsks, 1);
    EXPECT_TRUE(auth.Posts().empty());
}

TEST_F(ChannelRoad, AnAuthAddressThatIsNotHttpsCountsAsMissingUnlessAllowed) {
    realm::ListService::Server entry;
    entry.serverPort = server.Port();
    entry.authAddServerIp = "http://127.0.0.1:9/ServerAuth/verify";
    // Replaces the HTTPS entry from SetUp; the client sees the change only after asking for the
    // list again.
    list.SetServers({entry});
    Send(NotificationConstant::REQUEST_SERVERLIST);
    auto* servers = GameFacade::Instance().RetrieveProxy<HttpRequestServerListProxy>();
    // Server 1 is already known from SetUp with its HTTPS address, so waiting for it to exist
    // would end too early. The scheme shows that the new list has arrived; rfind from position 0
    // is a prefix test.
    ASSERT_TRUE(FramesUntil([&] {
        const ServerInfoVO* s = servers->GetServerInfoById(1);
        return s && s->authAddServerIp.rfind("http://", 0) == 0;
    }));
    Frames(3);
    // Clears earlier tips so that the comparison below sees only those of this press.
    PopTips::ResetForTests();
    ASSERT_TRUE(Enter());
    Frames(3);
    EXPECT_EQ(Tips(), std::vector<std::string>{"获取认证地址失败"});
    // The press ends here, so the indicator must not be left covering the screen.
    EXPECT_FALSE(ActivityIndicator::IsShown());
    EXPECT_TRUE(Logged("获取认证地址失败"));
    EXPECT_TRUE(EnterGameMediator::AcceptableAuthAddress("https://a/b"));
    EXPECT_FALSE(EnterGameMediator::AcceptableAuthAddress("http://a/b"));
    // The switch admits plain http and nothing else: an ftp address is still refused below.
    EnterGameMediator::allowHttpAuth = true;
    EXPECT_TRUE(EnterGameMediator::AcceptableAuthAddress("http://a/b"));
    EXPECT_FALSE(EnterGameMediator::AcceptableAuthAddress("ftp://a/b"));
    EXPECT_FALSE(EnterGameMediator::AcceptableAuthAddress(""));
}

TEST_F(ChannelRoad, TheQueueCountShowsOnTheEnterGameScreen) {
    // The queue is never stepped in this test, so the count stays on the screen while it is read.
    desk.SetQueue({3});
    ASSERT_TRUE(Enter());
    auto* enter =
        dynamic_cast<EnterGameMediator*>(GameFacade::Instance().RetrieveMediator(EnterGameMediator::NAME));
    // The view is tested before its text, as it may be null during the wait.
    ASSERT_TRUE(FramesUntil([&] { return enter->View() && !enter->View()->numText->text.empty(); }));
    EXPECT_EQ(enter->View()->numText->text, "前面有 3 玩家在等待登录，请稍候！");
    // With a channel the count appears on a panel inside the enter screen; without one it has a
    // panel of its own.
    EXPECT_TRUE(enter->View()->loginQueuePanel->GetGameObject().ActiveSelf());
    auto* queue =
        dynamic_cast<LoginQueueMediator*>(GameFacade::Instance().RetrieveMediator(LoginQueueMediator::NAME));
    EXPECT_EQ(queue->View(), nullptr) << "with a channel the queue panel stays shut";
}

}  // namespace

namespace {

TEST_F(NoChannelRoad, AFailedSignInLeavesTheAccountScreenWithOnlyTheSuperButton) {
    // The file does not exist, so the sign-in has no credential to offer.
    host::SignIn::Install(std::make_unique<host::FileSignIn>(root / "no-such-sign-in.json"));
    StartRoad();
    ASSERT_TRUE(FramesUntil([&] { return EnterGameUp(); }));
    ASSERT_TRUE(Click(std::string(kGame) + "EnterGameView/BtnEnterGame"));
    auto* account =
        dynamic_cast<UserLoginMediator*>(GameFacade::Instance().RetrieveMediator(UserLoginMediator::NAME));
    ASSERT_TRUE(FramesUntil([&] { return account->View() != nullptr; }));
    // The view can be up before the sign-in has failed. The extra frames let the failure arrive
    // and settle before the state is read.
    Frames(10);
    EXPECT_FALSE(account->isSignIn);
    EXPECT_EQ(account->accountVO.name, "");
    const std::string panel = std::string(kGame) + "UserLoginView/Panel/";
    // The whole path has to be active for Live to be true, so this also shows that the panel
    // around the button is visible.
    EXPECT_TRUE(Live(panel + "Button/BtnSuper"));
    for (const char* hidden :
         {"Button/BtnGameLogin", "Button/BtnCancle", "UserName/InputAccount", "Password/InputPassword"})
        EXPECT_FALSE(Live(panel + hidden)) << hidden;
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr);
    EXPECT_TRUE(desk.Requests().empty());
    // The next showing signs in again, here with the credential the realm wrote.
    host::SignIn::Install(std::make_unique<host::FileSignIn>(signInFile));
    // The newly installed sign-in is initialised and activated here before the notice below makes
    // the screen use it.
    host::SignIn::Init(true);
    host::SignIn::Activate();
    Send(NotificationConstant::USER_ENTER_GAME);
    ASSERT_TRUE(FramesUntil([&] { return User()->userPo() != nullptr; }));
    // This is the same mediator object that failed above, so its flag and account name must have
    // been replaced by the new sign-in.
    EXPECT_TRUE(account->isSignIn);
    EXPECT_EQ(account->accountVO.name, "demo");
}

}  // namespace

namespace {

// A "quarnel" build: the scripted Android side answers the channel login with the proof the
// realm's auth service handed out, and the enter button goes on from there.
class QuarnelChannelRoad : public LoginRoad {
protected:
    // The script is built from the running auth service, so the base set-up comes first. The name
    // "SDKCallback" goes both into the script and onto the object with the callback handler, and
    // the two must stay the same for the bridge's answers to find it.
    void SetUp() override {
        LoginRoad::SetUp();
        host::AndroidBridge::ResetForTests();
        script = realm::BridgeScript::Quarnel(auth);
        std::string error;
        ASSERT_TRUE(host::AndroidBridge::LoadScript(script.Text("SDKCallback"), &error)) << error;
        auto adapter = std::make_unique<QuarnelSDK>();
        adapter->setChannel("quarnel");
        // The adapter passes into Sdk on the next line; this pointer stays usable until TearDown.
        sdk = adapter.get();
        MwsdkGameHandler::Sdk = std::move(adapter);
        host::GameObject& callbacks = host::GameObject::Create("SDKCallback");
        callbacks.AddComponent<QuarnelSDKCallbackHandler>();
        BuildClient({NotificationConstant::SHOW_ENTER_GAME_UI});
        Send(NotificationConstant::REQUEST_SERVERLIST);
        ASSERT_TRUE(FramesUntil([&] { return Live(std::string(kGame) + "EnterGameView/BtnEnterGame"); }));
    }
    // The client is taken down first, so nothing of it is still using the bridge when that is
    // reset.
    void TearDown() override {
        LoginRoad::TearDown();
        host::AndroidBridge::ResetForTests();
    }
    realm::BridgeScript script;
    QuarnelSDK* sdk = nullptr;
};

TEST_F(QuarnelChannelRoad, TheBridgesLoginAuthenticatesAndLogsTheChannelAccountIn) {
    // The first press without a held login opens the channel's login again; its answer comes a
    // frame later.
    ASSERT_TRUE(Click(std::string(kGame) + "EnterGameView/BtnEnterGame"));
    ASSERT_TRUE(FramesUntil([&] { return sdk->isSDKLoginSuccess(); }));
    // One call shows that the press opened the channel's login once and that the frames of waiting
    // did not open it again.
    EXPECT_EQ(host::AndroidBridge::CallsOf("login").size(), 1u);
    ASSERT_TRUE(Click(std::string(kGame) + "EnterGameView/BtnEnterGame"));
    ASSERT_TRUE(FramesUntil([&] { return User()->userPo() != nullptr; }));
    const auto posts = auth.Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].form.at("channel"), "quarnel");
    // The proof is compared as text, so the order of the keys and the fields left empty both
    // matter. The signature and the time are taken from the script, as they belong to the proof
    // the auth service issued.
    EXPECT_EQ(posts[0].form.at("info"),
              R"({"iuid":"quarnel_android_demo","pwd":"FE01CE2A7FBAC8FAFAED7C982A04E229","accName":"demo",)"
              R"("channelKey":"quarnel_android","deviceId":"860000000000042","token":")" +
                  script.sign + R"(","uid":"quarnel_android_demo","channel_code":"quarnel_android","ts":")" +
                  script.loginTime + R"(","playerId":"","playerLevel":"","type":"","isDebug":"0"})");
    const auto requests = desk.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].commandId, 1040);
    EXPECT_EQ(requests[0].iuid, "quarnel_android_demo");
    // This is the device id inside the posted proof; the desk must receive the same one.
    EXPECT_EQ(requests[0].deviceId, "860000000000042");
    EXPECT_EQ(requests[0].channelId, "quarnel_android");
    EXPECT_EQ(requests[0].channleKey, 39);
    EXPECT_EQ(requests[0].result, std::optional<std::uint8_t>(1));
    // The signature is part of the login proof and must not appear in any log line.
    for (const std::string& line : log) EXPECT_EQ(line.find(script.sign), std::string::npos) << line;
}

}  // namespace
