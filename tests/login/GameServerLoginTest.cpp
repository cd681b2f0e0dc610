/*
 * Runs the client's login against a game server and a login desk that live in the same process and
 * are reached over the loopback. The fixture starts the server, then feeds the client a server
 * list with its port and waits for the login view. A test usually issues a token at the desk, logs
 * in through a proxy and runs frames until a notification or a command arrives. Results are
 * checked on both sides: the bytes and requests the realm received, and the notifications, stored
 * user data and log of the client.
 */
#include <gtest/gtest.h>

#include "LoginWorld.h"
#include "account/LoginCredentials.h"
#include "account/UserPersistentData.h"
#include "core/net/ProtocolIn.h"
#include "login/channels/DeviceIdentity.h"
#include "login/channels/SDKInterface.h"
#include "realm/login/ListService.h"
#include "realm/login/LoginDesk.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "world/scene/SceneController.h"

namespace game_server_login_test {
namespace {

using realm::Bytes;

// A channel adapter that keeps every default but reports what the login road asked of it.
class TestAdapter : public SDKInterface {
public:
    std::vector<std::string> calls;
    bool canLogout = true;
    // Each override notes its name and does nothing else, so no real channel is contacted.
    void login() override { calls.push_back("login"); }
    void logout() override { calls.push_back("logout"); }
    void enterGame() override { calls.push_back("enterGame"); }
    bool canLoginout() override { return canLogout; }
};

// The login road from a kept login to the account answer, against the realm's game server and
// login desk on the loopback.
class GameServerLogin : public LoginWorld {
protected:
    void SetUp() override {
        LoginWorld::SetUp();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        desk.AttachTo(server);
        // A fixed device id keeps the login bytes the same on every machine, which the exact
        // comparisons below depend on.
        DeviceIdentity::SetDeviceIdForTests("dev");
        realm::ListService::Server entry;
        entry.serverId = 3;
        entry.serverName = "逍遥谷";
        // The port is known only once the server has started, so Start has to come before the list
        // is built.
        entry.serverPort = server.Port();
        // The list is handed straight to the success handler, so no list request over HTTP is
        // needed.
        Proxy<HttpRequestServerListProxy>().httpRequestServerListSuccess(
            realm::ListService::ListJson({entry}));
        ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::SHOW_LOGIN_VIEW); }));
        // The notifications of the start-up are dropped, so that the tests can compare the full
        // list of names with what their own login caused.
        facade->heard.clear();
    }
    // The client goes first, while the server it is connected to is still running.
    void TearDown() override {
        LoginWorld::TearDown();
        server.Stop();
    }

    // The frames the client sent, as they went on the wire.
    Bytes Stream() const { return server.ReceivedStream(); }
    // Looks at what has arrived so far. Sending takes frames and network time, so wait with
    // FramesUntil before expecting true.
    bool ReceivedCommand(std::int32_t id) const { return !server.ReceivedWithId(id).empty(); }
    // Fills in only the account and the token; the remaining arguments stay empty or 0. The
    // channel adapter test calls OnLogin itself because it needs them all.
    void Login(const std::string& iuid, const std::string& token) {
        Proxy<GameServerProxy>().OnLogin(iuid, host::Secret(token), host::Secret(), "", "", 0);
    }

    realm::GameServer server;
    realm::LoginDesk desk;
};

