/*
 * Runs the client's start-up and patching against the package, data folder and resource server
 * that PatchWorld provides. Four fixtures build on it: one plays the whole road to the server list
 * request, one repeats that over the built demo files, one updates a signed code file and one
 * downloads deferred bundles for a scene. Tests lay their files first, then start the client or
 * the patcher, and step frames until a notification, a dialog or a state appears. Singletons and
 * static settings carry state between the steps, so the fixtures reset several of them in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include "PatchWorld.h"
#include "assets/QOVStartup.h"
#include "assets/patch/CodeSignature.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facade/ClassCatalog.h"
#include "core/facade/GameFacade.h"
#include "core/loop/MainLoop.h"
#include "core/records/SystemParamPo.h"
#include "host/analytics/Analytics.h"
#include "host/android/AndroidBridge.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "login/channels/TalkingDataUtil.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/flow/StartupLogin.h"
#include "registry/RegisterAllClasses.h"
#include "ui/dialog/MessageBox.h"

namespace {

using Strings = std::vector<std::string>;

// The whole road as the executable runs it: first scene, main scene, patching, static data and
// the login request, with the client's own facade.
class StartupRoad : public PatchWorld {
protected:
    // Called by the test itself and not from SetUp, because the package and remote files have to
    // be in place before the client starts to read them.
    void BuildClient() {
        facade.reset();  // the client's facade takes over
        ClassCatalog& catalog = ClassCatalog::Instance();
        // The catalog is a singleton that TearDown leaves filled, so a later test in the same
        // process must not register the classes again.
        if (catalog.Size() == 0) RegisterAllClasses(catalog);
        // The watcher is registered before the start-up objects exist, so it also records the
        // earliest notifications.
        GameFacade::Instance().RegisterMediator(std::make_unique<Watcher>(*this));
        InstallStartupLogin();
        host::BundleRegistry::SetFolder(std::filesystem::path(CLIENT_BINARY_DIR) / "bundles");
        // This stores a builder for the main scene. It comes before the handler object is created,
        // so the scene is known by the time the handler can ask for it.
        engine->Scenes().RegisterScene(MwsdkGameHandler::kMainScene, [](host::Scene&) {
            host::GameObject::Create("Main").AddComponent<MainLoop>();
            host::GameObject::Create("QOVStartup").AddComponent<QOVStartup>();
        });
        host::GameObject::Create("MwsdkGameHandler").AddComponent<MwsdkGameHandler>();
    }
    void TearDown() override {
        PatchWorld::TearDown();
        // The facade was handed a Watcher that refers to this fixture, so it is reset while the
        // fixture still exists.
        GameFacade::ResetForTests();
        MwsdkGameHandler::ResetForTests();
        host::Analytics::ResetForTests();
    }

    Strings events;  // notification names and progress in order

private:
    class Watcher : public host::Mediator {
    public:
        explicit Watcher(StartupRoad& owner) : host::Mediator("StartupWatcher"), owner_(owner) {}
        std::vector<std::string> ListNotificationInterests() const override {
            return {NotificationConstant::SHOW_LOADING_GAME_DATA, NotificationConstant::REQUEST_SERVERLIST};
        }
        void HandleNotification(const host::Notification& n) override {
            // The pointer form of any_cast gives null for a body of another type instead of
            // throwing. A text body such as "loading|80" is stored as "80"; without a '|', find
            // gives npos, npos + 1 wraps to 0 and the whole text is kept. Other bodies are
            // recorded by notification name.
            if (const auto* body = std::any_cast<std::string>(&n.Body())) {
                owner_.events.push_back(body->substr(body->find('|') + 1));
            } else {
                owner_.events.push_back(n.Name());
            }
        }

    private:
        StartupRoad& owner_;
    };
};

TEST_F(StartupRoad, FromThePackageToTheServerListRequest) {
    WritePackageVersion();
    WriteRemoteVersion("android1_0_6", "android,1.0.6.3,10007,QOV,h,l,c,v\n");
    Lay({{"a.bundle", 1, 2}});
    BuildClient();
    ASSERT_TRUE(RunUntil([&] { return !events.empty() && events.back() == "REQUEST_SERVERLIST"; }));

    // The patcher's own progress comes first; start-up's values begin again at 0.
    const auto start = std::find(events.begin(), events.end(), "100") - 9;
    // Start lies nine places before the first "100", one for each value from "0" to "92". The
    // range runs on to the last event, so an extra or repeated notification in between fails the
    // comparison.
    EXPECT_EQ(Strings(start, events.end()),
              (Strings{"0", "5", "80", "82", "84", "86", "88", "90", "92", "100", "REQUEST_SERVERLIST"}));
    Strings funnel;
    for (const auto& call : host::Analytics::Sent()) {
        // The first field of an onEvent call holds the step's number; calls with other names are
        // passed over.
        if (call.name == "onEvent") funnel.push_back(call.fields[0].second);
    }
    EXPECT_EQ(funnel, (Strings{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(TalkingDataUtil::channelId, "qov");
    EXPECT_EQ(MwsdkGameHandler::Sdk, nullptr) << "QOV names no store channel";
    EXPECT_EQ(server->CountOf("a.bundle"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(data / "Video"));
}

// The demo's package and the realm's resource tree, as the build lays them out: the realm changed
// a row of the tables and added scene bundles.
class DemoRoad : public StartupRoad {
protected:
    // The base SetUp comes first because it prepares the folders copied into. The package version
    // is written after the copy, which overwrites existing files and could otherwise replace it.
    void SetUp() override {
        StartupRoad::SetUp();
        const std::filesystem::path built(CLIENT_BINARY_DIR);
        const auto options =
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy(built / "package", package, options);
        std::filesystem::copy(built / "resources", resources, options);
        WritePackageVersion();
    }
};

TEST_F(DemoRoad, StartUpReadsTheTableRowTheRealmChangedFromTheCacheWithoutAnotherRequest) {
    BuildClient();
    ASSERT_TRUE(RunUntil([&] { return !events.empty() && events.back() == "REQUEST_SERVERLIST"; }));

    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->param, "100|200|300|400") << "the package's copy says 1000";
    // Patching fetched the changed bundle once; opening it took it from the cache.
    EXPECT_EQ(server->CountOf("config_bundle_normal.bundle"), 1);
    // No request at all for this bundle: the realm did not change it, so the package's copy
    // serves, as the path check below confirms.
    EXPECT_EQ(server->CountOf("config_bundle_scenedeploy.bundle"), 0);
    const LoadedAssetBundle* normal = AssetBundleManager::GetLoadedAssetBundle("config_bundle_normal.bundle");
    ASSERT_NE(normal, nullptr);
    EXPECT_NE(normal->assetBundle->Path().string().find(data.string()), std::string::npos)
        << normal->assetBundle->Path();
    const LoadedAssetBundle* placement =
        AssetBundleManager::GetLoadedAssetBundle("config_bundle_scenedeploy.bundle");
    ASSERT_NE(placement, nullptr);
    // Both paths are normalised before comparing, so a symbolic link or a ".." in the build
    // folder's path makes no difference.
    EXPECT_EQ(std::filesystem::weakly_canonical(placement->assetBundle->Path()),
              std::filesystem::weakly_canonical(package / "config" / "config_bundle_scenedeploy.bundle"));
}

// Returns the raw 64 bytes of an Ed25519 signature, not hex. The length variable goes in as the
// buffer size and comes back as the bytes written.
std::string SignWith(EVP_PKEY* key, const std::string& bytes) {
    std::string signature(64, '\0');
    size_t length = signature.size();
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // The digest argument is null because Ed25519 does its own hashing; it also needs the one-shot
    // EVP_DigestSign instead of update and final calls.
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key);
    EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                   reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    EVP_MD_CTX_free(context);
    return signature;
}

// Writes the 32 raw key bytes as 64 lower-case hex digits, high half first: the byte 0xA7 becomes
// "a7".
std::string PublicHex(EVP_PKEY* key) {
    unsigned char raw[32];
    size_t length = sizeof raw;
    EVP_PKEY_get_raw_public_key(key, raw, &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : raw) {
        hex += kHex[c >> 4];
        hex += kHex[c & 15];
    }
    return hex;
}

// Two key pairs are made: the client is given the public half of key, while other stands for a
// signer it does not know. The same code text is served, indexed and signed, so the choice of
// signer is what differs between the tests.
class CodeUpdate : public PatchWorld {
protected:
    EVP_PKEY* key = nullptr;
    EVP_PKEY* other = nullptr;
    const std::string code = "game code, version 2";
    void SetUp() override {
        PatchWorld::SetUp();
        key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
        other = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
        UpdateGame::codeSigningKey = PublicHex(key);
        UpdateGame::gameCodeFileName = "libgamecode.so";
        WritePackageVersion();
        WriteRemoteVersion("android1_0_6", "android,1.0.6.3,10007,QOV,h,l,c,v\n");
        // An empty package index makes the code file in the remote index a new one that has to be
        // downloaded.
        Write(package / "index.txt", "");
        Write(resources / "android1_0_6" / "index.txt", Line("libgamecode.so", "code", code));
        Write(resources / "android1_0_6" / "code" / "libgamecode.so", code);
    }
    void TearDown() override {
        // EVP_PKEY_free accepts null, so this also works when SetUp stopped before the keys were
        // made.
        EVP_PKEY_free(key);
        EVP_PKEY_free(other);
        PatchWorld::TearDown();
        host::AndroidBridge::ResetForTests();
    }
    // Must be called before patching starts, since SetUp leaves the server without a signature
    // file.
    void Sign(EVP_PKEY* by) {
        Write(resources / "android1_0_6" / "code" / "libgamecode.so.sig", SignWith(by, code));
    }
};

TEST_F(CodeUpdate, ASignedCodeFileIsStoredAndTheRestartQuestionAsked) {
    Sign(key);
    AssetBundleManager::InitManager([this] { ++completions; });
    ASSERT_TRUE(
        RunUntil([&] { return Dump().find("代码已经更新,是否确认退出游戏？") != std::string::npos; }));
    EXPECT_TRUE(std::filesystem::exists(data / "files" / "libgamecode.so"));
    EXPECT_TRUE(UpdateGame::Instance()->codeHot);
    EXPECT_EQ(completions, 0) << "the question holds the hand-back";
}

// With the built-in resources the executable lays out, the question's two buttons read as its
// template captions them, and the user is told so.
TEST_F(CodeUpdate, TheRestartQuestionShowsItsTwoButtonsCaptioned) {
    struct BuiltIn {
        BuiltIn() {
            host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures/ui");
        }
        // The destructor puts the resources back even when an ASSERT below leaves the test early.
        ~BuiltIn() { host::Resources::ResetForTests(); }
    } builtIn;
    Sign(key);
    AssetBundleManager::InitManager([this] { ++completions; });
    ASSERT_TRUE(RunUntil([] { return MessageBox::messageBoxView() != nullptr; }));
    EXPECT_EQ(MessageBox::messageBoxView()->ShownCaptions(), (Strings{"确定", "取消"}));
    EXPECT_NE(
        std::find(said.begin(), said.end(), "message box: : 代码已经更新,是否确认退出游戏？ [确定] [取消]"),
        said.end());
}

TEST_F(CodeUpdate, ABadSignatureWritesNothing) {
    Sign(other);
    ASSERT_TRUE(Patch());
    EXPECT_EQ(completions, 0);
    // The file itself matches its index line and just the signature is wrong. It is requested four
    // times in total, and neither the library nor its signature may remain on disk.
    EXPECT_EQ(server->CountOf("libgamecode.so"), 4);
    EXPECT_FALSE(std::filesystem::exists(data / "files" / "libgamecode.so"));
    EXPECT_FALSE(std::filesystem::exists(data / "files" / "libgamecode.so.sig"));
}

TEST(CodeSignatureTest, AMalformedKeyOrSignatureVerifiesNothing) {
    // The arguments are content, signature and hex key. The three calls try an empty key, a
    // signature of 5 bytes instead of 64, and a key of the right length whose characters are not
    // hex digits.
    EXPECT_FALSE(CodeSignature::Verify("x", std::string(64, 'a'), ""));
    EXPECT_FALSE(CodeSignature::Verify("x", "short", std::string(64, '0')));
    EXPECT_FALSE(CodeSignature::Verify("x", std::string(64, 'a'), std::string(64, 'z')));
}

// Deferred bundles against a scene table with map 7.
class Deferred : public PatchWorld {
protected:
    // Lays out a scene table, five server bundles and an exclude list, then patches. The four
    // excluded bundles stay behind for the tests to fetch, while base.bundle is not on the list.
    // The exclude file has to be written before Patch runs, and the table has to be read before a
    // scene can be traced to its bundle: 1001 leads to map 7 and so to scene_bundle_7.bundle.
    void SetUp() override {
        PatchWorld::SetUp();
        host::BundleWriter writer;
        writer.Add(
            "Config/Normal/Scene.xml",
            R"(<RECORDS><RECORD id="1001" mapScence="7"/><RECORD id="1002" mapScence="9"/></RECORDS>)");
        std::string error;
        std::filesystem::create_directories(root / "config");
        ASSERT_TRUE(writer.Write(root / "config" / "config_bundle_normal.bundle", error)) << error;
        host::BundleRegistry::SetFolder(root / "config");
        LayStandard({{"a.bundle", 0, 1},
                     {"b.bundle", 0, 1},
                     {"scene_bundle_7.bundle", 0, 1},
                     {"c.bundle", 0, 1},
                     {"base.bundle", 1, 1}});
        Write(package / "exclude.txt", "a.bundle\nb.bundle\nscene_bundle_7.bundle\nc.bundle\n");
        ASSERT_TRUE(Patch());
        StaticDataManager::Instance().LoadAllStaticDataAsync([] {});
        // The texts are read in frame steps; the callback comes the frame after.
        for (int i = 0; i < 50 && !StaticDataManager::Instance().StartupTextsRead(); ++i) Frame();
        ASSERT_TRUE(StaticDataManager::Instance().StartupTextsRead());
        Frame();
    }
    void TearDown() override {
        PatchWorld::TearDown();
        host::BundleRegistry::Clear();
    }
};

TEST_F(Deferred, TheSceneDownloadFetchesUpToItsBundleAndCountsEachFile) {
    UpdateGame* game = UpdateGame::Instance();
    EXPECT_TRUE(game->isNeedDownloadByScene(1001));
    EXPECT_FALSE(game->isNeedDownloadByScene(1002)) << "its bundle is not in the server index";
    EXPECT_FALSE(game->isNeedDownloadByScene(424242)) << "no scene row";
    game->checkDownloadMini(false, 1001);
    ASSERT_TRUE(RunUntil([&] { return !facade->Names("CLOSE_LOADING_SCENE_VIEW").empty(); }));
    // The extra frames give a download that wrongly ran on to c.bundle time to reach the server
    // before the counts are read.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(server->CountOf("a.bundle"), 1);
    EXPECT_EQ(server->CountOf("b.bundle"), 1);
    EXPECT_EQ(server->CountOf("scene_bundle_7.bundle"), 1);
    EXPECT_EQ(server->CountOf("c.bundle"), 0) << "left for the background";
    Strings tips;
    for (const std::string& body : facade->Names("SHOW_LOADING_GAME_DATA"))
        if (body.rfind("开始下载资源", 0) == 0) tips.push_back(body);
    // Three files lie on the way to the scene's bundle, itself included. The percentage is rounded
    // to the nearest whole number: 1 of 3 gives 33 and 2 of 3 gives 67.
    EXPECT_EQ(tips, (Strings{"开始下载资源: 0/3|0", "开始下载资源: 1/3|33", "开始下载资源: 2/3|67",
                             "开始下载资源: 3/3|100"}));
    EXPECT_FALSE(game->isNeedDownloadByScene(1001));
}

TEST_F(Deferred, AForegroundDownloadReplacingABackgroundOneEndsOnce) {
    UpdateGame* game = UpdateGame::Instance();
    game->backDownloadMini();
    // Starts before a frame has passed since the background download began, so the two chains
    // would overlap if the first were not replaced.
    game->checkDownloadMini(true, 1001);
    ASSERT_TRUE(RunUntil([&] { return !facade->Names("SHOW_LOADING_SCENE_VIEW").empty(); }));
    // Thirty more frames let a leftover chain send its own ending, which would show up as a second
    // notification or a closing one.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(facade->Names("SHOW_LOADING_SCENE_VIEW").size(), 1u);
    EXPECT_TRUE(facade->Names("CLOSE_LOADING_SCENE_VIEW").empty())
        << "the replaced chain does not end the download";
}

}  // namespace
