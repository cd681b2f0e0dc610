/*
 * Drives SpriteLoader against a host::Resources filled with known atlases and judges its cache by
 * how often an atlas is really read. Eviction order, the fallback from the icon atlas, caching of
 * empty results and unloading are covered. Both singletons are reset before each test, so the read
 * counts start from zero.
 */
#include <gtest/gtest.h>

#include "base/sprite/SpriteLoader.h"
#include "host/widgets/Resources.h"

namespace {

class SpriteLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Resources::ResetForTests();
        SpriteLoader::ResetForTests();
        // Sixteen atlases are one more than the 15 the cache keeps, so loading them all forces one
        // eviction.
        for (int i = 0; i < 16; ++i) Resources().AddAtlas(Atlas(i), {"s" + std::to_string(i)});
        Resources().AddAtlas("SpriteSheet/icon", {"item_1"});
        Resources().AddAtlas("SpriteSheet/yunyinhuodong", {"event_1"});
    }
    static host::Resources& Resources() { return host::Resources::Instance(); }
    static std::string Atlas(int i) { return "SpriteSheet/atlas" + std::to_string(i); }
};

TEST_F(SpriteLoaderTest, TheSixteenthAtlasEvictsTheLeastRecentlyUsed) {
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(SpriteLoader::LoadSprite(Atlas(i), "s" + std::to_string(i)));
    EXPECT_EQ(Resources().AtlasReads(), 15);
    // A hit must also refresh the atlas's place in the order, otherwise atlas 0 would be the next
    // to go.
    SpriteLoader::LoadSprite(Atlas(0), "s0");
    EXPECT_EQ(Resources().AtlasReads(), 15) << "served from memory";

    // Atlas 0 was used last; atlas 1 is now the least recent.
    SpriteLoader::LoadSprite(Atlas(15), "s15");
    EXPECT_EQ(SpriteLoader::Instance().CachedCount(), 15u);
    EXPECT_TRUE(SpriteLoader::Instance().IsCached(Atlas(0)));
    EXPECT_FALSE(SpriteLoader::Instance().IsCached(Atlas(1)));
    SpriteLoader::LoadSprite(Atlas(1), "s1");
    // 15 first reads, one for atlas 15 and one more for atlas 1 make 17.
    EXPECT_EQ(Resources().AtlasReads(), 17) << "the evicted atlas is read again";
}

TEST_F(SpriteLoaderTest, SixteenAtlasesInTurnThenTheFirstReadsTheFirstAgain) {
    for (int i = 0; i < 16; ++i) SpriteLoader::LoadSprite(Atlas(i), "s" + std::to_string(i));
    SpriteLoader::LoadSprite(Atlas(0), "s0");
    // With no hit in between, atlas 15 pushes out atlas 0, so 16 reads become 17.
    EXPECT_EQ(Resources().AtlasReads(), 17);
}

TEST_F(SpriteLoaderTest, OnlyTheIconAtlasHasASecondChance) {
    std::optional<host::Sprite> fallback = SpriteLoader::LoadSprite("SpriteSheet/icon", "event_1");
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->atlas, "SpriteSheet/yunyinhuodong");
    // The sprite exists in the fallback atlas, but a miss in an ordinary atlas does not look
    // there.
    EXPECT_FALSE(SpriteLoader::LoadSprite("SpriteSheet/atlas3", "event_1"));
    EXPECT_FALSE(SpriteLoader::LoadSprite("SpriteSheet/icon", "nothing"));
    EXPECT_EQ(SpriteLoader::LoadSprite("SpriteSheet/icon", "item_1")->name, "item_1");
}

TEST_F(SpriteLoaderTest, AnAtlasWithoutSpritesIsCachedEmpty) {
    EXPECT_FALSE(SpriteLoader::LoadSprite("SpriteSheet/none", "x"));
    EXPECT_FALSE(SpriteLoader::LoadSprite("SpriteSheet/none", "y"));
    // Two misses cost one read: the empty result is remembered as well.
    EXPECT_EQ(Resources().AtlasReads(), 1);
    SpriteLoader::UnloadAtlas("SpriteSheet/none");
    EXPECT_FALSE(SpriteLoader::Instance().IsCached("SpriteSheet/none"));
    SpriteLoader::LoadSprite(Atlas(2), "s2");
    // Without a name, the whole cache is emptied.
    SpriteLoader::UnloadAtlas();
    EXPECT_EQ(SpriteLoader::Instance().CachedCount(), 0u);
}

}  // namespace
