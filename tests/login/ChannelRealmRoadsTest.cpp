// Store-channel builds other than the maker's own, against the realm over 127.0.0.1: the scripted
// Android side answers each channel's SDK login with the proof the realm's auth service handed
// out, the enter button authenticates it, and the service's token logs the account in with 1040.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "../realm/Fetch.h"
#include "LoginRoadFixture.h"
#include "host/android/AndroidBridge.h"
#include "host/log/Secret.h"
#include "host/prefs/Prefs.h"
#include "login/flow/UserProxy.h"
#include "realm/login/BridgeScript.h"

namespace {

using namespace login_test;

// A build of one platform id: its adapter and callback handler as the first-scene handler makes
// them, the Android side answering with the realm's script.
class StoreChannelBuild : public LoginRoad {
protected:
    void TearDown() override {
        LoginRoad::TearDown();
        host::AndroidBridge::ResetForTests();
    }
    // `forge`: the login answer carries another token than the one the realm handed out.
    void MakeBuild(const std::string& platform, bool forge = false) {
        host::AndroidBridge::ResetForTests();
        std::optional<realm::BridgeScript> made = realm::BridgeScript::For(auth, platform);
        ASSERT_TRUE(made) << platform;
        script = *made;
        if (forge) {
            const std::size_t at = script.loginText.find(script.sign);
            ASSERT_NE(at, std::string::npos);
            script.loginText.replace(at, script.sign.size(), "forged-proof-0000");
        }
        const std::string object = "SDKCallback_" + platform;
        std::string error;
        ASSERT_TRUE(host::AndroidBridge::LoadScript(script.Text(object), &error)) << error;
        MwsdkGameHandler::Sdk = MwsdkGameHandler::CreateAdapter(platform, nullptr);
        ASSERT_NE(MwsdkGameHandler::Sdk, nullptr) << platform;
        MwsdkGameHandler::AddCallbackHandler(platform, host::GameObject::Create(object));
        // The Tencent choice screen presses the account kind of the last login by itself.
        host::Prefs::SetString(UserProxy::YSDK_LOGIN_TYPE, "1");
    }
    ISDKInterface& Sdk() { return *MwsdkGameHandler::Sdk; }
    // The adapter's channel and auth-info record, posted as the enter-game screen posts them.
    nlohmann::json Authenticate(const std::string& channel, const std::string& info) {
        const test::Fetched answer = test::Fetch(
            auth.AuthUrl(),
            "channel=" + host::Secret::FormEncode(channel) + "&info=" + host::Secret::FormEncode(info),
            caFile.string());
        EXPECT_EQ(answer.status, 200) << answer.error;
        return nlohmann::json::parse(answer.body, nullptr, false);
    }

