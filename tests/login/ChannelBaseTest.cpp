/*
 * Checks what the channel adapters are built on: the auth-info record and its JSON, the table of
 * platform ids, the defaults of SDKInterface and the Android queries with their fallbacks. It then
 * follows the account proxy through login and logout with a small recording adapter in
 * MwsdkGameHandler::Sdk, and ends with the values a reconnect reads. The tests from ChannelBase on
 * use the LoginWorld fixture for its facade, proxies, log and notifications; those before it need
 * no fixture.
 */
#include <gtest/gtest.h>

#include <set>

#include "LoginWorld.h"
#include "account/JARUtility.h"
#include "account/UserPersistentDataVO.h"
#include "host/android/AndroidBridge.h"
#include "host/system/SystemInfo.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/SDKInterface.h"
#include "login/channels/SDKType.h"
#include "login/flow/LoginReconnect.h"
#include "session/reconnect/ClientReconnect.h"

namespace channel_base_test {
namespace {

TEST(AuthInfoVoTest, TheJsonHasTheThirteenKeysInOrderAsStrings) {
    // The whole text is compared, so a key that is renamed, moved or left out when empty fails
    // here. Every field starts empty except isDebug, which starts as "0".
    EXPECT_EQ(AuthInfoVo{}.ToJson(),
              R"({"iuid":"","pwd":"","accName":"","channelKey":"","deviceId":"","token":"","uid":"",)"
              R"("channel_code":"","ts":"","playerId":"","playerLevel":"","type":"","isDebug":"0"})");
    AuthInfoVo info;
    info.iuid = "qk_1";
    // The quote inside the token must come out escaped; the round trip below shows that it is also
    // read back.
    info.token = "t\"1";
    info.playerLevel = "30";
    info.type = "2";
    EXPECT_EQ(info.ToJson(),
              R"({"iuid":"qk_1","pwd":"","accName":"","channelKey":"","deviceId":"","token":"t\"1","uid":"",)"
              R"("channel_code":"","ts":"","playerId":"","playerLevel":"30","type":"2","isDebug":"0"})");
    AuthInfoVo back;
    ASSERT_TRUE(AuthInfoVo::FromJson(info.ToJson(), back));
    EXPECT_EQ(back.ToJson(), info.ToJson());
    AuthInfoVo kept;
    kept.type = "keep";
    // A JSON array is no record: the call reports failure and leaves the target as it was.
    EXPECT_FALSE(AuthInfoVo::FromJson("[1]", kept));
    EXPECT_EQ(kept.type, "keep");
    // A successful read starts from fresh values instead of merging: type held "keep", the number
    // 1 is not taken, and the result is an empty string.
    ASSERT_TRUE(AuthInfoVo::FromJson(R"({"type":1,"isDebug":"1"})", kept));
    EXPECT_EQ(kept.type, "") << "a value that is no string keeps the start value";
    EXPECT_EQ(kept.isDebug, "1");
}

TEST(SDKTypeTest, NineteenChannelsWithTheirPlatformIds) {
    EXPECT_EQ(SDKType::androidPlatform[0], "quarnel");
    EXPECT_EQ(SDKType::androidPlatform[4], "Quick_1st");
    EXPECT_EQ(SDKType::androidPlatform[16], "Huawei");
    EXPECT_EQ(SDKType::androidPlatform[18], "Jinli");
    EXPECT_EQ(SDKType::androidPlatformName[10], "小米");
    EXPECT_EQ(SDKType::androidPlatformName[12], "百度多酷");
    // A set drops repeated entries, so its size equals kCount only while no platform id occurs
    // twice.
    const std::set<std::string_view> ids(SDKType::androidPlatform.begin(), SDKType::androidPlatform.end());
    EXPECT_EQ(ids.size(), SDKType::kCount);
    // These two ids exist as constants but are not in the Android table, so a lookup over the
    // table does not find them.
    EXPECT_EQ(ids.count(SDKType::SDK_QOV), 0u);
    EXPECT_EQ(ids.count(SDKType::SDK_QUARNEL_IOS), 0u);
    EXPECT_STREQ(SDKType::SDK_QUARNEL_IOS, "QuarnelIOS");
}

class ChannelBase : public LoginWorld {};

TEST_F(ChannelBase, AnAdapterThatKeepsEveryDefault) {
    // The base class can be used as it is; these answers are what a channel gets for each method
    // it does not override.
    SDKInterface adapter;
    EXPECT_EQ(adapter.getAuthChannel(), "");
    EXPECT_TRUE(adapter.getAuthInfo().empty());
    EXPECT_EQ(adapter.channelId(), "");
    EXPECT_EQ(adapter.channleKey(), 0);
    EXPECT_TRUE(adapter.canLoginout());
    EXPECT_FALSE(adapter.showSelectLoginView());
    EXPECT_TRUE(adapter.showReGm());
    EXPECT_EQ(adapter.getRechargeId(), 0);
    EXPECT_FALSE(adapter.isSDKLoginSuccess());
    // Written by the isSDKLoginSuccess call above, which logs its answer.
    EXPECT_TRUE(Logged("----------sdk是否登录成功判断:False"));
    adapter.setExt("ext-1");
    EXPECT_EQ(adapter.getExt(), "ext-1");
    host::SystemInfo::SetApplicationVersion("1.0.6");
    EXPECT_EQ(adapter.appVersionName(), "1.0.6");
    EXPECT_EQ(adapter.deviceInfo(), host::SystemInfo::deviceUniqueIdentifier());
    EXPECT_EQ(adapter.deviceInfo().size(), 32u);
    adapter.exit();
    // The default exit closes nothing itself; it sends the same notification as a key press and
    // leaves the rest to whoever listens.
    EXPECT_TRUE(Heard(NotificationConstant::onKeyDown));
    adapter.onTokenVerify(std::string("x"));
    EXPECT_TRUE(Logged("eventId=9"));
    adapter.scanFile("/data/pic.png");
    // Calling back() on an empty vector is undefined, so the list is checked first.
    ASSERT_FALSE(host::AndroidBridge::Calls().empty());
    EXPECT_EQ(host::AndroidBridge::Calls().back(),
              (host::AndroidBridge::Call{"", "scanFile", {"/data/pic.png"}}));
}

TEST_F(ChannelBase, BridgeQueriesAnswerTheirFallbacksWhenAndroidDoesNot) {
    // No answers are set yet, so each query returns its fallback. For the wifi strength that is
    // -200, well below a real reading such as the -61 used further down.
    EXPECT_EQ(JARUtility::monitorBatteryLevel(), 0);
    EXPECT_EQ(JARUtility::ObtainWifiInfo(), -200);
    EXPECT_EQ(JARUtility::getAndroidIMEI(), "");
    EXPECT_TRUE(Logged("----------rssi:-200"));
    // Android answers in text; the battery and wifi queries turn it into numbers, so "87" becomes
    // 87.
    host::AndroidBridge::SetAnswer("monitorBatteryLevel",
                                   [](const std::vector<std::string>&) { return "87"; });
    host::AndroidBridge::SetAnswer("ObtainWifiInfo", [](const std::vector<std::string>&) { return "-61"; });
    host::AndroidBridge::SetAnswer("getAndroidIMEI",
                                   [](const std::vector<std::string>&) { return "35-2090"; });
    EXPECT_EQ(JARUtility::monitorBatteryLevel(), 87);
    EXPECT_EQ(JARUtility::ObtainWifiInfo(), -61);
    EXPECT_EQ(JARUtility::getAndroidIMEI(), "35-2090");
    JARUtility::callAndroidFunc("login");
    JARUtility::callAndroidFunc("pay", {"1", "o-2"});
    JARUtility::restartApplication();
    const auto& calls = host::AndroidBridge::Calls();
    // The three calls are counted from the end, so that whatever the queries above recorded does
    // not matter. The size is unsigned and would wrap at size() - 3 if fewer calls were there,
    // hence the assert.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 3], (host::AndroidBridge::Call{"", "login", {}}));
    EXPECT_EQ(calls[calls.size() - 2], (host::AndroidBridge::Call{"", "pay", {"1", "o-2"}}));
    EXPECT_EQ(calls.back().method, "restartApplication");
    EXPECT_TRUE(Logged("call funpay 2"));
}

// The account proxy's two roads in and out with a channel adapter.
class TestAdapter : public SDKInterface {
public:
    // The names of the login and logout calls in the order they came. The overrides do not call
    // the base class, so the login flag stays unset and no callback follows.
    std::vector<std::string> calls;
    bool canLogout = true;
    bool selectView = false;
    void login() override { calls.push_back("login"); }
    void logout() override { calls.push_back("logout"); }
    bool canLoginout() override { return canLogout; }
    bool showSelectLoginView() override { return selectView; }
};

TEST_F(ChannelBase, TheAccountLogoutAsksTheChannelOnlyWhenItCanLogOut) {
    auto owned = std::make_unique<TestAdapter>();
    TestAdapter& adapter = *owned;
    // The proxy finds its adapter in the global slot; the reference taken before the move stays
    // valid while the slot holds it.
    MwsdkGameHandler::Sdk = std::move(owned);
    Proxy<UserProxy>().UserLogout();
    EXPECT_EQ(adapter.calls, std::vector<std::string>{"logout"});
    EXPECT_FALSE(Heard(NotificationConstant::SHOW_LOADING_GAME_DATA))
        << "the channel's callback logs out later";

    adapter.canLogout = false;
    // Set so that the reset done by the logout can be seen at the end of the test.
    Proxy<UserProxy>().isSuperLogin = true;
    Proxy<UserProxy>().UserLogout();
    // Still the one entry from the first logout: with canLoginout false the channel is not asked,
    // and the client goes straight to the loading notice and the server list.
    EXPECT_EQ(adapter.calls, std::vector<std::string>{"logout"});
    const host::Notification* loading = facade->Last(NotificationConstant::SHOW_LOADING_GAME_DATA);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(*loading->BodyAs<std::string>(), "退出登录|100");
    EXPECT_TRUE(Heard(NotificationConstant::REQUEST_SERVERLIST));
    EXPECT_FALSE(Proxy<UserProxy>().isSuperLogin) << "the reset reached the account proxy";
}

TEST_F(ChannelBase, AChannelWithALoginChoiceOffersItAgainAfterALogout) {
    auto owned = std::make_unique<TestAdapter>();
    TestAdapter& adapter = *owned;
    adapter.selectView = true;
    MwsdkGameHandler::Sdk = std::move(owned);
    // The remembered login kind is what the two calls differ in: passing true keeps it, passing
    // false removes it so that the choice is offered again. Both calls log in through the adapter.
    host::Prefs::SetString(UserProxy::YSDK_LOGIN_TYPE, "1");
    Proxy<UserProxy>().UserShowLogin(true);
    EXPECT_TRUE(host::Prefs::HasKey(UserProxy::YSDK_LOGIN_TYPE));
    Proxy<UserProxy>().UserShowLogin(false);
    EXPECT_FALSE(host::Prefs::HasKey(UserProxy::YSDK_LOGIN_TYPE));
    EXPECT_EQ(adapter.calls, (std::vector<std::string>{"login", "login"}));
    EXPECT_FALSE(Heard(NotificationConstant::REQUEST_SERVERLIST));
    EXPECT_TRUE(Heard(NotificationConstant::SHOW_LOGIN_VIEW));
}

TEST_F(ChannelBase, TheReconnectReadsTheRoleAndTheLoginToken) {
    FillReconnectSeams();
    // The sources are functions that read at the time of the call. They are filled once, answer 0
    // and an empty token, and give the new role id and token after the changes below without being
    // filled again.
    const ReconnectSeams& sources = ReconnectSeams::Instance();
    EXPECT_EQ(sources.roleId(), 0);
    EXPECT_EQ(sources.loginToken(), "");
    Proxy<RoleInfoProxy>().roleBaseInfo().roleid = 2000001;
    UserPersistentDataVO::SetToken(host::Secret("tok"));
    EXPECT_EQ(sources.roleId(), 2000001);
    EXPECT_EQ(sources.loginToken(), "tok");
}

}  // namespace
}  // namespace channel_base_test
