/*
 * Plays a channel login, the account login and a purchase end to end against a realm running
 * inside the test. The fixture writes a one-row recharge bundle, starts the realm, turns the
 * realm's auth service into a bridge script and installs the channel adapter whose calls that
 * script answers. Each test then drives the adapter or the proxies, steps frames until the awaited
 * effect appears, and compares what the realm received with what the bridge was asked to pay.
 * Bridge, aggregator, bundle registry and static tables are shared statics, so they are reset
 * around each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "../realm/Fetch.h"
#include "LoginWorld.h"
#include "account/UserPersistentData.h"
#include "core/data/StaticDataManager.h"
#include "core/net/ProtocolIn.h"
#include "features/welfare/RechargeMessage.h"
#include "features/welfare/RechargeProxy.h"
#include "host/android/AndroidBridge.h"
#include "host/android/ChannelAggregator.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/log/Secret.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/QuarnelSDK.h"
#include "login/channels/QuarnelSDKCallbackHandler.h"
#include "login/channels/QuickSDKHandler.h"
#include "login/channels/SDKInterface.h"
#include "realm/login/BridgeScript.h"
#include "realm/login/LoginRealm.h"
#include "realm/net/Frames.h"
#include "support/TestFolder.h"

namespace {

using realm::Bytes;

Bytes Text(const std::string& text) {
    Bytes bytes{static_cast<std::uint8_t>(text.size() & 0xFF), static_cast<std::uint8_t>(text.size() >> 8)};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// A "quarnel" build against the realm: the scripted Android side answers the channel login, the
// realm's auth service accepts the proof it handed out, the game server takes the channel's 1040
// and makes the order the payment goes to.
class QuarnelRoad : public LoginWorld {
protected:
    // The order matters: the bundle must be loaded before the recharge row is asked for, and the
    // realm must run before the script and the server list can be made from it. A failed ASSERT
    // here ends the set-up and gtest skips the test body, but TearDown still runs.
    void SetUp() override {
        LoginWorld::SetUp();
        // The recorded calls are static, so a "pay" left by an earlier test in the same process
        // would satisfy the waits below at once.
        host::AndroidBridge::ResetForTests();
        host::ChannelAggregator::ResetForTests();
        // One folder a test: CTest runs the tests of this file side by side.
        dir = std::filesystem::path(testing::TempDir()) /
              (std::string("quarnel_road_") + testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left the folder behind; starting from an empty one
        // keeps old files out of this test.
        test::RemoveTree(dir);
        std::filesystem::create_directories(dir / "config");
        host::BundleWriter writer;
        writer.Add("Config/Normal/Recharge.xml",
                   R"(<RECORDS><RECORD id="3" price="6" titleName="月卡" des="每日领取元宝" )"
                   R"(androidID="com.wuxia.monthcard" /></RECORDS>)");
        std::string error;
        ASSERT_TRUE(writer.Write(dir / "config" / StaticDataManager::kNormalBundle, error)) << error;
        host::BundleRegistry::SetFolder(dir / "config");
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
        facade->RegisterProxy(std::make_unique<RechargeProxy>());
        // The login world's table has the account decoders; the order reply joins them.
        Message::RechargeMessage::RegisterDecoders(CommandManager::Instance());
        // Done before the adapter is installed below; the purchase test goes through RechargeProxy
        // and relies on its request ending at that adapter.
        SDKInterface::BindRechargeChannel();

        realm::LoginRealm::Options options;
        // The first test gives this same path to test::Fetch as its CA file, so the two have to
        // stay in step.
        options.caFile = dir / "ca.pem";
        ASSERT_TRUE(login.Start(error, options)) << error;
        // Needs the started auth service. The script is kept as a member because its sign is later
        // compared with the posted token and searched for in the logs.
        script = realm::BridgeScript::Quarnel(login.auth());
        const std::filesystem::path file = dir / "bridge.txt";
        ASSERT_TRUE(script.Write(file, "SDKCallback", error)) << error;
        // The mask leaves the permission bits alone and the comparison is exact: mode 0600 passes,
        // while a group or other bit fails just as a missing owner bit does.
        EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        ASSERT_TRUE(host::AndroidBridge::LoadScriptFile(file.string(), &error)) << error;

        auto adapter = std::make_unique<QuarnelSDK>();
        adapter->setChannel("quarnel");
        // The raw pointer is taken before the move, since the handler owns the adapter from the
        // next line on. It stays valid as long as nobody replaces MwsdkGameHandler::Sdk.
        sdk = adapter.get();
        MwsdkGameHandler::Sdk = std::move(adapter);
        // The object's name has to equal the "SDKCallback" passed to script.Write, because that is
        // the receiver the scripted answers are addressed to.
        host::GameObject& callbacks = host::GameObject::Create("SDKCallback");
        callbacks.AddComponent<QuarnelSDKCallbackHandler>();

        Proxy<HttpRequestServerListProxy>().httpRequestServerListSuccess(
            realm::ListService::ListJson({login.listed()}));
        // The list is not readable as soon as it is handed over, so frames run until the server
        // can be looked up by its id.
        ASSERT_TRUE(FramesUntil([this] {
            return Proxy<HttpRequestServerListProxy>().GetServerInfoById(login.listed().serverId) != nullptr;
        }));
        // Starts from the stored record if there is one, so that only the two server fields
        // change. The payment arguments are later expected to carry this server's id.
        UserPersistentDataVO record = UserPersistentData::Get().value_or(UserPersistentDataVO{});
        record.nSelectedServerId = login.listed().serverId;
        record.strServerName = login.listed().serverName;
        UserPersistentData::Save(record);
    }
    // The base is torn down while the realm still runs, and the folder goes last, after the
    // registry has let go of the bundle read from it.
    void TearDown() override {
        LoginWorld::TearDown();
        login.Stop();
        host::AndroidBridge::ResetForTests();
        host::ChannelAggregator::ResetForTests();
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        test::RemoveTree(dir);
    }

    std::filesystem::path dir;
    realm::LoginRealm login;
    realm::BridgeScript script;
    // Borrowed from MwsdkGameHandler::Sdk, which owns it.
    QuarnelSDK* sdk = nullptr;
};

TEST_F(QuarnelRoad, LogsInThroughTheChannelAndPaysTheServersOrder) {
    // The channel login: the scripted Android side answers a frame later.
    sdk->login();
    // login() only sends the request; the success flag must still be down until a later frame
    // delivers the scripted answer.
    EXPECT_FALSE(sdk->isSDKLoginSuccess());
    ASSERT_TRUE(FramesUntil([this] { return sdk->isSDKLoginSuccess(); }));
    EXPECT_EQ(sdk->UserName(), "demo");

    // The enter button's authentication: the channel and the auth-info record as form fields.
    const std::string channel = sdk->getAuthChannel();
    const host::Secret info = sdk->getAuthInfo();
    // Both values are form-encoded because the info is JSON text, and a raw & or = in it would
    // split the body into the wrong fields.
    const test::Fetched auth = test::Fetch(
        login.auth().AuthUrl(),
        "channel=" + host::Secret::FormEncode(channel) + "&info=" + host::Secret::FormEncode(info.Reveal()),
        (dir / "ca.pem").string());
    ASSERT_EQ(auth.status, 200) << auth.error;
    const auto posts = login.auth().Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].form.at("channel"), "quarnel");
    AuthInfoVo posted;
    // The record is parsed back from the form field, so the check covers the encoding and the JSON
    // together without depending on the order of its keys.
    ASSERT_TRUE(AuthInfoVo::FromJson(posts[0].form.at("info"), posted));
    EXPECT_EQ(posted.token, script.sign);
    EXPECT_EQ(posted.iuid, "quarnel_android_demo");
    const nlohmann::json answer = nlohmann::json::parse(auth.body);
    // The answer carries success as the string "true"; a JSON boolean would not compare equal.
    ASSERT_EQ(answer.at("success"), "true") << auth.body;
    const std::string uid = answer.at("uid");
    const std::string token = answer.at("token");
    sdk->setExt(token);

    // 1040 with the channel's id, key 39 and the bridge's IMEI as the device.
    Proxy<GameServerProxy>().OnLogin(uid, host::Secret(token), host::Secret(), sdk->deviceInfo(),
                                     sdk->channelId(), sdk->channleKey());
    ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI); }));
    const auto sent = login.server().ReceivedWithId(ProtocolIn::CMD_LOGIN_TOKEN);
    ASSERT_EQ(sent.size(), 1u);
    // The payload starts with the id in little-endian order: 10 04 is 0x0410, or 1040. Five
    // length-prefixed strings follow; the empty one is 00 00 and the 15-digit IMEI starts with 0F
    // 00. The last eight bytes hold two 32-bit numbers, the key 39 and then 1.
    EXPECT_EQ(sent[0],
              realm::Concat({Bytes{0x10, 0x04}, Text(uid), Text(token), Text(""), Text("860000000000042"),
                             Text("quarnel_android"), Bytes{39, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}}));
    ASSERT_NE(Proxy<UserProxy>().userPo(), nullptr) << "the account answer and its role list arrived";

    // The order: 29014 with the row's code, count 1 and the server's address; the reply pays.
    sdk->getOrder(3);
    ASSERT_TRUE(FramesUntil([] { return !host::AndroidBridge::CallsOf("pay").empty(); }));
    const auto orders = login.server().ReceivedWithId(29014);
    ASSERT_EQ(orders.size(), 1u);
    // 56 71 is 0x7156, or 29014, followed by row id 3 in four bytes, the 19-byte product code with
    // prefix 13 00, the count 1 in four bytes and the address.
    EXPECT_EQ(orders[0],
              realm::Concat({Bytes{0x56, 0x71, 0x03, 0x00, 0x00, 0x00}, Text("com.wuxia.monthcard"),
                             Bytes{0x01, 0x00, 0x00, 0x00}, Text("127.0.0.1")}));
    EXPECT_EQ(host::Prefs::GetString("productId"), "com.wuxia.monthcard");
    const auto pay = host::AndroidBridge::CallsOf("pay");
    // The bridge takes its arguments by position. The price, title and description come from the
    // recharge row written in SetUp, the server id from the list, and the last one is the id of
    // the first order the realm's desk made.
    const std::vector<host::AndroidBridge::Argument> expected{std::string("0"),
                                                              std::string("6"),
                                                              std::to_string(login.listed().serverId),
                                                              std::string("月卡"),
                                                              std::string("每日领取元宝"),
                                                              realm::OrderDesk::OrderId(1)};
    EXPECT_EQ(pay[0].arguments, expected);
    // Neither the channel's sign nor the account token may appear in a log line, wherever on the
    // road it was written.
    for (const std::string& line : logs) {
        EXPECT_EQ(line.find(script.sign), std::string::npos) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
}

// A purchase in a partner build: the partner's own adapter asks the realm for the order and its
// bridge pays the reply; no aggregator adapter takes its place.
TEST_F(QuarnelRoad, APurchaseIsPaidThroughThePartnersOwnAdapter) {
    // Issuing the token directly at the desk skips the channel login and the HTTPS request; the
    // name and token must match those given to OnLogin.
    login.desk().IssueAuthToken("quarnel_android_demo", "tok-1");
    Proxy<GameServerProxy>().OnLogin("quarnel_android_demo", host::Secret("tok-1"), host::Secret(), "",
                                     "quarnel_android", 39);
    ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI); }));
    // Remembered only to compare identity after the purchase: a replaced adapter would have a
    // different address.
    const ISDKInterface* partner = MwsdkGameHandler::Sdk.get();
    Proxy<RechargeProxy>().buyProductByRechargetId(3);
    ASSERT_TRUE(FramesUntil([] { return !host::AndroidBridge::CallsOf("pay").empty(); }));
    EXPECT_EQ(MwsdkGameHandler::Sdk.get(), partner);
    ASSERT_EQ(login.server().ReceivedWithId(29014).size(), 1u);
    const auto pay = host::AndroidBridge::CallsOf("pay");
    ASSERT_EQ(pay.size(), 1u);
    // The order id is the last argument, so this alone ties the payment to the order the realm
    // made.
    EXPECT_EQ(pay[0].arguments.back(), host::AndroidBridge::Argument(realm::OrderDesk::OrderId(1)));
    EXPECT_TRUE(host::ChannelAggregator::Calls().empty());
}

TEST_F(QuarnelRoad, AFailedOrderTipsAndPaysNothing) {
    // The failure is arranged for one order and has to be in place before getOrder sends the
    // request.
    login.orders().FailNextOrders(1);
    login.desk().IssueAuthToken("quarnel_android_demo", "tok-1");
    Proxy<GameServerProxy>().OnLogin("quarnel_android_demo", host::Secret("tok-1"), host::Secret(), "",
                                     "quarnel_android", 39);
    ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI); }));
    sdk->getOrder(3);
    // First waits on the server side until the request has arrived, then on the client side until
    // the refusal has been handled. Checking for payments any earlier would prove nothing, since
    // none could have happened yet.
    ASSERT_TRUE(login.server().WaitUntil(
        [](const std::vector<Bytes>& received) {
            // The size is tested before the two id bytes are read, so a payload shorter than an id
            // is skipped.
            for (const Bytes& payload : received)
                if (payload.size() >= 2 && payload[0] == 0x56 && payload[1] == 0x71) return true;
            return false;
        },
        kPatience));
    // The stored "-1" marks that the client has processed the failed order.
    ASSERT_TRUE(FramesUntil([] { return host::Prefs::GetString("orderid") == "-1"; }));
    EXPECT_TRUE(host::AndroidBridge::CallsOf("pay").empty());
}

}  // namespace
