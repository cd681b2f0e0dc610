// The streaming loader: bundles of the package's streaming assets in the bundle cache, with the
// bundles the manifest names for them, copies that hold their bundle, the idle release, and
// downloads from the realm's resource host on 127.0.0.1 (one at a time, queued, or several at
// once); and its address and file utilities.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "assets/streaming/AssetBundleManifest.h"
#include "assets/streaming/AssetLoader.h"
#include "assets/streaming/AssetsUtils.h"
#include "assets/streaming/ExAssetLoader.h"
#include "base/singleton/TestReset.h"
#include "host/bundle/BundleWriter.h"
#include "host/log/Log.h"
#include "host/scene/Application.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "realm/net/ResourceServer.h"
#include "support/TestFolder.h"
#include "util/base/IteratorTaskEx.h"

namespace {

namespace fs = std::filesystem;
using AssetsManager::AssetLoader;
using AssetsManager::AssetsUtils;
using AssetsManager::BundleCache;
using AssetsManager::ExAssetLoader;
using AssetsManager::WebRequest;

// A package folder whose streaming assets the test writes, an engine on a manual clock and the
// host's log lines.
class StreamingLoader : public ::testing::Test {
protected:
    // State of earlier tests is dropped before new paths are set. The folder carries the test's
    // name, so tests do not share files, and it is emptied first in case an aborted run left
    // something behind. The data path is the package folder itself, which is where the loader then
    // looks for streaming assets.
    void SetUp() override {
        TestReset::All();
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        root = fs::path(testing::TempDir()) / (std::string("streaming_") + info->name());
        test::RemoveTree(root);
        package = root / "package";
        data = root / "data";
        fs::create_directories(package);
        fs::create_directories(data);
        host::Application::SetDataPath(package);
        host::Application::SetPersistentDataPath(data);
        engine = std::make_unique<host::Engine>(clock);
        logId = host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType) {
            logged.push_back(message);
        });
    }
    // The order matters. The log subscriber captures this fixture and is removed first, the server
    // stops before the loaders are reset, the singletons are reset while the engine still exists,
    // and the folder is deleted last, when nothing here should still be using its files.
    void TearDown() override {
        host::Log::Unsubscribe(logId);
        if (server) server->Stop();
        TestReset::All();
        engine.reset();
        test::RemoveTree(root);
    }
    // Game time moves just by what is passed in, so a test can jump several seconds in one step
    // without waiting.
    void Frame(double seconds = 1.0 / 30) {
        clock.Advance(seconds);
        engine->Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until the condition holds, with a generous deadline for the sockets.
    template <class Done>
    bool FramesUntil(Done done) {
        // The deadline is measured in real time, because the sockets work in real time while the
        // engine follows the manual clock. The condition is tested before the first frame, so one
        // that already holds costs no step.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            Frame();
            // Gives the server and sockets time to work. Game time runs much faster meanwhile:
            // each pass moves it by 1/30 second for about a millisecond of sleep.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The path is relative to the package, and its parent folders are made as needed. A failed
    // ASSERT leaves this helper but not the calling test, which goes on with the failure recorded.
    void WriteBundle(const std::string& path,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
        host::BundleWriter writer;
        for (const auto& [entry, bytes] : entries) writer.Add(entry, bytes);
        std::string error;
        fs::create_directories((package / path).parent_path());
        ASSERT_TRUE(writer.Write(package / path, error)) << error;
    }
    // The manifest is a bundle of its own, named StreamingAssets, with one text entry. A line
    // names a bundle and, after '=', the bundles it needs.
    void WriteManifest(const std::string& text) {
        WriteBundle("StreamingAssets", {{"AssetBundleManifest.txt", text}});
    }
    // Compares whole messages, so the expected text has to match to the letter; a part of a line
    // is not found.
    bool Logged(const std::string& line) const {
        return std::find(logged.begin(), logged.end(), line) != logged.end();
    }
    // Gives 0 both for an entry without references and for a bundle that is not cached. Tests that
    // need the difference ask GetCachedItem directly.
    std::uint32_t Refs(const std::string& url) const {
        auto entry = BundleCache::Instance().GetCachedItem(url);
        return entry ? entry->RefCount() : 0;
    }
    // The realm's resource host, serving a folder of its own.
    std::string Serve(const std::vector<std::pair<std::string, std::string>>& files) {
        // The files are written before the server starts, and the temporary streams close at the
        // end of their statement, so the bytes are complete. The result ends in a slash, ready for
        // a file name to be appended.
        const fs::path served = root / "served";
        for (const auto& [name, bytes] : files) {
            fs::create_directories((served / name).parent_path());
            std::ofstream(served / name, std::ios::binary) << bytes;
        }
        server = std::make_unique<realm::ResourceServer>(served);
        std::string error;
        // EXPECT is used because ASSERT needs a function that returns void.
        EXPECT_TRUE(server->Start(error)) << error;
        return "http://" + server->HostPort() + "/";
    }

    fs::path root, package, data;
    // Declared before the engine that is built on it, so it is destroyed after the engine.
    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;
    std::unique_ptr<realm::ResourceServer> server;
    std::vector<std::string> logged;
    int logId = 0;
};

TEST_F(StreamingLoader, AnAssetComesAfterTheBundlesItNeedsWhichItHoldsUntilItIsUnloaded) {
    WriteManifest("# bundles and what they need\nb/main.bundle=b/mid.bundle\nb/mid.bundle=b/base.bundle\n");
    WriteBundle("b/main.bundle", {{"Assets/Main.txt", "main text"}, {"Assets/Other.txt", "other text"}});
    WriteBundle("b/mid.bundle", {{"Assets/Mid.txt", "mid"}});
    WriteBundle("b/base.bundle", {{"Assets/Base.txt", "base"}});
    std::vector<std::string> got;
    // The asset is asked for as "Main.prefab" but stored as "Assets/Main.txt": folder and
    // extension do not take part in the match.
    AssetLoader::Load("b/main.bundle", "Main.prefab",
                      [&](AssetObject asset) { got.push_back(asset ? asset->text : "none"); });
    EXPECT_TRUE(got.empty()) << "never inside the call";
    ASSERT_TRUE(FramesUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got, (std::vector<std::string>{"main text"}));
    ASSERT_TRUE(AssetLoader::manifest());
    // Each bundle it needs keeps one reference for it; its own load keeps one too.
    EXPECT_EQ(Refs("b/main.bundle"), 1u);
    EXPECT_EQ(Refs("b/mid.bundle"), 1u);
    EXPECT_EQ(Refs("b/base.bundle"), 1u);
    // Every asset of the bundle, the first for the callback; the reference of this load is given back.
    AssetLoader::Load(
        "b/main.bundle", "", [&](AssetObject asset) { got.push_back(asset ? asset->text : "none"); }, false,
        true);
    // This load raises the bundle's count from 1 to 2 and then gives its reference back, which is
    // why 1 is expected again below.
    ASSERT_TRUE(FramesUntil([&] { return got.size() == 2; }));
    EXPECT_EQ(got[1], "main text");
    EXPECT_EQ(Refs("b/main.bundle"), 1u);
    EXPECT_EQ(Refs("b/mid.bundle"), 1u) << "the bundles it needs are not asked for twice";

    // Unloading it closes its bundle and gives back the references it held.
    BundleCache::Instance().ForceUnloadCache("b/main.bundle");
    EXPECT_EQ(BundleCache::Instance().GetCachedItem("b/main.bundle"), nullptr);
    EXPECT_EQ(Refs("b/mid.bundle"), 0u);
    EXPECT_EQ(Refs("b/base.bundle"), 0u);
    const std::vector<std::string>& queue = BundleCache::Instance().UnloadQueue();
    // An exact count of 1 shows that the bundle was queued for release once, not once for each
    // reference it lost.
    EXPECT_EQ(std::count(queue.begin(), queue.end(), "b/mid.bundle"), 1);
    // Unused for longer than their life time, they go at an idle release.
    Frame(6);
    EXPECT_NE(BundleCache::Instance().GetCachedItem("b/mid.bundle"), nullptr) << "six seconds are within it";
    // With the jump above, these frames bring the time since the unload to 13 seconds. The checks
    // therefore place the life time between 6 and 13 seconds.
    Frame(6);
    Frame(1);
    EXPECT_EQ(BundleCache::Instance().GetCachedItem("b/mid.bundle"), nullptr);
    EXPECT_EQ(BundleCache::Instance().GetCachedItem("b/base.bundle"), nullptr);
}

TEST_F(StreamingLoader, MissingPartsAreLoggedAndCallBackWithNoneOrNotAtAll) {
    std::vector<std::string> got;
    const auto record = [&](AssetObject asset) { got.push_back(asset ? asset->text : "none"); };
    AssetLoader::Load("b/main.bundle", "Main", record);
    Frames(5);
    // Without a manifest the needed bundles cannot be worked out, so the load ends in the log and
    // the callback does not run.
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(Logged("AssetBndle.Manifest not found !!!"));
    EXPECT_TRUE(Logged(AssetLoader::manifestPath()));

    // The failed look-up is not remembered: once the manifest exists, the next load finds it.
    WriteManifest("b/main.bundle\n");
    WriteBundle("b/main.bundle", {{"Assets/Main.txt", "main text"}});
    AssetLoader::Load("b/main.bundle", "Absent", record);
    AssetLoader::Load("b/none.bundle", "Main", record);
    AssetLoader::Load("../outside.bundle", "Main", record);
    AssetLoader::Load("", "Main", record);
    Frames(10);
    // Four loads, one answer. The bundle that opens but lacks the asset calls back with none; the
    // missing bundle, the path leading outside and the empty path do not call back.
    EXPECT_EQ(got, (std::vector<std::string>{"none"}));
    EXPECT_TRUE(Logged("AssetBundle LoadAssets = null. url = b/main.bundle  name=Absent"));
    EXPECT_TRUE(Logged(AssetsUtils::StreamAssetsPath("b/none.bundle"))) << "the address, then the reason";
    EXPECT_TRUE(Logged("AssetLoader.Load: not a bundle path: ../outside.bundle"));
    EXPECT_EQ(BundleCache::Instance().GetCachedItem("b/none.bundle"), nullptr);

    // A bundle without a readable asset answers its every-asset load with none.
    WriteBundle("b/empty.bundle", {{"Assets/Broken.png", "no image"}});
    // The manifest does not name this bundle, which loads all the same, as one that needs no
    // others.
    AssetLoader::Load("b/empty.bundle", "", record);
    Frames(5);
    EXPECT_EQ(got.back(), "none");
    EXPECT_TRUE(Logged("AssetBundle LoadAllAssets = null. url = b/empty.bundle"));
}

TEST_F(StreamingLoader, CopiesHoldTheirBundleAndAKeptBundleIsNeverReleased) {
    WriteManifest("");
    WriteBundle("b/kept.bundle", {{"Assets/Kept.txt", "kept"}});
    AssetObject loaded;
    AssetLoader::Load(
        "b/kept.bundle", "Kept", [&](AssetObject asset) { loaded = asset; }, true, true);
    // The load asked both to keep the bundle for good and to give its reference back. The first
    // wins, so the count stays at 1 and the bundle does not enter the unload queue.
    ASSERT_TRUE(FramesUntil([&] { return loaded != nullptr; }));
    auto entry = BundleCache::Instance().GetCachedItem("b/kept.bundle");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->DontRelease());
    EXPECT_EQ(entry->RefCount(), 1u) << "a never-release entry keeps its last reference";
    EXPECT_TRUE(BundleCache::Instance().UnloadQueue().empty());

    // A copy can be made from a loaded asset, whose cache entry is then found for it, or from an
    // entry and an asset name. Either way the copy adds one reference to the entry, 1 to 2 to 3,
    // and DestroyIns takes it away again.
    AssetObject copy = ExAssetLoader::CreateIns(loaded, "Kept");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, loaded);
    EXPECT_EQ(copy->text, "kept");
    EXPECT_EQ(entry->RefCount(), 2u);
    AssetObject byName = ExAssetLoader::CreateIns(entry, "Kept");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(entry->RefCount(), 3u);
    ExAssetLoader::DestroyIns(copy);
    ExAssetLoader::DestroyIns(byName);
    EXPECT_EQ(entry->RefCount(), 1u);
    try {
        // The pointer is still valid, since the test holds it, but its tie to the entry went with
        // the first DestroyIns. The try block is there so that the message can be compared, not
        // just the type.
        ExAssetLoader::DestroyIns(copy);
        ADD_FAILURE() << "a destroyed copy is no longer attached";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "DestroyInstance Error ! There is no Cache who attached the obj !");
    }
    // An asset that did not come from the cache gives null, not an exception.
    EXPECT_EQ(ExAssetLoader::CreateIns(std::make_shared<host::Asset>("stray", "x"), ""), nullptr);

    // Forced out, the entry's bundle is closed: a copy needing it cannot be made.
    BundleCache::Instance().ForceUnloadCache("b/kept.bundle");
    try {
        // The local entry pointer keeps the object alive after it has left the cache, so the call
        // reaches the closed bundle and reports it.
        ExAssetLoader::CreateIns(entry, "Unknown");
        ADD_FAILURE() << "the bundle is closed";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "bundle.target.ab = null !!");
    }
    EXPECT_NE(ExAssetLoader::CreateIns(entry, "Kept", loaded), nullptr) << "the source asset needs no bundle";
    EXPECT_THROW(ExAssetLoader::CreateIns(std::shared_ptr<AssetsManager::BundleEntry>(), "Kept"),
                 std::logic_error);
}