TEST_F(GameServerLogin, TheAccountLoginSendsItsFieldsAndOpensRoleSelection) {
    // The desk accepts only what was issued before; a token it does not know ends in the refusal
    // tested next.
    desk.IssueToken("demo", "tok");
    Login("demo", "tok");
    ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI); }));
    // The whole stream is compared, so a second frame sent along with the login would fail here as
    // well.
    EXPECT_EQ(Stream(), (Bytes{0x00, 0x00, 0x00, 0x1A, 0xEE, 0x03, 0x04, 0x00, 0x64, 0x65,
                               0x6D, 0x6F, 0x03, 0x00, 0x74, 0x6F, 0x6B, 0x00, 0x00, 0x00,
                               0x00, 0x03, 0x00, 0x64, 0x65, 0x76, 0x01, 0x00, 0x00, 0x00}));
    const auto names = facade->Names();
    // The order is part of the check: the user data must be announced before the role screen that
    // shows it.
    EXPECT_EQ(names,
              (std::vector<std::string>{"USER_CREATE_OR_VERIFY_SUCCESS", "ENTER_SELECT_OR_CREATE_ROLE_UI"}));
    const UserPo* po = Proxy<UserProxy>().userPo();
    ASSERT_NE(po, nullptr);
    EXPECT_EQ(po->id, 10001);
    ASSERT_EQ(po->listRoleBriefVo.size(), 2u);
    EXPECT_EQ(po->listRoleBriefVo[0].roleId, 2000001);
    EXPECT_EQ(po->listRoleBriefVo[0].roleName(), "逍遥子");
    EXPECT_EQ(po->listRoleBriefVo[1].roleLv, 18);
    EXPECT_EQ(po->listRoleBriefVo[1].WeaponID, 3002);
    EXPECT_EQ(UserPersistentData::Get()->strAccountName, "demo");
    EXPECT_EQ(UserPersistentDataVO::token().Reveal(), "tok");
    // The account login alone must not set this flag; below it serves as the sign that the role
    // login was answered.
    EXPECT_FALSE(NetMgr::Instance().isHeartBeatRoleLogin);

    // The role login carries the token; the realm answers with the role's server.
    Proxy<UserProxy>().RoleLogin(2000001);
    ASSERT_TRUE(FramesUntil([] { return NetMgr::Instance().isHeartBeatRoleLogin; }));
    const auto roleLogins = desk.RoleLogins();
    ASSERT_EQ(roleLogins.size(), 1u);
    EXPECT_EQ(roleLogins[0].roleId, 2000001);
    EXPECT_EQ(roleLogins[0].token, "tok");
    // The value comes from the answer to the role login. The server entry chosen in SetUp has id
    // 3, so the two cannot be confused.
    EXPECT_EQ(UserPersistentData::Get()->newServerId, 1);
    EXPECT_TRUE(Heard(NotificationConstant::SHOW_LOADING_SCENE_VIEW));
}

TEST_F(GameServerLogin, ARefusedTokenLogsTheAccountOutAndItsDialogStays) {
    Login("demo", "forged");
    // The dialog is the last visible result of the refusal, so waiting for its text lets the
    // logout run through first.
    ASSERT_TRUE(FramesUntil([this] { return !DialogText().empty(); }));
    EXPECT_EQ(DialogTitle(), "系统提示");
    EXPECT_EQ(DialogText(), "SDK验证失败，请重新登录！");
    EXPECT_EQ(MessageBox::messageBoxView()->GetGameObject().Parent()->Name(), "Overlay");
    const host::Notification* loading = facade->Last(NotificationConstant::SHOW_LOADING_GAME_DATA);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(*loading->BodyAs<std::string>(), "退出登录|100");
    EXPECT_TRUE(Heard(NotificationConstant::REQUEST_SERVERLIST));
    EXPECT_FALSE(Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI));
    // The server notices the closed connection on its own time, hence a wait with a limit instead
    // of a direct check.
    EXPECT_TRUE(server.WaitForNoClient(kPatience));
}