    realm::BridgeScript script;
};

// Every channel of the realm's table against the client's own adapter of that platform id: the
// login through the bridge is held, its record is accepted for the uid the script names, and a
// wrong, missing or moved proof is refused.
TEST_F(StoreChannelBuild, EveryBridgeChannelsLoginIsAcceptedAndAForgedOneRefused) {
    BuildClient();
    const auto platforms = realm::BridgeScript::Platforms();
    ASSERT_EQ(platforms.size(), 17u);
    std::vector<std::string> signs;
    for (std::string_view platform : platforms) {
        SCOPED_TRACE(std::string(platform));
        MakeBuild(std::string(platform));
        signs.push_back(script.sign);
        Sdk().login();
        ASSERT_TRUE(FramesUntil([&] { return Sdk().isSDKLoginSuccess(); }));
        ASSERT_EQ(host::AndroidBridge::CallsOf(script.loginMethods[0]).size(), 1u);
        const std::string channel = Sdk().getAuthChannel();
        EXPECT_EQ(channel, script.authChannel);
        const std::string info = Sdk().getAuthInfo().Reveal();

        const nlohmann::json accepted = Authenticate(channel, info);
        EXPECT_EQ(accepted.value("success", ""), "true") << accepted.dump();
        EXPECT_EQ(accepted.value("uid", ""), script.uid);

        nlohmann::ordered_json record = nlohmann::ordered_json::parse(info);
        ASSERT_EQ(record.at("token"), script.sign);
        struct Tamper {
            const char* what;
            std::string channel;
            std::function<void(nlohmann::ordered_json&)> change;
            const char* reason;
        };
        const Tamper tampers[] = {
            {"a wrong proof", channel, [](auto& r) { r["token"] = "not-the-proof"; }, "1"},
            {"no proof", channel, [](auto& r) { r.erase("token"); }, "1"},
            {"another user's record", channel,
             [](auto& r) {
                 if (r["iuid"] != "")
                     r["iuid"] = "someone_else";
                 else
                     r["channelKey"] = "elsewhere_android";
             },
             "1"},
            {"another channel", "nochannel", [](auto&) {}, "3"},
        };
        for (const Tamper& tamper : tampers) {
            nlohmann::ordered_json changed = record;
            tamper.change(changed);
            const nlohmann::json refused = Authenticate(tamper.channel, changed.dump());
            EXPECT_EQ(refused.value("success", ""), "false") << tamper.what;
            EXPECT_EQ(refused.value("reason", ""), tamper.reason) << tamper.what;
        }
        EXPECT_EQ(Authenticate(channel, "not json").value("reason", ""), "1");
    }
    for (const std::string& line : log)
        for (const std::string& sign : signs) EXPECT_EQ(line.find(sign), std::string::npos) << line;
}

struct RoadCase {
    std::string name;
    std::string platform;
    std::string channel;
    // The exact auth-info record; DEVICE and SIGN stand for the device id and the proof.
    std::string info;
    std::string channelId;
    int channleKey;
};

// Test names and failure messages name the build.
void PrintTo(const RoadCase& road, std::ostream* out) { *out << road.platform; }

const RoadCase kRoads[] = {
    {"Xiaomi", "XiaoMi", "miGame",
     R"({"iuid":"miGame_demo","pwd":"E7D1388237A224119FC7070AA0DCEE22","accName":"miGame_demo",)"
     R"("channelKey":"miGame_android","deviceId":"DEVICE","token":"SIGN","uid":"miGame_demo",)"
     R"("channel_code":"miGame","ts":"","playerId":"","playerLevel":"","type":"","isDebug":"0"})",
     "miGame_android", 2157},
    {"Tencent", "YSDK", "ysdk",
     R"({"iuid":"ysdk_demo","pwd":"","accName":"","channelKey":"ysdk_android","deviceId":"DEVICE",)"
     R"("token":"SIGN","uid":"","channel_code":"","ts":"","playerId":"","playerLevel":"","type":"1",)"
     R"("isDebug":"1"})",
     "ysdk_android", 0},
    {"M4399", "4399", "game4399",
     R"({"iuid":"game4399_demo","pwd":"","accName":"4399玩家","channelKey":"game4399_android",)"
     R"("deviceId":"DEVICE","token":"SIGN","uid":"game4399_demo","channel_code":"game4399","ts":"",)"
     R"("playerId":"","playerLevel":"","type":"","isDebug":"0"})",
     "game4399_android", 0},
};

// The whole road of a build: the first press opens the channel's login (for Tencent, the account
// choice, which presses WeChat by itself), the second authenticates and logs in.
class StoreChannelRoad : public StoreChannelBuild, public testing::WithParamInterface<RoadCase> {
protected:
    void Open(const std::string& platform, bool forge = false) {
        MakeBuild(platform, forge);
        BuildClient({NotificationConstant::SHOW_ENTER_GAME_UI});
        Send(NotificationConstant::REQUEST_SERVERLIST);
        ASSERT_TRUE(FramesUntil([&] { return EnterUp(); }));
    }
    bool EnterUp() { return Live(std::string(kGame) + "EnterGameView/BtnEnterGame"); }
    bool Enter() { return Click(std::string(kGame) + "EnterGameView/BtnEnterGame"); }
};

TEST_P(StoreChannelRoad, LogsInThroughTheBridgeTheAuthServiceAnd1040) {
    const RoadCase& c = GetParam();
    Open(c.platform);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(FramesUntil([&] { return Sdk().isSDKLoginSuccess() && EnterUp(); }));
    EXPECT_EQ(host::AndroidBridge::CallsOf(script.loginMethods[0]).size(), 1u);
    EXPECT_EQ(User()->userPo(), nullptr) << "the first press only opens the channel's login";
    EXPECT_TRUE(auth.Posts().empty());
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(FramesUntil([&] { return User()->userPo() != nullptr; }));

    const auto posts = auth.Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].form.at("channel"), c.channel);
    std::string info = c.info;
    info.replace(info.find("DEVICE"), 6, Sdk().deviceInfo());
    info.replace(info.find("SIGN"), 4, script.sign);
    EXPECT_EQ(posts[0].form.at("info"), info);
    const auto requests = desk.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].commandId, 1040);
    EXPECT_EQ(requests[0].iuid, script.uid);
    EXPECT_EQ(requests[0].deviceId, Sdk().deviceInfo());
    EXPECT_EQ(requests[0].channelId, c.channelId);
    EXPECT_EQ(requests[0].channleKey, c.channleKey);
    EXPECT_EQ(requests[0].result, std::optional<std::uint8_t>(1));
    for (const std::string& line : log) EXPECT_EQ(line.find(script.sign), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Builds, StoreChannelRoad, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<RoadCase>& info) { return info.param.name; });

class StoreChannelRefusal : public StoreChannelRoad {};

TEST_F(StoreChannelRefusal, AProofTheRealmDidNotHandOutIsRefusedAndLogsNoAccountIn) {
    Open("XiaoMi", /*forge=*/true);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(FramesUntil([&] { return Sdk().isSDKLoginSuccess() && EnterUp(); }));
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(FramesUntil([&] { return MessageBox::messageBoxView() != nullptr; }));
    EXPECT_EQ(MessageBox::messageBoxView()->txtTitle->text, "认证服务器登录错误！");
    EXPECT_EQ(MessageBox::messageBoxView()->txtDetailMsg->text, "验证失败,请重新登录");
    ASSERT_EQ(auth.Posts().size(), 1u);
    EXPECT_TRUE(desk.Requests().empty()) << "no login token was issued";
    EXPECT_EQ(User()->userPo(), nullptr);
}

}  // namespace
