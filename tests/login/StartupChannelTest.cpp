/*
 * Covers start-up from version.txt to the main scene: the text fills the building configuration,
 * its platform id selects a store adapter, and analytics calls are recorded on the way. Plain
 * tests call the static functions directly, while the FirstScene fixture writes a package folder,
 * runs the handler in an engine on a hand-driven clock and then looks at what was left behind.
 * Adapter, configuration and analytics log are static, so the fixture resets them after each test
 * and the analytics tests clear the log before they count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "core/records/BuildingConfig.h"
#include "host/analytics/Analytics.h"
#include "host/prefs/Prefs.h"
#include "host/scene/Application.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "login/channels/OppoSDK.h"
#include "login/channels/QuarnelSDK.h"
#include "login/channels/QuickSDKHandler.h"
#include "login/channels/StoreCallbackHandler.h"
#include "login/channels/StoreChannelRows.h"
#include "login/channels/TalkingDataUtil.h"
#include "login/channels/VivoSDK.h"
#include "login/flow/MwsdkGameHandler.h"
#include "support/TestFolder.h"

namespace {

// The id is matched exactly: neither a different case ("oppo") nor a trailing line break
// ("Oppo\n") finds an adapter, so the caller has to trim the text first.
TEST(MwsdkGameHandlerTest, ThePlatformIdChoosesTheAdapter) {
    struct Case {
        const char* platform;
        const char* adapter;  // nullptr: none
        const char* handler;
    };
    const Case cases[] = {
        {"Oppo", "OppoSDK", "OppoSDKCallbackHandler"},
        {"Vivo", "VivoSDK", "VivoSDKCallback"},
        {"Jinli", "JinLiSDK", "JinLiSDKCallbackHandler"},
        {"oppo", nullptr, ""},
        {"QOV", nullptr, ""},
        {"Oppo\n", nullptr, ""},
    };
    for (const Case& c : cases) {
        std::string handler;
        auto adapter = MwsdkGameHandler::CreateAdapter(c.platform, &handler);
        if (!c.adapter) {
            EXPECT_EQ(adapter, nullptr) << c.platform;
            continue;
        }
        // The store channels' own adapters, which take no channel.
        const std::string name = dynamic_cast<OppoSDK*>(adapter.get())    ? "OppoSDK"
                                 : dynamic_cast<VivoSDK*>(adapter.get())  ? "VivoSDK"
                                 : dynamic_cast<JinLiSDK*>(adapter.get()) ? "JinLiSDK"
                                                                          : "";
        EXPECT_EQ(name, c.adapter);
        EXPECT_EQ(handler, c.handler);
    }
    // The built adapters: the maker's own channel, told its platform id.
    for (const char* platform : {"quarnel", "haoyou_quarn", "taptap_quarn", "union_quarn"}) {
        std::string handler;
        auto adapter = MwsdkGameHandler::CreateAdapter(platform, &handler);
        ASSERT_NE(dynamic_cast<QuarnelSDK*>(adapter.get()), nullptr) << platform;
        // The channel is the platform id plus a suffix, so "taptap_quarn" gives
        // "taptap_quarn_android". Four ids share one adapter class and differ in this text.
        EXPECT_EQ(adapter->channelId(), std::string(platform) + "_android");
        EXPECT_EQ(handler, "QuarnelSDKCallbackHandler");
    }
    std::string handler;
    // Unlike the ids above, this one is passed on as it stands, without the "_android" suffix.
    auto quick = MwsdkGameHandler::CreateAdapter("Quick_2nd", &handler);
    ASSERT_NE(dynamic_cast<QuickSDKHandler*>(quick.get()), nullptr);
    EXPECT_EQ(quick->channelId(), "Quick_2nd") << "told its platform id";
    EXPECT_EQ(handler, "QuickSDKCallbackHandler");
}

TEST(MwsdkGameHandlerTest, VersionCodeOfADottedVersion) {
    // The sum is 1002003: the second and third parts each have three decimal digits of room.
    EXPECT_EQ(MwsdkGameHandler::getVersionCodeByVersionName("1.2.3"), 1 * 1000000 + 2 * 1000 + 3);
}

// A missing or unreadable part counts 0 and parts past the third are not read.
TEST(MwsdkGameHandlerTest, VersionCodeOfShortLongAndBrokenVersions) {
    // An empty part keeps its place, so "1..3" is 1000003 and not 1003000. In "x.2.y" the
    // unreadable outer parts count 0 and the middle one still adds 2000.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"7", 7000000}, {"1.2.", 1002000}, {"1..3", 1000003}, {"1.2.3.4", 1002003}, {"x.2.y", 2000},
    };
    for (const auto& [version, code] : cases)
        EXPECT_EQ(MwsdkGameHandler::getVersionCodeByVersionName(version), code) << '"' << version << '"';
}

class FirstScene : public ::testing::Test {
protected:
    // Declared before the engine, which is built on this clock; members are destroyed in reverse
    // order, so the clock also outlives it.
    host::ManualClock clock;
    host::Engine engine{clock};
    // One package a test: CTest runs the tests of this file side by side.
    std::filesystem::path package =
        std::filesystem::path(testing::TempDir()) /
        (std::string("first_scene_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    bool mainLoaded = false;

    // Plays the first scene for a given version text. The file and the data path must be in place
    // before the handler's object exists and the frames run.
    void Run(const std::string& versionText) {
        std::filesystem::create_directories(package);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the handler can read it. Binary mode keeps a line break exactly as given.
        std::ofstream(package / "version.txt", std::ios::binary) << versionText;
        host::Application::SetDataPath(package);
        engine.Scenes().RegisterScene(MwsdkGameHandler::kMainScene,
                                      [this](host::Scene&) { mainLoaded = true; });
        host::GameObject& callbacks = host::GameObject::Create("Callbacks");
        // Keeps the object through the change to the main scene; the adapter's callback handler is
        // added to it and has to survive that change.
        engine.Scenes().DontDestroyOnLoad(callbacks);
        callbacksObject = &callbacks;
        handler = &host::GameObject::Create("First").AddComponent<MwsdkGameHandler>();
        // Set before the first engine step, since the component is created without it.
        handler->callbackObject = &callbacks;
        // Twenty frames of 1/30 s make about 0.67 s of game time. There is no wait condition, so
        // the whole start-up has to fit into these frames.
        for (int i = 0; i < 20; ++i) {
            clock.Advance(1.0 / 30);
            engine.Step();
        }
    }
    void TearDown() override {
        MwsdkGameHandler::ResetForTests();
        BuildingConfig::ResetForTests();
        TalkingDataUtil::ResetForTests();
        host::Analytics::ResetForTests();
    }
    host::Handle<MwsdkGameHandler> handler;
    host::Handle<host::GameObject> callbacksObject;
};

TEST_F(FirstScene, EightFieldsSetTheConfigurationAndTheAdapterBeforeTheMainScene) {
    // Counted from 0, field 3 is the platform, 5 the list host, 6 the channel and 7 the client
    // version. The trailing line break belongs to the last field and must not end up in it.
    Run("a,b,3,Vivo,d,listhost,chan,2.0\n");
    EXPECT_EQ(BuildingConfig::serverListHost(), "listhost");
    EXPECT_EQ(BuildingConfig::clientChannel, "chan");
    EXPECT_EQ(BuildingConfig::clientVersion, "2.0") << "trimmed: no line break in the list query";
    // None of the eight fields contains 1.0.6, so this value does not come from the file.
    EXPECT_EQ(BuildingConfig::serverVersion, "1.0.6");
    ASSERT_NE(MwsdkGameHandler::Sdk, nullptr);
    EXPECT_NE(dynamic_cast<VivoSDK*>(MwsdkGameHandler::Sdk.get()), nullptr);
    // Checked after the main scene has loaded, so the object really was kept across the change.
    ASSERT_TRUE(callbacksObject);
    auto* added = callbacksObject->GetComponent<StoreCallbackHandler>();
    ASSERT_NE(added, nullptr) << "the adapter's callback handler is on the kept object";
    EXPECT_EQ(added->ClassName(), "VivoSDKCallback");
    EXPECT_TRUE(mainLoaded);
    EXPECT_EQ(TalkingDataUtil::channelId, "chan");
    const auto& sent = host::Analytics::Sent();
    // Guards the indexes below, which go up to 3. The second call is not checked by name.
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(sent[0].name, "onStart");
    EXPECT_EQ(sent[2].name, "onEvent");
    EXPECT_EQ(sent[3].name, "installTracking.init");
    EXPECT_EQ(sent[3].fields[0].second, "") << "the install-tracking key ships empty";
    EXPECT_EQ(sent[0].fields[0].second, "") << "the analytics id ships empty";
    EXPECT_NE(BuildingConfig::getServerListURL().find("clientVersion=2.0"), std::string::npos);
}

TEST_F(FirstScene, ALowerCasePlatformMakesNoAdapterButTheMainSceneStillLoads) {
    // An unmatched platform is no reason to stop: the adapter stays null and start-up goes on.
    Run("a,b,3,oppo,d,listhost,chan,2.0");
    EXPECT_EQ(MwsdkGameHandler::Sdk, nullptr);
    EXPECT_TRUE(mainLoaded);
}

TEST_F(FirstScene, ABrokenVersionFileStopsOnTheFirstScene) {
    // Differs from the working text in field 2, where "x3" is not a number. That ends start-up
    // before an adapter is made, the main scene is loaded or an analytics call is sent.
    Run("a,b,x3,Vivo,d,listhost,chan,2.0");
    EXPECT_EQ(MwsdkGameHandler::Sdk, nullptr);
    EXPECT_FALSE(mainLoaded);
    EXPECT_TRUE(host::Analytics::Sent().empty());
}

TEST(TalkingDataUtilTest, FunnelEventsOutsideTheTableSendNothing) {
    // The log is static and may hold calls from tests that ran earlier in the same process.
    host::Analytics::ResetForTests();
    TalkingDataUtil::AddBuriedEventID(8);
    TalkingDataUtil::AddBuriedEventID(16);
    TalkingDataUtil::AddBuriedEventID(0);
    EXPECT_TRUE(host::Analytics::Sent().empty());
    // An id from the table sends one call with two fields, the id itself and the table's name and
    // text for that step.
    TalkingDataUtil::AddBuriedEventID(5);
    ASSERT_EQ(host::Analytics::Sent().size(), 1u);
    EXPECT_EQ(
        host::Analytics::Sent()[0].fields,
        (host::Analytics::Fields{{"eventId", "5"}, {"自定义事件5", "客户端开始加载资源（配置文件TXT等）"}}));
    TalkingDataUtil::syncAccount(0);
    EXPECT_EQ(host::Analytics::Sent().size(), 1u) << "level 0 is only logged";
}

TEST(TalkingDataUtilTest, Event301IsSentOncePerDeviceAcrossRuns) {
    const auto file = test::OwnTempPath("talkingdata_prefs.sqlite");
    // A mark left by an earlier run would suppress even the first 301, so the test starts without
    // the file.
    std::filesystem::remove(file);
    std::string error;
    ASSERT_TRUE(host::Prefs::Open(file, error)) << error;
    host::Analytics::ResetForTests();
    TalkingDataUtil::addBuried(301, "k", "v");
    TalkingDataUtil::addBuried(301, "k", "v");
    TalkingDataUtil::addBuried(9, "k", "v");
    TalkingDataUtil::addBuried(9, "k", "v");
    // Closing and reopening the file plays the part of a program restart: the third 301 can be
    // held back only by what was stored. The analytics log is not cleared here, so the counts
    // below span both runs.
    host::Prefs::Close();
    ASSERT_TRUE(host::Prefs::Open(file, error)) << error;
    TalkingDataUtil::addBuried(301, "k", "v");
    host::Prefs::Close();
    int sent301 = 0, sent9 = 0;
    for (const auto& call : host::Analytics::Sent()) {
        // The comparison adds 0 or 1. Of three calls with 301 one is sent, while both calls with 9
        // go through, as the limit does not apply to that id.
        sent301 += call.fields[0].second == "301";
        sent9 += call.fields[0].second == "9";
    }
    EXPECT_EQ(sent301, 1);
    EXPECT_EQ(sent9, 2);
}

}  // namespace
