/*
 * Tests the keyed, reference-counted asset cache on a hand-driven clock. When an entry's last
 * reference is released, its key goes into an unload queue, and an idle pass later unloads it if
 * its life time is over and nobody has taken it again. Entries marked as never released stay out
 * of the queue, and a forced unload ignores both marks and counts. Each unload is recorded by the
 * entry's callback, which is how the tests see when and how often it happens.
 */
#include <gtest/gtest.h>

#include "assets/CacheManager.h"
#include "base/singleton/TestReset.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

using AssetsManager::CacheItem;
using Cache = AssetsManager::CacheManager<std::string>;

class UrlCache : public testing::Test {
protected:
    void SetUp() override {
        TestReset::All();
        engine = std::make_unique<host::Engine>(clock);
    }
    // The cache goes first, since its entries' callbacks point into this fixture and the engine is
    // still there to be used.
    void TearDown() override {
        Cache::ResetForTests();
        engine.reset();
        TestReset::All();
    }
    // Registers an entry with no reference taken. The shared pointer lets a test go on calling
    // Retain and Release itself; life is in seconds of the manual clock.
    std::shared_ptr<CacheItem<std::string>> Add(const std::string& key, bool dontRelease, float life = 10) {
        auto item = std::make_shared<CacheItem<std::string>>(
            "asset " + key, key, [this](CacheItem<std::string>& gone) { unloaded.push_back(gone.FullName); },
            dontRelease, life);
        Cache::Instance().AddCache(key, item);
        return item;
    }
    // Moves the clock and steps the engine every half second, so the idle pass gets its turns as
    // time goes by. Seconds(9) makes 18 steps.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.5) {
            clock.Advance(0.5);
            engine->Step();
        }
    }
    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;
    std::vector<std::string> unloaded;
};

// For such an entry Release stops at 1 instead of reaching 0, and reaching 0 is what would queue
// it.
TEST_F(UrlCache, ANeverReleaseEntryKeepsItsLastReferenceAndIsNeverQueued) {
    auto item = Add("fx/hit", true);
    item->Retain();
    item->Release();
    EXPECT_EQ(item->RefCount(), 1u);
    EXPECT_TRUE(Cache::Instance().UnloadQueue().empty());
    Seconds(30);
    EXPECT_TRUE(unloaded.empty());
    Cache::Instance().ForceUnloadCache("fx/hit");
    EXPECT_EQ(unloaded, std::vector<std::string>{"fx/hit"}) << "only by force";
    EXPECT_EQ(Cache::Instance().GetCachedItem("fx/hit"), nullptr);
}

TEST_F(UrlCache, AnUnusedEntryGoesAtTheFirstIdleReleasePastItsLifeTime) {
    auto item = Add("a", false);
    item->Retain();
    item->Release();
    // Release has queued the key already; asking again must not add it twice.
    Cache::Instance().MoveToUnloadQueue("a");
    EXPECT_EQ(Cache::Instance().UnloadQueue().size(), 1u) << "queued once";
    EXPECT_NE(Cache::Instance().GetCachedItem("a"), nullptr) << "usable until then";
    Seconds(9);
    EXPECT_TRUE(unloaded.empty());
    // At 9 seconds the entry is within its life of 10. The total of 16 leaves time for the next
    // idle pass after the limit to come round.
    Seconds(7);
    EXPECT_EQ(unloaded, std::vector<std::string>{"a"});
    EXPECT_TRUE(Cache::Instance().UnloadQueue().empty());
}

// The idle release looks at the count too: an entry taken again after it was queued stays.
TEST_F(UrlCache, AnEntryRetainedAgainAfterItWasQueuedIsNotUnloaded) {
    auto item = Add("a", false);
    item->Retain();
    item->Release();
    item->Retain();
    // The engine is not stepped, so the idle pass runs just where the test calls it.
    clock.Advance(20);  // past its life time, still in use
    Cache::Instance().AutoReleaseIdleCaches();
    EXPECT_TRUE(unloaded.empty());
    EXPECT_NE(Cache::Instance().GetCachedItem("a"), nullptr);
    item->Release();
    clock.Advance(20);
    Cache::Instance().AutoReleaseIdleCaches();
    EXPECT_EQ(unloaded, std::vector<std::string>{"a"});
}

// The forced unload may leave the key in the queue. The idle pass has to drop such a key without
// calling the unload callback a second time.
TEST_F(UrlCache, AKeyWhoseEntryWasForceUnloadedLeavesTheQueue) {
    auto item = Add("a", false);
    item->Retain();
    item->Release();
    Cache::Instance().ForceUnloadCache("a");
    Cache::Instance().AutoReleaseIdleCaches();
    EXPECT_TRUE(Cache::Instance().UnloadQueue().empty());
    EXPECT_EQ(unloaded, std::vector<std::string>{"a"});
}

TEST_F(UrlCache, ForceUnloadIgnoresReferences) {
    auto item = Add("a", false);
    item->Retain();
    item->Retain();
    Cache::Instance().ForceUnloadCache("a");
    EXPECT_EQ(unloaded, std::vector<std::string>{"a"});
    Cache::Instance().ReleaseCachedItem("a");  // gone: nothing
    Cache::Instance().ForceUnloadCache("missing");
    EXPECT_EQ(unloaded.size(), 1u);
}

}  // namespace
