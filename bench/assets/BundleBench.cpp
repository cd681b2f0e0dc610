// The bundle manager's hot spots against their baselines: a request of a bundle already open
// against one hash lookup, a frame over 1,000 waiting loads against 1,000 lookups, and the LRU
// cache at 10,000 entries against 100 (recency must not grow with the size).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unordered_map>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/LRUCache.h"
#include "assets/patch/UpdateGame.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Application.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

namespace fs = std::filesystem;

// A package with one open bundle "a.bundle" (and the waiting bundle "w.bundle" listed) on an
// engine.
struct World {
    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;
    fs::path root = fs::temp_directory_path() / "bench_bundles";

    World() {
        fs::remove_all(root);
        fs::create_directories(root / "b");
        for (const char* file : {"a.bundle", "w.bundle"}) {
            host::BundleWriter writer;
            writer.Add("A.txt", "text");
            std::string error;
            writer.Write(root / "b" / file, error);
        }
        host::Application::SetDataPath(root);
        host::Application::SetPersistentDataPath(root / "data");
        AssetBundleManagerSettings::GetSettings()->m_LoadMode = AssetBundleLoadMode::StreamingAssets;
        engine = std::make_unique<host::Engine>(clock);
        UpdateGame::Ensure();
        for (const char* file : {"a.bundle", "w.bundle"}) {
            AssetBundleInfo info;
            info.name = file;
            info.directory = "b";
            info.crc = 7;
            UpdateGame::Instance()->_netVersionDict.Add(info);
            UpdateGame::Instance()->_localVersionDict.Add(info);
        }
        AssetBundleManager::LoadAssetSync("a", "A", AssetType::TextAsset);
    }
    ~World() {
        AssetBundleManager::ResetForTests();
        engine.reset();
        UpdateGame::ResetForTests();
        host::BundleRegistry::Clear();
        AssetBundleManagerSettings::ResetForTests();
        fs::remove_all(root);
    }
    void Frame() {
        clock.Advance(1.0 / 30);
        engine->Step();
    }
};

void BM_RepeatRequestOfAnOpenBundle(benchmark::State& state) {
    World world;
    for (auto _ : state) benchmark::DoNotOptimize(AssetBundleManager::GetLoadedAssetBundle("a.bundle"));
}
BENCHMARK(BM_RepeatRequestOfAnOpenBundle);

std::unordered_map<std::string, int> Names(int count) {
    std::unordered_map<std::string, int> names;
    for (int i = 0; i < count; ++i) names.emplace("bundle_" + std::to_string(i) + ".bundle", i);
    names.emplace("a.bundle", 1);
    return names;
}

void BM_OneHashLookup(benchmark::State& state) {
    const auto names = Names(100);
    const std::string key = "a.bundle";
    for (auto _ : state) benchmark::DoNotOptimize(names.find(key));
}
BENCHMARK(BM_OneHashLookup);

// A frame with 1,000 asset loads waiting for a bundle whose open never ends.
void BM_FrameOver1000PendingOperations(benchmark::State& state) {
    World world;
    host::BundleRegistry::SetAsyncFrames(1 << 30);
    for (int i = 0; i < 1000; ++i) AssetBundleManager::LoadAssetAsync("w", "A", AssetType::TextAsset);
    world.Frame();
    for (auto _ : state) world.Frame();
    state.counters["pending"] = static_cast<double>(AssetBundleManager::PendingOperations());
}
BENCHMARK(BM_FrameOver1000PendingOperations);

void BM_FrameWithNoOperation(benchmark::State& state) {
    World world;
    for (auto _ : state) world.Frame();
}
BENCHMARK(BM_FrameWithNoOperation);

void BM_1000Lookups(benchmark::State& state) {
    const auto names = Names(1000);
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back("bundle_" + std::to_string(i) + ".bundle");
    for (auto _ : state) {
        for (const std::string& key : keys) benchmark::DoNotOptimize(names.find(key));
    }
}
BENCHMARK(BM_1000Lookups);

// A hit and a miss that evicts, on a full cache.
void BM_LRUCache(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    LRUCache<int, int> cache(size);
    for (int i = 0; i < size; ++i) cache.Set(i, i);
    int next = size;
    for (auto _ : state) {
        int value = 0;
        benchmark::DoNotOptimize(cache.TryGetValue(next - size / 2, value));
        cache.Set(next++, value);
    }
}
BENCHMARK(BM_LRUCache)->Arg(100)->Arg(10000);

}  // namespace
