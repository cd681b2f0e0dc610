#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../role/RoleTestSupport.h"
#include "account/UserPersistentData.h"
#include "base/log/DebugUtil.h"
#include "base/text/FloatingTip.h"
#include "core/wire/ByteArray.h"
#include "features/welfare/RechargeMessage.h"
#include "features/welfare/RechargeProxy.h"
#include "host/android/AndroidBridge.h"
#include "host/android/ChannelAggregator.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/prefs/Prefs.h"
#include "host/scene/GameObject.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/QuarnelSDK.h"
#include "login/channels/QuarnelSDKCallbackHandler.h"
#include "login/channels/QuickSDKCallbackHandler.h"
#include "login/channels/QuickSDKHandler.h"
#include "login/channels/SDKInitHandler.h"
#include "login/channels/SDKInterface.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/flow/UserProxy.h"
#include "role/RoleInfoProxy.h"

namespace {

using host::AndroidBridge;
using Aggregator = host::ChannelAggregator;

// Row 3 is the one the payment tests buy: its price 6 comes back as the text "6" in the bridge
// call and as the amount 6.0 in the aggregator order. There is no row 99, which the failed-order
// test relies on.
constexpr const char* kRecharge =
    R"(<RECORD id="3" price="6" titleName="月卡" des="每日领取元宝" androidID="com.wuxia.monthcard" />)"
    R"(<RECORD id="4" price="2.10" titleName="礼包" des="小礼包" androidID="com.wuxia.gift" />)";

class ChannelFacade : public host::Facade {
public:
    // Called from this class's own constructor body, where virtual dispatch already reaches the
    // InitializeModel override below. From the base constructor the override would not run and the
    // three proxies would not be registered.
    ChannelFacade() { InitializeFacade(); }

protected:
    void InitializeModel() override {
        RegisterProxy(std::make_unique<RoleInfoProxy>());
        RegisterProxy(std::make_unique<UserProxy>());
        RegisterProxy(std::make_unique<RechargeProxy>());
    }
};

class ChannelAdapters : public RoleTestBase {
protected:
    // The resets come first so that the log listener, the tables and the role set afterwards
    // belong to this test alone. The role and server values chosen here reappear as literals in
    // the expected pay and setRoleData calls, so a change here has to be made there as well.
    void SetUp() override {
        RoleTestBase::SetUp();
        host::Log::ResetForTests();
        AndroidBridge::ResetForTests();
        Aggregator::ResetForTests();
        host::Prefs::ResetForTests();
        DebugUtil::isDebug = true;
        // Lines are kept without their type or second argument; both Logged and the checks that no
        // token was written read this list.
        host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType) {
            logs.push_back(message);
        });
        FloatingTip::Install([this](const std::string& text) { tips.push_back(text); });
        WriteTables({{"Recharge", Records(kRecharge)}});
        facade = std::make_unique<ChannelFacade>();
        SDKInterface::BindRechargeChannel();
        RoleBaseInfoVO& role = facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo();
        role.roleid = 900001;
        role.setName("剑客");
        role.level = 12;
        UserPersistentDataVO record;
        // The server id and name reach the adapters through the saved record rather than the role:
        // enterGame sends them as "7" and "一区".
        record.nSelectedServerId = 7;
        record.strServerName = "一区";
        UserPersistentData::Save(record);
    }
    void TearDown() override {
        MwsdkGameHandler::Sdk.reset();
        facade.reset();
        FloatingTip::Install(nullptr);
        AndroidBridge::ResetForTests();
        Aggregator::ResetForTests();
        host::Prefs::ResetForTests();
        host::Log::ResetForTests();
        DebugUtil::isDebug = false;
        RoleTestBase::TearDown();
    }
    // Matches any part of a line, so a test can name a heading without repeating the data logged
    // after it.
    bool Logged(const std::string& part) const {
        for (const std::string& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // Makes the adapter the global one and returns a reference to it. Moving the unique_ptr does
    // not move the object, so the reference holds until Sdk is reset or given another adapter; a
    // second call in the same test therefore ends the first reference.
    QuarnelSDK& Quarnel(const std::string& platform) {
        auto adapter = std::make_unique<QuarnelSDK>();
        adapter->setChannel(platform);
        QuarnelSDK& held = *adapter;
        MwsdkGameHandler::Sdk = std::move(adapter);
        return held;
    }

    std::unique_ptr<ChannelFacade> facade;
    std::vector<std::string> logs;
    std::vector<std::string> tips;
};

TEST_F(ChannelAdapters, QuarnelAuthInfoOfAPartnerBuild) {
    AndroidBridge::SetScript("getAndroidIMEI", {{}, false, "35-2090"});
    QuarnelSDK& sdk = Quarnel("union_quarn");
    // The result is split at the bars into flag, user, token and time: abc ends up in accName and
    // behind the channel id in iuid and uid, sig-7f3a in token and 1700000000 in ts.
    sdk.onTokenVerify(host::Secret("1|abc|sig-7f3a|1700000000"));
    EXPECT_TRUE(sdk.isSDKLoginSuccess());
    EXPECT_EQ(sdk.channelId(), "union_quarn_android");
    EXPECT_EQ(sdk.channleKey(), 39);
    EXPECT_EQ(sdk.getAuthChannel(), "quarnel");
    EXPECT_EQ(sdk.getAuthInfo().Reveal(),
              R"({"iuid":"union_quarn_android_abc","pwd":"900150983CD24FB0D6963F7D28E17F72","accName":"abc",)"
              R"("channelKey":"union_quarn_android","deviceId":"35-2090","token":"sig-7f3a",)"
              R"("uid":"union_quarn_android_abc","channel_code":"union_quarn_android","ts":"1700000000",)"
              R"("playerId":"","playerLevel":"","type":"","isDebug":"0"})");
    EXPECT_TRUE(Logged("----------获得登陆认证的信息数据: "));
    // The record is announced in the log, but neither its token nor its pwd value may appear in a
    // line.
    for (const std::string& line : logs) {
        EXPECT_EQ(line.find("sig-7f3a"), std::string::npos) << line;
        EXPECT_EQ(line.find("900150983CD24FB0D6963F7D28E17F72"), std::string::npos) << line;
    }
}

TEST_F(ChannelAdapters, QuarnelLoginResultsSetTheFlagOnlyWhenVerified) {
    struct Case {
        const char* result;
        bool loggedIn;
        const char* user;
        const char* time;
    };
    // The whole first field must equal "1": "11" begins with it and is still no login. The later
    // fields are read whatever the flag says, so "0|abc|s|t" leaves the user and time set, and a
    // result of two fields logs in with an empty time.
    const Case cases[] = {
        {"1|abc|s|t", true, "abc", "t"},
        {"0|abc|s|t", false, "abc", "t"},
        {"1|abc", true, "abc", ""},
        {"0|abc", false, "abc", ""},
        {"", false, "", ""},
        {"11|abc|s|t", false, "abc", "t"},
    };
    for (const Case& c : cases) {
        // A new adapter for each case, so that a flag set by one result cannot carry over to the
        // next.
        QuarnelSDK sdk;
        sdk.setChannel("quarnel");
        sdk.onTokenVerify(std::string(c.result));
        EXPECT_EQ(sdk.isSDKLoginSuccess(), c.loggedIn) << c.result;
        EXPECT_EQ(sdk.UserName(), c.user) << c.result;
        EXPECT_EQ(sdk.LoginTime(), c.time) << c.result;
    }
}

TEST_F(ChannelAdapters, QuarnelBridgeCallsCarryTheirArguments) {
    QuarnelSDK& sdk = Quarnel("quarnel");
    sdk.login();
    sdk.getHost();
    sdk.enterGame();
    sdk.pay(3, "ord-1", "ext");
    sdk.logout();
    // getHost shows up as a second login call. The pay arguments are role id, price, server id,
    // title, description and order id; the third argument given to pay, "ext", is not among them.
    const std::vector<AndroidBridge::Call> expected{
        {"", "login", {}},
        {"", "login", {}},
        {"", "setRoleData", {"900001", "剑客", "12", "7", "一区"}},
        {"", "pay", {"900001", "6", "7", "月卡", "每日领取元宝", "ord-1"}},
        {"", "logout", {}},
    };
    EXPECT_EQ(AndroidBridge::Calls(), expected);
}

TEST_F(ChannelAdapters, AFailedOrderTipsAndCallsNoChannel) {
    // An order id of "-1" stands for an order that failed. Each adapter shows its own tip for it
    // and returns before reaching its channel, hence two equal tips.
    Quarnel("quarnel").pay(3, "-1", "");
    QuickSDKHandler quick;
    quick.pay(3, "-1", "");
    EXPECT_EQ(tips, (std::vector<std::string>{"获取订单失败！", "获取订单失败！"}));
    EXPECT_TRUE(AndroidBridge::Calls().empty());
    EXPECT_TRUE(Aggregator::Calls().empty());
    // A row that does not exist stops silently.
    MwsdkGameHandler::Sdk->pay(99, "ord-2", "");
    quick.pay(99, "ord-2", "");
    // Still the two tips from above: a valid order id with an unknown recharge id adds neither a
    // tip nor a call.
    EXPECT_EQ(tips.size(), 2u);
    EXPECT_TRUE(AndroidBridge::Calls().empty());
    EXPECT_TRUE(Aggregator::Calls().empty());
}

TEST_F(ChannelAdapters, TheOrderReplyReachesTheGlobalAdaptersPay) {
    Quarnel("quarnel");
    // 29014: string "ord-9", varint 3, string "x"
    ByteArray msg = ByteArray::Create({0x05, 0x00, 'o', 'r', 'd', '-', '9', 0x03, 0x01, 0x00, 'x'});
    Message::RechargeMessage::ORDERCREATE(msg);
    EXPECT_EQ(host::Prefs::GetString("orderid"), "ord-9");
    // The reply handler is given no adapter, so this call shows that it pays through the one in
    // MwsdkGameHandler::Sdk.
    const auto pays = AndroidBridge::CallsOf("pay");
    ASSERT_EQ(pays.size(), 1u);
    // Index 5 counts from zero and is the last pay argument, the order id.
    EXPECT_EQ(pays[0].Text(5), "ord-9");
    ASSERT_TRUE(facade->RetrieveProxy<RechargeProxy>()->lastPayInfo().has_value());
    EXPECT_EQ(facade->RetrieveProxy<RechargeProxy>()->lastPayInfo()->id, 3);

    // The same layout with the order id "-1", recharge id 3 and an empty last string (00 00).
    ByteArray failed = ByteArray::Create({0x02, 0x00, '-', '1', 0x03, 0x00, 0x00});
    Message::RechargeMessage::ORDERCREATE(failed);
    EXPECT_EQ(tips, (std::vector<std::string>{"获取订单失败！"}));
    // The count stays at the one payment of the first reply.
    EXPECT_EQ(AndroidBridge::CallsOf("pay").size(), 1u);
}

TEST_F(ChannelAdapters, APurchaseGoesThroughTheActiveAdapterAndWithoutOneStops) {
    // With no adapter the purchase is logged and goes nowhere: no adapter is made for it.
    facade->RetrieveProxy<RechargeProxy>()->buyProductByRechargetId(3);
    host::Log::Pump();
    EXPECT_EQ(MwsdkGameHandler::Sdk, nullptr);
    EXPECT_TRUE(Logged("no store channel for recharge 3"));
    // An aggregator adapter logged in stays the one that orders and pays, round after round.
    QuickSDKHandler& logged = [&]() -> QuickSDKHandler& {
        auto quick = std::make_unique<QuickSDKHandler>();
        quick->setChannel("Quick_2nd");
        QuickSDKHandler& held = *quick;
        MwsdkGameHandler::Sdk = std::move(quick);
        return held;
    }();
    logged.onTokenVerify(Aggregator::User{"u-1", "侠客", host::Secret("t"), ""});
    ASSERT_TRUE(logged.isSDKLoginSuccess());
    // Two rounds, because an adapter swapped during the first purchase would also have lost its
    // login by the second.
    for (int round = 0; round < 2; ++round) {
        facade->RetrieveProxy<RechargeProxy>()->buyProductByRechargetId(3);
        EXPECT_EQ(MwsdkGameHandler::Sdk.get(), &logged) << round;
        EXPECT_TRUE(logged.isSDKLoginSuccess()) << round;
    }
    ByteArray msg = ByteArray::Create({0x05, 0x00, 'o', 'r', 'd', '-', '9', 0x03, 0x01, 0x00, 'x'});
    Message::RechargeMessage::ORDERCREATE(msg);
    // Two purchases and one order reply give one payment: buying asks for the order, and the reply
    // is what triggers the pay call.
    ASSERT_EQ(Aggregator::Calls().size(), 1u);
    EXPECT_EQ(Aggregator::Calls()[0].name, "pay");
    EXPECT_TRUE(AndroidBridge::CallsOf("pay").empty());
    // A partner build's adapter is not replaced either: its own bridge pays.
    Quarnel("quarnel");
    const ISDKInterface* partner = MwsdkGameHandler::Sdk.get();
    facade->RetrieveProxy<RechargeProxy>()->buyProductByRechargetId(3);
    EXPECT_EQ(MwsdkGameHandler::Sdk.get(), partner);
    ByteArray again = ByteArray::Create({0x05, 0x00, 'o', 'r', 'd', '-', '8', 0x03, 0x01, 0x00, 'x'});
    Message::RechargeMessage::ORDERCREATE(again);
    EXPECT_EQ(AndroidBridge::CallsOf("pay").size(), 1u);
    // The aggregator still has its single call from before, so the second reply was paid over the
    // bridge alone.
    EXPECT_EQ(Aggregator::Calls().size(), 1u);
}

TEST_F(ChannelAdapters, QuarnelHandlerForwardsBridgeMessages) {
    QuarnelSDK& sdk = Quarnel("quarnel");
    host::GameObject& callbacks = host::GameObject::Create("MwsdkCallback");
    // Bridge messages are addressed by object name and method name, so the name given to Create
    // must match the one in SendMessage.
    callbacks.AddComponent<QuarnelSDKCallbackHandler>();
    EXPECT_TRUE(QuarnelSDKCallbackHandler::Instance);
    AndroidBridge::SendMessage("MwsdkCallback", "onLoginFailed", "network");
    // Sent after the failure and delivered in the same batch: an earlier failed login does not
    // keep a later success from setting the flag.
    AndroidBridge::SendMessage("MwsdkCallback", "onLoginSuccess", "1|abc|tok-55aa|t");
    AndroidBridge::DeliverMessages();
    EXPECT_TRUE(sdk.isSDKLoginSuccess());
    EXPECT_TRUE(Logged("Quarnel Login Failednetwork"));
    AndroidBridge::SendMessage("MwsdkCallback", "onLogout", "bye");
    AndroidBridge::DeliverMessages();
    // A logout clears the user name along with the flag.
    EXPECT_FALSE(sdk.isSDKLoginSuccess());
    EXPECT_EQ(sdk.UserName(), "");
    for (const std::string& line : logs) EXPECT_EQ(line.find("tok-55aa"), std::string::npos) << line;
}

TEST_F(ChannelAdapters, QuarnelIOSHandlerLogsOutAndTipsAFailedLogin) {
    Quarnel("quarnel");
    host::GameObject& callbacks = host::GameObject::Create("IOSCallback");
    callbacks.AddComponent<QuarnelIOSCallbackHandler>();
    AndroidBridge::SendMessage("IOSCallback", "onLoginFailed", "密码错误");
    AndroidBridge::DeliverMessages();
    EXPECT_EQ(tips, (std::vector<std::string>{"登录失败:密码错误"}));
    // A failed login on this handler also logs the adapter out, which shows as one bridge call
    // although nobody was logged in.
    EXPECT_EQ(AndroidBridge::CallsOf("logout").size(), 1u);
    EXPECT_TRUE(Logged("----------title: onLoginFailed, message: msg: 密码错误"));
}

TEST_F(ChannelAdapters, QuickChannelsPickTheirAuthChannelAndType) {
    struct Case {
        const char* platform;
        const char* channelId;
        const char* authChannel;
        const char* type;
    };
    // Quick_2nd alone gets "quickNew" and type 2; an id the adapter does not know falls back to
    // "quick" and type 1. The channel id is the platform text unchanged, where Quarnel appends
    // "_android".
    const Case cases[] = {
        {"Quick_2nd", "Quick_2nd", "quickNew", "2"},
        {"Quick_1st", "Quick_1st", "quick", "1"},
        {"Other", "Other", "quick", "1"},
    };
    for (const Case& c : cases) {
        QuickSDKHandler quick;
        quick.setChannel(c.platform);
        EXPECT_EQ(quick.channelId(), c.channelId);
        EXPECT_EQ(quick.getAuthChannel(), c.authChannel);
        AuthInfoVo info;
        ASSERT_TRUE(AuthInfoVo::FromJson(quick.getAuthInfo().Reveal(), info));
        EXPECT_EQ(info.type, c.type) << c.platform;
    }
    // Without setChannel the id is the adapter's own default.
    QuickSDKHandler fresh;
    EXPECT_EQ(fresh.channelId(), "quick");
}

TEST_F(ChannelAdapters, QuickLoginAuthInfoAndPayment) {
    // The type comes back twice, as the number in channleKey and as the text "23" in channel_code.
    // The id set on the next line fills uid, while iuid comes from the user passed to
    // onLoginSuccess.
    Aggregator::SetChannelType(23);
    Aggregator::SetUserId("qk-user-1");
    auto adapter = std::make_unique<QuickSDKHandler>();
    adapter->setChannel("Quick_1st");
    QuickSDKHandler& quick = *adapter;
    MwsdkGameHandler::Sdk = std::move(adapter);
    host::GameObject& callbacks = host::GameObject::Create("QuickCallback");
    callbacks.AddComponent<QuickSDKCallbackHandler>();
    engine_.Step();  // its start registers it as the listener
    ASSERT_NE(Aggregator::listener(), nullptr);
    Aggregator::listener()->onLoginSuccess({"u-1", "侠客", host::Secret("quick-tok-9"), ""});
    EXPECT_TRUE(quick.isSDKLoginSuccess());
    EXPECT_EQ(quick.channleKey(), 23);
    AuthInfoVo info;
    ASSERT_TRUE(AuthInfoVo::FromJson(quick.getAuthInfo().Reveal(), info));
    EXPECT_EQ(info.iuid, "u-1");
    EXPECT_EQ(info.accName, "侠客");
    EXPECT_EQ(info.token, "quick-tok-9");
    EXPECT_EQ(info.uid, "qk-user-1");
    EXPECT_EQ(info.channel_code, "23");
    quick.pay(3, "ord-5", "");
    ASSERT_EQ(Aggregator::Calls().size(), 1u);
    const Aggregator::Call& pay = Aggregator::Calls()[0];
    EXPECT_EQ(pay.name, "pay");
    // Order and role may be absent from a recorded call, so both are checked before they are
    // dereferenced.
    ASSERT_TRUE(pay.order && pay.role);
    EXPECT_EQ(pay.order->amount, 6.0);
    EXPECT_EQ(pay.order->count, 1);
    EXPECT_EQ(pay.order->goodsID, "com.wuxia.monthcard");
    EXPECT_EQ(pay.order->cpOrderID, "ord-5");
    EXPECT_EQ(pay.role->gameRoleID, "900001");
    EXPECT_EQ(pay.role->vipLevel, "1");
    EXPECT_EQ(pay.role->serverID, "7");
    Aggregator::listener()->onLogoutSuccess();
    EXPECT_FALSE(quick.isSDKLoginSuccess());
    AuthInfoVo after;
    ASSERT_TRUE(AuthInfoVo::FromJson(quick.getAuthInfo().Reveal(), after));
    EXPECT_EQ(after.token, "") << "no user held after the logout";
    // Switching accounts logs in by itself: the new user replaces the old one with no login call
    // in between.
    Aggregator::listener()->onSwitchAccountSuccess({"u-2", "新号", host::Secret("quick-tok-10"), ""});
    EXPECT_TRUE(quick.isSDKLoginSuccess());
    EXPECT_EQ(quick.UserInfo()->uid, "u-2");
    for (const std::string& line : logs) EXPECT_EQ(line.find("quick-tok-"), std::string::npos) << line;
}

TEST_F(ChannelAdapters, QuickExitUsesTheChannelsDialogWhenItHasOne) {
    QuickSDKHandler quick;
    Aggregator::SetHasExitDialog(true);
    quick.exit();
    ASSERT_EQ(Aggregator::Calls().size(), 1u);
    EXPECT_EQ(Aggregator::Calls()[0].name, "exit");
    // The channel's dialog has only been asked for so far; its answer arrives through onExit, and
    // that is what ends the game.
    quick.onExit("");
    EXPECT_EQ(Aggregator::Calls().back().name, "exitGame");
}

}  // namespace

namespace {

TEST_F(ChannelAdapters, TheStartScenesHandlerLoadsTheMainSceneASecondLater) {
    bool loaded = false;
    // Registered before the handler exists, so that the scene is known when the load comes. The
    // callback writes to a local variable, which outlives both loops.
    engine_.Scenes().RegisterScene(SDKInitHandler::kMainScene, [&](host::Scene&) { loaded = true; });
    host::GameObject::Create("Start").AddComponent<SDKInitHandler>();
    for (int i = 0; i < 25; ++i) {  // 0.83 s
        clock_.Advance(1.0 / 30);
        engine_.Step();
    }
    EXPECT_FALSE(loaded);
    // Up to 15 more frames, 40 in all or 1.33 s, which leaves room past the one-second mark; the
    // loop ends as soon as the scene has loaded.
    for (int i = 0; i < 15 && !loaded; ++i) {
        clock_.Advance(1.0 / 30);
        engine_.Step();
    }
    EXPECT_TRUE(loaded);
}

}  // namespace