TEST_F(GameServerLogin, WithAChannelAdapterTheTokenLoginIsSentAndTheAnswerTokenKept) {
    auto adapter = std::make_unique<TestAdapter>();
    // The adapter has to be in place before OnLogin, because its presence decides which login
    // command is sent. Ownership passes to the static holder.
    MwsdkGameHandler::Sdk = std::move(adapter);
    desk.IssueAuthToken("u1", "at");
    Proxy<GameServerProxy>().OnLogin("u1", host::Secret("at"), host::Secret("pw"), "dv", "ch", 7);
    ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI); }));
    const auto sent = server.ReceivedWithId(ProtocolIn::CMD_LOGIN_TOKEN);
    ASSERT_EQ(sent.size(), 1u);
    // The five texts given to OnLogin appear in the order of its arguments: u1, at, pw, dv, ch.
    EXPECT_EQ(sent[0], (Bytes{0x10, 0x04, 0x02, 0x00, 'u',  '1',  0x02, 0x00, 'a',  't',
                              0x02, 0x00, 'p',  'w',  0x02, 0x00, 'd',  'v',  0x02, 0x00,
                              'c',  'h',  0x07, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_FALSE(ReceivedCommand(ProtocolIn::CMD_CREATE_USER));
    EXPECT_TRUE(Logged("----------连接游戏服务器回调，开始Token回调: "));
}

TEST_F(GameServerLogin, TheSuperLoginIsSentOnlyUnderTheDeveloperSetting) {
    desk.IssueToken("u1", "t");
    desk.AllowSuperLogin(true);
    // The desk permits the super login and the client asks for it; what remains to be tested is
    // whether the developer setting alone decides.
    Proxy<UserProxy>().isSuperLogin = true;
#if CLIENT_DEV_TOOLS
    EXPECT_FALSE(GameServerProxy::superLoginEnabled) << "off by default";
    GameServerProxy::superLoginEnabled = true;
    Login("u1", "t");
    // Waits for the command at the server, since the stream would still be empty right after
    // Login.
    ASSERT_TRUE(FramesUntil([this] { return ReceivedCommand(ProtocolIn::CMD_LOGIN_SUPPER); }));
    EXPECT_EQ(Stream(), (Bytes{0x00, 0x00, 0x00, 0x06, 0x04, 0x04, 0x02, 0x00, 0x75, 0x31}));
    ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI); }));
#else
    // Without the developer tools the same request goes out as an ordinary account login, even
    // though the desk would accept the other.
    Login("u1", "t");
    ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI); }));
    EXPECT_TRUE(ReceivedCommand(ProtocolIn::CMD_CREATE_USER));
    EXPECT_FALSE(ReceivedCommand(ProtocolIn::CMD_LOGIN_SUPPER));
#endif
}

#if CLIENT_DEV_TOOLS
// The counterpart of the test above: the tools are built in, but the setting is left at its
// default.
TEST_F(GameServerLogin, WithTheSettingOffTheSuperRequestStillSendsTheAccountLogin) {
    desk.IssueToken("u1", "t");
    Proxy<UserProxy>().isSuperLogin = true;
    Login("u1", "t");
    ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI); }));
    EXPECT_TRUE(ReceivedCommand(ProtocolIn::CMD_CREATE_USER));
    EXPECT_FALSE(ReceivedCommand(ProtocolIn::CMD_LOGIN_SUPPER));
}
#endif

TEST_F(GameServerLogin, WithoutTheSelectedServerNothingIsConnected) {
    // Works on a copy of the stored record and saves it back, so only the selected server changes,
    // to an id the list does not contain.
    UserPersistentDataVO record = *UserPersistentData::Get();
    record.nSelectedServerId = 99;
    UserPersistentData::Save(record);
    // The indicator is put up first, so that its absence afterwards shows that the failed login
    // took it down.
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
    Login("demo", "tok");
    // No frames run in between: the login gives up within the call itself.
    EXPECT_FALSE(ActivityIndicator::IsShown());
    EXPECT_EQ(facade->Names(), (std::vector<std::string>{"SHOW_ENTER_GAME_UI"}));
    EXPECT_TRUE(Logged("the selected server is not in the server list"));
    EXPECT_FALSE(NetMgr::Instance().HasConnection());
}

TEST_F(GameServerLogin, TheRoleLogoutAsksForTheRoleListOnceTheEmptySceneIsIn) {
    desk.IssueToken("demo", "tok");
    Login("demo", "tok");
    ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI); }));
    // Marks where the login's bytes end, so that the logout can be compared alone.
    const std::size_t before = Stream().size();
    // The wait for the role screen further down would otherwise be met at once by the notification
    // of the first login.
    facade->heard.clear();
    Proxy<UserProxy>().RoleLogout();
    // The loading notice is sent within RoleLogout, before any frame runs; the request to the
    // server follows only in later frames.
    const host::Notification* loading = facade->Last(NotificationConstant::SHOW_LOADING_GAME_DATA);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(*loading->BodyAs<std::string>(), "退出当前角色|100");
    EXPECT_TRUE(ActivityIndicator::IsShown());
    ASSERT_TRUE(FramesUntil([this] { return ReceivedCommand(ProtocolIn::CMD_ROLE_LOGOFF); }));
    EXPECT_TRUE(UserProxy::isSelectRole);
    const Bytes stream = Stream();
    EXPECT_EQ(Bytes(stream.begin() + static_cast<std::ptrdiff_t>(before), stream.end()),
              (Bytes{0x00, 0x00, 0x00, 0x02, 0xF3, 0x03}));
    // The realm answers with the account's roles, which replace the list the reset emptied.
    ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI); }));
    EXPECT_EQ(Proxy<UserProxy>().userPo()->listRoleBriefVo.size(), 2u);
    EXPECT_FALSE(ActivityIndicator::IsShown());
}