TEST_F(StreamingLoader, DownloadsOneAtATimeQueuedOrSeveralAtOnce) {
    const std::string base = Serve({{"a.txt", "alpha"}, {"b.txt", "beta"}});
    AssetLoader::Instance();
    std::vector<std::string> got;
    const auto record = [&](std::shared_ptr<WebRequest> request) {
        got.push_back(request ? request->bytes() : "none");
    };
    AssetLoader::WebDownload(base + "a.txt", record);
    AssetLoader::WebDownload(base + "missing.txt", record);
    // Plain downloads do not wait for one another: both are in flight before the first frame.
    EXPECT_EQ(AssetLoader::InFlight(), 2u);
    EXPECT_EQ(IteratorTaskEx::allDic().count(IteratorTaskType::WebDownload), 1u);
    ASSERT_TRUE(FramesUntil([&] { return got.size() == 2; }));
    // The answers can arrive in either order, so they are sorted before the comparison.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"alpha", "none"}));
    // A plain download leaves the in-flight count by itself when it ends, failed or not, unlike
    // the grouped ones further down.
    EXPECT_EQ(AssetLoader::InFlight(), 0u);
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
        return line.find("404") != std::string::npos;
    })) << "the error is logged";

    // Queued: one starts a frame, and one completion runs a frame.
    got.clear();
    std::vector<std::shared_ptr<WebRequest>> kept;
    AssetLoader::WebDownloadQueue(base + "a.txt", [&](std::shared_ptr<WebRequest> request) {
        // The bytes are copied inside the callback because the request is disposed right after it.
        // Keeping the pointer lets the test see that.
        got.push_back(request->bytes());
        kept.push_back(request);
    });
    AssetLoader::WebDownloadQueue(base + "b.txt", record);
    EXPECT_EQ(AssetLoader::QueuedDownloads(), 2u);
    Frame();
    // Both wait until a frame runs, and one frame takes exactly one of them: 2 becomes 1.
    EXPECT_EQ(AssetLoader::QueuedDownloads(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return got.size() == 2; }));
    // The second starts a frame after the first, not after its answer, so a loaded machine can
    // finish them in either order.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"alpha", "beta"}));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0]->disposed()) << "disposed after its callback";

    // Several at once: a failure lands as none at its index; by address, only the successes.
    std::vector<std::shared_ptr<WebRequest>> all;
    bool allDone = false;
    AssetLoader::WebDownloadMulti(
        std::vector<std::string>{base + "b.txt", base + "missing.txt", base + "a.txt"},
        [&](std::vector<std::shared_ptr<WebRequest>> results) {
            all = std::move(results);
            allDone = true;
        });
    std::map<std::string, std::shared_ptr<WebRequest>> byUrl;
    bool byUrlDone = false;
    AssetLoader::WebDownloadMulti(std::vector<std::string>{base + "a.txt", base + "missing.txt"},
                                  [&](std::map<std::string, std::shared_ptr<WebRequest>> results) {
                                      byUrl = std::move(results);
                                      byUrlDone = true;
                                  });
    // The two groups run side by side, and each calls back once, when its last download has ended.
    ASSERT_TRUE(FramesUntil([&] { return allDone && byUrlDone; }));
    ASSERT_EQ(all.size(), 3u);
    ASSERT_NE(all[0], nullptr);
    EXPECT_EQ(all[0]->bytes(), "beta");
    // The results keep the order of the addresses, not of the answers, so the failure in the
    // middle leaves a null at index 1.
    EXPECT_EQ(all[1], nullptr);
    ASSERT_NE(all[2], nullptr);
    EXPECT_EQ(all[2]->bytes(), "alpha");
    // The map has an entry for both addresses, and the failed one's value is null. The size is
    // checked first because operator[] adds a missing key and would hide that it was absent.
    ASSERT_EQ(byUrl.size(), 2u);
    ASSERT_NE(byUrl[base + "a.txt"], nullptr);
    EXPECT_EQ(byUrl[base + "missing.txt"], nullptr);
    // Three requests of the first group and two of the second.
    EXPECT_EQ(AssetLoader::InFlight(), 5u) << "they stay in flight until Clear";
    // Failed downloads count as finished, so the progress reaches 1 although two of the five ended
    // without content.
    EXPECT_FLOAT_EQ(AssetLoader::CurProgress(), 1.0f);
    AssetLoader::Clear();
    EXPECT_EQ(AssetLoader::InFlight(), 0u);
    // The test's own pointer keeps the request object alive, but Clear has disposed it.
    EXPECT_TRUE(all[0]->disposed());
}

