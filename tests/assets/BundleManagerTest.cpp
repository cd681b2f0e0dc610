/*
 * Exercises the path of an asset request from the loader through the bundle manager to the
 * open-bundle registry, and the caches that sit in front of it. Most cases list small bundles in
 * the index, ask for an asset, step frames until the callback has run, then compare reference
 * counts with the number of real opens. A count follows requests and releases, while memory is
 * freed only by a separate clear, so the order of release, new request and clear matters. Further
 * cases cover tasks hosted on the loader, the LRU cache, bundle naming, sprites and screen
 * bundles.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BundleWorld.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/AssetLoader.h"
#include "assets/AssetSeams.h"
#include "assets/LRUCache.h"
#include "assets/ResourcesMgr.h"
#include "assets/patch/UpdateGame.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Application.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "ui/screen/UIAssetSeams.h"

// Follows two bundles that share a dependency through load, release, reuse and clear. A count of
// -1 from Count means the bundle has no entry in the manager's table, as opposed to 0, which is
// open but unused.
TEST_F(BundleWorld, ReferenceCountsAndOpensFollowTheTable) {
    Bundle("d.bundle");
    Bundle("a.bundle", {"d.bundle"});
    Bundle("b.bundle", {"d.bundle"});
    std::string a1, a2, b;
    Load("a", a1);
    Load("a", a2);
    Load("b", b);
    // Both requests for a are made before any frame, so they join one load and add a single
    // reference; d gets one from a and one from b.
    Frames(4);
    EXPECT_EQ(a1, "text of a.bundle");
    EXPECT_EQ(a2, "text of a.bundle");
    EXPECT_EQ(host::BundleRegistry::Opens("a.bundle"), 1) << "two requests, one load";
    EXPECT_EQ(Count("a.bundle"), 1);
    EXPECT_EQ(Count("d.bundle"), 2) << "shared by a and b";
    // Takes a from 1 to 0, and that drop releases its dependency too, so d goes from 2 to 1.
    AssetBundleManager::UnloadAssetBundle("a");
    EXPECT_EQ(Count("a.bundle"), 0);
    EXPECT_EQ(Count("d.bundle"), 1);
    // With a already at 0 the release must not reach d again, or b would lose the reference it
    // still holds.
    AssetBundleManager::UnloadAssetBundle("a");
    EXPECT_EQ(Count("d.bundle"), 1) << "a second release lowers only a";
    // Requested again at 0 before a clear: the open bundle serves, nothing loads or counts.
    std::string again;
    Load("a", again);
    Frames(3);
    EXPECT_EQ(again, "text of a.bundle");
    EXPECT_EQ(host::BundleRegistry::Opens("a.bundle"), 1);
    EXPECT_EQ(Count("a.bundle"), 0);
    // Frees what stands at 0. Here that is a alone, since b and d still have one reference each.
    AssetBundleManager::ClearBundles();
    EXPECT_EQ(Count("a.bundle"), -1) << "freed";
    EXPECT_EQ(host::BundleRegistry::Find("a.bundle"), nullptr);
    EXPECT_EQ(Count("b.bundle"), 1);
    EXPECT_EQ(Count("d.bundle"), 1);
    EXPECT_EQ(AssetBundleManager::PendingOperations(), 0u);
}

// Only d's file is broken; a's own archive is valid. The error is stored so that a lookup of
// a.bundle returns d's text, which tells the caller which file really failed.
TEST_F(BundleWorld, AFailedDependencyGivesNoneWithItsText) {
    Bundle("d.bundle", {}, false);
    Bundle("a.bundle", {"d.bundle"});
    std::string a;
    Load("a", a);
    Frames(4);
    EXPECT_EQ(a, "none");
    std::string error;
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle("a.bundle", error), nullptr);
    EXPECT_EQ(error, "d.bundle is not a valid asset bundle.");
    EXPECT_EQ(AssetBundleManager::PendingOperations(), 0u) << "a done operation leaves the list";
}

// Synchronous loads add a reference per call, unlike two asynchronous requests that meet in flight
// and share one.
TEST_F(BundleWorld, TwoSyncLoadsCountTwoAndASyncLoadAdoptsTheOneInFlight) {
    Bundle("a.bundle");
    Bundle("c.bundle");
    ASSERT_TRUE(AssetBundleManager::LoadAssetSync("a", "A", AssetType::TextAsset));
    ASSERT_TRUE(AssetBundleManager::LoadAssetSync("a", "A", AssetType::TextAsset));
    EXPECT_EQ(Count("a.bundle"), 2);
    std::string c;
    Load("c", c);
    // Guards the premise of the case: the synchronous call below must arrive while the first load
    // is unfinished. It then takes over that load, giving one open but two references, one for
    // each caller.
    ASSERT_TRUE(AssetBundleManager::IsInFlight("c.bundle"));
    ASSERT_TRUE(AssetBundleManager::LoadAssetSync("c", "C", AssetType::TextAsset));
    Frames(3);
    EXPECT_EQ(c, "text of c.bundle");
    EXPECT_EQ(host::BundleRegistry::Opens("c.bundle"), 1) << "one open per bundle";
    EXPECT_EQ(Count("c.bundle"), 2);
}

// No bundle is listed, so the request fails at once inside the manager, but the callback still
// waits for a frame. Callers can therefore rely on it not running before LoadAsync returns.
TEST_F(BundleWorld, AnUnlistedBundleCallsBackWithNoneOnALaterFrame) {
    std::string a;
    Load("a", a);
    EXPECT_EQ(a, "") << "not inside the call";
    Frames(2);
    EXPECT_EQ(a, "none");
    EXPECT_EQ(AssetBundleManager::PendingOperations(), 0u);
}

// A stored load error must not be permanent. The index rows stay as they are and just the file is
// replaced, so the second request succeeds only if the manager drops the old error and opens the
// file again.
TEST_F(BundleWorld, ANewRequestOfAFailedBundleClearsTheError) {
    Bundle("a.bundle", {}, false);
    std::string first;
    Load("a", first);
    Frames(3);
    ASSERT_EQ(first, "none");
    host::BundleWriter writer;
    writer.Add("A.txt", "mended");
    std::string error;
    ASSERT_TRUE(writer.Write(package / "b" / "a.bundle", error));
    std::string second;
    Load("a", second);
    Frames(3);
    EXPECT_EQ(second, "mended");
}

// A request for an open bundle at count 0 adds no reference, so the count alone would let a clear
// free it before the asset is read. The pin covers that gap: 1 while the operation is pending, 0
// once it has called back.
TEST_F(BundleWorld, APendingOperationKeepsItsBundleThroughAClear) {
    Bundle("a.bundle");
    std::string first;
    Load("a", first);
    Frames(3);
    AssetBundleManager::UnloadAssetBundle("a");
    ASSERT_EQ(Count("a.bundle"), 0);
    std::string second;
    Load("a", second);
    EXPECT_EQ(AssetBundleManager::Pins("a.bundle"), 1);
    AssetBundleManager::ClearBundles();
    EXPECT_EQ(Count("a.bundle"), 0) << "pinned, not freed";
    Frames(3);
    EXPECT_EQ(second, "text of a.bundle");
    EXPECT_EQ(AssetBundleManager::Pins("a.bundle"), 0);
    AssetBundleManager::ClearBundles();
    EXPECT_EQ(Count("a.bundle"), -1);
}

TEST_F(BundleWorld, StreamingModeOpensEveryListedBundleFromThePackage) {
    Bundle("a.bundle");
    Bundle("b.bundle");
    for (const char* file : {"a.bundle", "b.bundle"}) {
        EXPECT_TRUE(AssetBundleManager::IsLoadFromLocal(file)) << file;
        // This query takes the bare name, "a" for "a.bundle", where IsLoadFromLocal takes the file
        // name with its extension.
        EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded(std::string(file).substr(0, 1))) << file;
    }
}

// Bundle names become paths below the package, so parent steps, empty segments, absolute paths,
// backslashes and a lone dot are refused. Subfolders with a forward slash remain allowed.
TEST_F(BundleWorld, IndexNamesThatLeaveThePackageAreRefused) {
    for (const char* name : {"../x.bundle", "a//b.bundle", "/abs.bundle", "a\\b.bundle", ".", "a/../b"})
        EXPECT_FALSE(host::BundleRegistry::IsBundleName(name)) << name;
    EXPECT_TRUE(host::BundleRegistry::IsBundleName("mode_bundle_npc/lu.bundle"));
}

// An action queued by a running action goes into the next frame's batch. This keeps the list from
// changing while it is being run, and an action that requeues itself cannot hold up a frame
// forever.
TEST_F(BundleWorld, MainThreadActionsMayQueueAnother) {
    // The loader has to exist before the frames, since it is what runs the queued actions.
    AssetLoader::Instance();
    std::vector<int> ran;
    AssetLoader::MainThreadExcute(
        [&](std::any) {
            ran.push_back(1);
            AssetLoader::MainThreadExcute([&](std::any value) { ran.push_back(std::any_cast<int>(value)); },
                                          2);
        },
        {});
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1}));
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

// Other parts host their tasks on the loader: a task started there runs until it ends or is
// stopped; the second form calls back with the task's last value once it has ended.
TEST_F(BundleWorld, TasksRunOnTheLoaderAndStopWithIt) {
    // An empty handle is the only sign of failure here, as no loader exists until Instance() is
    // called below.
    EXPECT_FALSE(AssetLoader::StartIteratorTask([]() -> host::Task { co_return; }()))
        << "no loader yet: nothing runs";
    AssetLoader::Instance();
    std::vector<std::string> ran;
    // The coroutine copies its name parameter into its own frame but reaches `ran` through the
    // closure. The lambda object must therefore outlive both tasks, which a temporary would not.
    auto ticking = [&ran](std::string name) -> host::Task {
        for (;;) {
            ran.push_back(name);
            co_await host::NextFrame{};
        }
    };
    const host::Coroutine a = AssetLoader::StartIteratorTask(ticking("a"));
    const host::Coroutine b = AssetLoader::StartIteratorTask(ticking("b"));
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    std::vector<std::any> values;
    // Sets 1 at the start and "last" one frame later, then ends on the second frame. Only the
    // final value reaches the callback.
    AssetLoader::StartIteratorTask(
        [](std::any& yielded) -> host::Task {
            yielded = 1;
            co_await host::NextFrame{};
            yielded = std::string("last");
            co_await host::NextFrame{};
        },
        [&values](std::any value) { values.push_back(std::move(value)); });
    AssetLoader::StartIteratorTask([](std::any&) -> host::Task { co_return; },
                                   [&values](std::any value) { values.push_back(std::move(value)); });
    // The task started second finishes first, so its empty value is values[0] and "last" becomes
    // values[1].
    ASSERT_EQ(values.size(), 1u) << "a task that ends at once calls back at once";
    EXPECT_FALSE(values[0].has_value()) << "it yielded nothing";
    // Each task already ran up to its first co_await inside StartIteratorTask, before any frame
    // was stepped.
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    Frame();
    AssetLoader::StopIteratorTask(a);
    Frames(3);
    // One entry each at the start, one each in the single frame, then three from b alone after a
    // was stopped.
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "a", "b", "b", "b", "b"}));
    ASSERT_EQ(values.size(), 2u);
    ASSERT_NE(std::any_cast<std::string>(&values[1]), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(values[1]), "last");

    // Stopped before its end, a task never calls back.
    AssetLoader::StartIteratorTask(
        [](std::any& yielded) -> host::Task {
            yielded = 3;
            co_await host::WaitForSeconds{60};
        },
        [&values](std::any value) { values.push_back(std::move(value)); });
    AssetLoader::StopAllIteratorTask();
    ran.clear();
    Frames(3);
    EXPECT_TRUE(ran.empty()) << "every task stopped";
    EXPECT_EQ(values.size(), 2u);
}

// A failed load must leave no entry under its key, or later requests would be answered from the
// cache with nothing.
TEST_F(BundleWorld, TheCachedLoadKeepsAssetsOnly) {
    Bundle("ui_bundle_bag.bundle");
    std::string first, second;
    AssetLoader::LoadAsyncCache("ui_bundle_missing", "X",
                                [&](AssetObject a) { first = a ? a->text : "none"; });
    Frames(3);
    EXPECT_EQ(first, "none");
    EXPECT_FALSE(ResourcesMgr::getInstance().uiTemplates.ContainsKey("ui_bundle_missing"));
    AssetLoader::LoadAsyncCache("ui_bundle_bag", "Ui_bundle_bag",
                                [&](AssetObject a) { first = a ? a->text : "none"; });
    Frames(3);
    AssetLoader::LoadAsyncCache("ui_bundle_bag", "Ui_bundle_bag",
                                [&](AssetObject a) { second = a ? a->text : "none"; });
    // No frame is stepped between the second request and this check, so the answer can only come
    // from the cache.
    EXPECT_EQ(second, first) << "a cache hit answers inside the call";
    EXPECT_EQ(host::BundleRegistry::Opens("ui_bundle_bag.bundle"), 1);
}

// The recency cases of the LRU cache.
struct Counted {
    int* disposed = nullptr;
    int value = 0;
    void Dispose() {
        if (disposed) ++*disposed;
    }
};

// With room for two, reading a leaves b the oldest, so adding c evicts b. Replacing a puts it in
// front of c, and adding d evicts c. Disposals are b, c and then a and d in Clear, 4 in all.
TEST(LRUCacheTest, EvictsTheLeastRecentlyUsed) {
    int disposed = 0;
    LRUCache<std::string, Counted> cache(2);
    cache.Set("a", {&disposed, 1});
    cache.Set("b", {&disposed, 2});
    cache.Get("a");
    cache.Set("c", {&disposed, 3});
    EXPECT_FALSE(cache.ContainsKey("b"));
    EXPECT_TRUE(cache.ContainsKey("a") && cache.ContainsKey("c"));
    EXPECT_EQ(disposed, 1);
    cache.Set("a", {&disposed, 9});
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_EQ(disposed, 1) << "a replaced value is not disposed";
    EXPECT_EQ(cache.Order().front(), "a");
    EXPECT_TRUE(cache.ContainsKey("c"));  // presence only
    cache.Set("d", {&disposed, 4});
    EXPECT_FALSE(cache.ContainsKey("c")) << "ContainsKey did not refresh it";
    Counted out;
    EXPECT_FALSE(cache.TryGetValue("zz", out));
    EXPECT_EQ(cache.Order().front(), "d");
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_EQ(disposed, 4);
}

// A capacity of zero or less falls back to 255 in the constructor but is ignored by SetCapacity.
// Shrinking evicts at once: from keys 0 to 4 at capacity 2, the oldest three go and 3 and 4 stay.
TEST(LRUCacheTest, CapacityRules) {
    for (int capacity : {0, -5}) EXPECT_EQ((LRUCache<int, int>(capacity).Capacity()), 255) << capacity;
    int disposed = 0;
    LRUCache<int, Counted> cache(5);
    for (int i = 0; i < 5; ++i) cache.Set(i, {&disposed, i});
    cache.SetCapacity(2);
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_EQ(disposed, 3);
    EXPECT_TRUE(cache.ContainsKey(3) && cache.ContainsKey(4));
    cache.SetCapacity(0);
    EXPECT_EQ(cache.Capacity(), 2);
}

// Types 3 and 8 keep just the part after the last slash, type 1 keeps the whole path behind its
// prefix, and 15 gets a folder. The other types listed return the path unchanged.
TEST(ResourcesMgrTest, BundleNamesByType) {
    struct Case {
        int type;
        std::string profab;
        std::string bundle;
    };
    for (const Case& c : std::vector<Case>{{3, "A/B/Fx_01", "effect_bundle_Fx_01"},
                                           {1, "Npc/Lu", "mode_bundle_Npc/Lu"},
                                           {4, "X/Y", "X/Y"},
                                           {7, "X/Y", "X/Y"},
                                           {0, "X/Y", "X/Y"},
                                           {20, "X/Y", "X/Y"},
                                           {8, "S/Hit", "audio_bundle_Hit"},
                                           {15, "Bag", "UI/Bag"}}) {
        ResourcePo row;
        row.type = c.type;
        row.profab = c.profab;
        EXPECT_EQ(ResourcesMgr::getPath(row), c.bundle) << c.type;
    }
}

// Templates hold 100 entries, so adding ids 1 to 101 pushes out id 1. A hit on 2, by then the
// oldest, calls back without a frame and moves it to the front.
TEST_F(BundleWorld, TheHundredAndFirstTemplateEvictsAndAHitAnswersInsideTheCall) {
    ResourcesMgr& manager = ResourcesMgr::getInstance();
    for (int id = 1; id <= 101; ++id) manager.addTemplate(id, std::make_shared<host::TextAsset>());
    EXPECT_FALSE(manager.templates.ContainsKey(1));
    bool answered = false;
    manager.getTemplateAsync(2, [&](AssetObject asset) { answered = asset != nullptr; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(manager.templates.Order().front(), 2);
}

TEST_F(BundleWorld, ASpriteIsBuiltOnceWhateverTheCaseOfItsName) {
    host::BundleWriter writer;
    // A header is enough to build the sprite here; the entry carries no pixel data.
    writer.Add("Sprites/Icon.png", PngHeader(64, 64));
    std::string error;
    ASSERT_TRUE(writer.Write(package / "b" / "sprite_bundle_icon.bundle", error)) << error;
    Bundle("d.bundle");
    AssetBundleInfo info;
    info.name = "sprite_bundle_icon.bundle";
    info.directory = "b";
    info.crc = 7;
    UpdateGame::Instance()->_netVersionDict.Add(info);
    UpdateGame::Instance()->_localVersionDict.Add(info);

    ResourcesMgr& manager = ResourcesMgr::getInstance();
    const auto first = manager.loadSpriteSync("", "Icon");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->name, "Icon");
    // Names differing only in case share one cache key, so this call returns the kept sprite and
    // adds neither an open nor a reference.
    const auto second = manager.loadSpriteSync("", "ICON");
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*second, *first) << "the sprite kept under the lower-case bundle name";
    EXPECT_EQ(host::BundleRegistry::Opens("sprite_bundle_icon.bundle"), 1);
    EXPECT_EQ(Count("sprite_bundle_icon.bundle"), 1) << "the bundle is not released";
    EXPECT_FALSE(manager.loadSpriteSync("", "Missing").has_value());
    EXPECT_FALSE(manager.loadSpriteSync("", "../d").has_value()) << "no name leaves the index";
    // Dropping the sprites here also empties the cache whose entries kept the second lookup from
    // reloading.
    manager.clearMemery();
    EXPECT_TRUE(manager.sprites.empty());
}

TEST_F(BundleWorld, ScreenBundlesOpenThroughTheManagerWithTheirDependencies) {
    host::BundleWriter writer;
    writer.Add("UI/Shop/ShopPanel.json", R"({"name": "ShopPanel"})");
    std::string error;
    ASSERT_TRUE(writer.Write(package / "b" / "ui_bundle_shoppanel.bundle", error)) << error;
    Bundle("d.bundle");
    AssetBundleInfo info;
    info.name = "ui_bundle_shoppanel.bundle";
    info.directory = "b";
    info.crc = 7;
    info.dependencies = std::vector<std::string>{"d.bundle"};
    UpdateGame::Instance()->_netVersionDict.Add(info);
    UpdateGame::Instance()->_localVersionDict.Add(info);

    // Connects the UI's text loading to the bundle manager; loadUiText below goes through that
    // connection.
    InstallAssetSeams();
    const auto text = UIAssetSeams::Instance().loadUiText("ui_bundle_shoppanel", "ShopPanel");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, R"({"name": "ShopPanel"})");
    EXPECT_EQ(Count("ui_bundle_shoppanel.bundle"), 1);
    EXPECT_EQ(Count("d.bundle"), 1) << "its dependency opened and counted by the manager";
    // Takes the screen name, not the bundle name used for loading, and has to arrive at the same
    // table entry. Its count falls from 1 to 0 and d's follows.
    UIAssetSeams::ReleaseUiBundle("ShopPanel");
    EXPECT_EQ(Count("ui_bundle_shoppanel.bundle"), 0);
    EXPECT_EQ(Count("d.bundle"), 0);
    EXPECT_FALSE(UIAssetSeams::Instance().loadUiText("ui_bundle_none", "None").has_value());
    ResetAssetSeams();
}