TEST_F(GameServerLogin, NoSecretOfTheLoginReachesTheLogOrTheSettingsStore) {
    // Both secrets are unusual strings, so a hit in the log can only be the secret. A short word
    // such as tok could also match ordinary text.
    desk.IssueToken("demo", "tok-7f3a9");
    Proxy<UserProxy>().accountVO = {"demo", host::Secret("pw-5521")};
    // Goes through UserProxy instead of the Login helper, so that the account and password set in
    // the line above take part.
    Proxy<UserProxy>().OnLogin("demo", host::Secret("tok-7f3a9"));
    ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI); }));
    for (const std::string& line : logs) {
        EXPECT_EQ(line.find("tok-7f3a9"), std::string::npos) << line;
        EXPECT_EQ(line.find("pw-5521"), std::string::npos) << line;
    }
    const std::string stored = host::Prefs::GetString(UserPersistentData::KEY);
    EXPECT_EQ(stored.find("pw-5521"), std::string::npos);
    EXPECT_EQ(stored.find("tok-7f3a9"), std::string::npos);
    // The password was kept after all, in the credential store. This shows that the searches above
    // passed because it is stored elsewhere, not because it was lost.
    EXPECT_EQ(LoginCredentials::RememberedPassword("demo").Reveal(), "pw-5521");
}

}  // namespace
}  // namespace game_server_login_test

namespace game_server_login_test {
namespace {

TEST_F(GameServerLogin, TheLoginCarriesTheStoredGraphicsQuality) {
    // 3 differs from the default of 1, so the request proves that the stored value was used.
    // initData has to run afterwards, as it reads the store into the settings model.
    host::Prefs::SetInt(SettingModel::KEY_QUALITY, 3);
    Proxy<SettingProxy>().initData();
    desk.IssueToken("demo", "tok");
    Login("demo", "tok");
    ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI); }));
    const auto requests = desk.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].quality, 3);
    EXPECT_EQ(requests[0].deviceId, "dev");
    // The stored value outlives the login, so it is removed and the model read again; that also
    // shows the default returning.
    host::Prefs::DeleteKey(SettingModel::KEY_QUALITY);
    Proxy<SettingProxy>().initData();
    EXPECT_EQ(Proxy<SettingProxy>().settingModel.iQuality, 1) << "the default without a stored value";
}

// The 1002 answer comes before the server orders a scene: without a scene record the login says
// so and puts up the loading screen, which waits for the scene; nothing reads the missing record.
TEST_F(GameServerLogin, WithoutASceneRecordTheRoleLoginLogsItAndShowsTheLoadingScreen) {
    // The test means nothing if an earlier one left a scene record behind, so it stops here in
    // that case.
    ASSERT_FALSE(SceneController::curScenePo.has_value());
    desk.IssueToken("demo", "tok");
    Login("demo", "tok");
    ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI); }));
    Proxy<UserProxy>().RoleLogin(2000001);
    ASSERT_TRUE(FramesUntil([] { return NetMgr::Instance().isHeartBeatRoleLogin; }));
    EXPECT_TRUE(Logged("UserMessage.RoleLogin: no current scene yet, the loading screen waits for it"));
    EXPECT_TRUE(Heard(NotificationConstant::SHOW_LOADING_SCENE_VIEW));
    // Showing the loading screen must not invent a record; the scene is still to come from the
    // server.
    EXPECT_FALSE(SceneController::curScenePo.has_value());
}

}  // namespace
}  // namespace game_server_login_test