TEST_F(StreamingLoader, ClearStopsWhatIsInFlightAndItNeverCallsBack) {
    const std::string base = Serve({{"slow.txt", std::string(4096, 's')}});
    realm::ResourceServer::Fault stall;
    stall.stall = true;
    // Set before the first request, so both downloads of this file hang and are still open when
    // Clear is called.
    server->SetFault("slow.txt", stall);
    AssetLoader::Instance();
    int calls = 0;
    AssetLoader::WebDownload(base + "slow.txt", [&](std::shared_ptr<WebRequest>) { ++calls; });
    AssetLoader::WebDownloadQueue(base + "slow.txt", [&](std::shared_ptr<WebRequest>) { ++calls; });
    Frames(3);
    // Three frames are enough for the queued download to start too, so Clear meets one request of
    // either sort.
    ASSERT_EQ(AssetLoader::InFlight(), 2u);
    EXPECT_LT(AssetLoader::CurProgress(), 1.0f);
    AssetLoader::Clear();
    // Gives a stopped request time to call back by mistake.
    Frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(AssetLoader::InFlight(), 0u);
    EXPECT_EQ(AssetLoader::QueuedDownloads(), 0u);
}

TEST_F(StreamingLoader, ASimpleAssetIsFetchedWhileTheCallerWaits) {
    // The length is passed because the text contains zero bytes, where a plain literal would end.
    // It covers the PNG signature and the start of the header chunk, with width 0x20 and height
    // 0x10, hence the 32 and 16 below. No pixel data follows, so the size is read from the header
    // alone.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x20\0\0\0\x10\x08\x06\0\0\0", 29);
    const std::string base = Serve({{"pic.png", png}, {"note.txt", "hello"}});
    // No frame is stepped in this test: the call itself waits for the answer and returns the
    // asset.
    AssetObject texture = AssetLoader::LoadSimpleAsset(base + "pic.png", AssetType::Texture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->kind, host::AssetKind::Texture);
    EXPECT_EQ(texture->width, 32);
    EXPECT_EQ(texture->height, 16);
    AssetObject text = AssetLoader::LoadSimpleAsset(base + "note.txt", AssetType::TextAsset);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "hello");
    // The name is the last part of the address without its extension.
    EXPECT_EQ(text->name, "note");
    std::ofstream(package / "local.txt") << "from the package";
    AssetObject local =
        AssetLoader::LoadSimpleAsset(AssetsUtils::StreamAssetsPath("local.txt"), AssetType::TextAsset);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->text, "from the package");
    // The download works, but the bytes are not an image, so the result is null, as it is for a
    // missing file and for an address scheme that is not supported.
    EXPECT_EQ(AssetLoader::LoadSimpleAsset(base + "note.txt", AssetType::Texture), nullptr) << "no image";
    EXPECT_EQ(AssetLoader::LoadSimpleAsset(base + "missing.txt", AssetType::TextAsset), nullptr);
    EXPECT_EQ(AssetLoader::LoadSimpleAsset("ftp://127.0.0.1/x", AssetType::TextAsset), nullptr);
}

TEST(AssetsUtilsTest, AddressesAndFileChores) {
    // The addresses under test cut at the first "Assets" of the path, so the folder may hold no
    // other (the test's own name does); the process's temporary folder is this test's alone.
    const fs::path root = fs::path(testing::TempDir()) / "utils";
    test::RemoveTree(root);
    host::Application::SetDataPath(root / "game" / "Assets" / "package");
    host::Application::SetPersistentDataPath(root / "data");
    // Drops persistent paths remembered by earlier tests, which would otherwise decide the
    // look-ups below.
    AssetsUtils::ResetForTests();

    const std::pair<std::string, std::string> formats[] = {
        {"C:\\game\\a.bundle", "jar:file://C:/game/a.bundle"},
        {"/sd/a.bundle", "jar:file:///sd/a.bundle"},
        {"https://h/a\\b", "https://h/a/b"},
        {"http://h/a", "http://h/a"},
        {"ftp://h/a", "ftp://h/a"},
        {"file:///x", "file:///x"},
        {"jar:file:///x!/assets/y", "jar:file:///x!/assets/y"},
    };
    for (const auto& [path, url] : formats) EXPECT_EQ(AssetsUtils::FormatURL(path), url) << path;
    // Just the word "Assets" is cut out, so the slashes on either side of it meet:
    // "game/Assets/package" becomes "game//package".
    EXPECT_EQ(AssetsUtils::ProjectPath(), "jar:file://" + (root / "game").string() + "//package");
    EXPECT_EQ(AssetsUtils::StreamAssetsPath("b/a.bundle"),
              "file://" + (root / "game" / "Assets" / "package").string() + "/b/a.bundle");
    EXPECT_EQ(AssetsUtils::PersistentPath("x.txt", false), (root / "data").string() + "/x.txt");
    EXPECT_EQ(AssetsUtils::PersistentPath("x.txt", true), "file:///" + (root / "data").string() + "/x.txt");

    // The persistent copy wins once it exists, and is remembered.
    EXPECT_EQ(AssetsUtils::RealStorePath("v/x.txt"), AssetsUtils::StreamAssetsPath("v/x.txt"));
    // Nothing has made the data folder or "v" yet, so saving also has to create the folders on the
    // way.
    ASSERT_TRUE(AssetsUtils::SaveBytesToFile(AssetsUtils::PersistentPath("v/x.txt", false), "one"));
    ASSERT_TRUE(AssetsUtils::SaveBytesToFile(AssetsUtils::PersistentPath("v/x.txt", false), "two"));
    std::ifstream saved(root / "data" / "v" / "x.txt");
    std::string content((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "two") << "replaced";
    EXPECT_EQ(AssetsUtils::RealStorePath("v/x.txt"), AssetsUtils::PersistentPath("v/x.txt", true));
    EXPECT_EQ(AssetsUtils::PersistentPathDict().count("v/x.txt"), 1u);
    fs::remove(root / "data" / "v" / "x.txt");
    // The file is gone, yet the remembered address is still returned, so code that deletes a
    // persistent copy cannot count on falling back to the package.
    EXPECT_EQ(AssetsUtils::RealStorePath("v/x.txt"), AssetsUtils::PersistentPath("v/x.txt", true))
        << "no longer looked for";
    EXPECT_FALSE(AssetsUtils::SaveBytesToFile((root / "data").string(), "x")) << "a folder is no file";

    // The three bytes of the UTF-8 byte order mark are dropped, and the text after them is
    // unchanged.
    EXPECT_EQ(AssetsUtils::GetUTF8StringFromBytes("\xEF\xBB\xBFtext 中"), "text 中");
    EXPECT_EQ(AssetsUtils::GetUTF8StringFromBytes("plain"), "plain");

    fs::create_directories(root / "clear" / "sub" / "deeper");
    std::ofstream(root / "clear" / "a.txt") << "a";
    std::ofstream(root / "clear" / "sub" / "deeper" / "b.txt") << "b";
    // Empties the folder at any depth but keeps the folder itself.
    AssetsUtils::DeleteFilesAndFolders((root / "clear").string());
    EXPECT_TRUE(fs::is_directory(root / "clear"));
    EXPECT_TRUE(fs::is_empty(root / "clear"));
    AssetsUtils::ResetForTests();
    test::RemoveTree(root);
}

TEST(AssetBundleManifestTest, EveryBundleNeededComesOnceBeforeTheOnesThatNeedIt) {
    std::string error;
    const auto manifest =
        AssetsManager::AssetBundleManifest::Parse("a=b, c\n\nb=d\nc=d,a\n# a comment\nd\n", error);
    ASSERT_TRUE(manifest) << error;
    // The walk goes depth first: b is reached first but needs d, so d comes before it, and c
    // follows with d already listed.
    EXPECT_EQ(manifest->GetAllDependencies("a"), (std::vector<std::string>{"d", "b", "c"}));
    // a and c need each other. From c the walk takes d, then a, which brings b before itself; c is
    // the bundle asked about, so it is left out and the circle ends there.
    EXPECT_EQ(manifest->GetAllDependencies("c"), (std::vector<std::string>{"d", "b", "a"}));
    EXPECT_TRUE(manifest->GetAllDependencies("d").empty());
    // An unknown name looks the same as a bundle that needs nothing, so the result cannot be used
    // to test whether a bundle exists.
    EXPECT_TRUE(manifest->GetAllDependencies("unknown").empty());
    // The first text lacks the bundle's name and the second has an empty name between two commas.
    // Either one rejects the whole manifest, and the error gives the line number, counted from 1.
    for (const char* bad : {"=b\n", "a=b,,c\n"}) {
        EXPECT_FALSE(AssetsManager::AssetBundleManifest::Parse(bad, error)) << bad;
        EXPECT_NE(error.find("manifest line 1"), std::string::npos) << error;
    }
}

}  // namespace
