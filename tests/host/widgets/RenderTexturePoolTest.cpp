/*
 * Checks how the pool of temporary render targets hands out, takes back and counts its textures. A
 * released target is reused for a request that matches it, and a request with a bad sample count
 * throws before anything is allocated. The pool is a single shared instance, so the fixture resets
 * it around each test and the counts start from zero.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "host/widgets/RenderTexture.h"

namespace {

class RenderTexturePoolTest : public ::testing::Test {
protected:
    void SetUp() override { host::RenderTexturePool::ResetForTests(); }
    void TearDown() override { host::RenderTexturePool::ResetForTests(); }
    static host::RenderTexturePool& Pool() { return host::RenderTexturePool::Instance(); }
};

TEST_F(RenderTexturePoolTest, AReleasedTargetServesOnlyTheSameSizeDepthAndSamples) {
    host::RenderTexturePool& pool = Pool();
    host::RenderTexture& plain = pool.GetTemporary(400, 400, 16);
    EXPECT_EQ(plain.AntiAliasing(), 1);
    host::RenderTexture& smooth = pool.GetTemporary(400, 400, 16, 4);
    EXPECT_EQ(smooth.AntiAliasing(), 4);
    EXPECT_NE(&plain, &smooth);
    pool.ReleaseTemporary(plain);
    pool.ReleaseTemporary(smooth);

    // Asked for in the opposite order to the release, so a pool that ignored the sample count
    // could not pass by luck.
    EXPECT_EQ(&pool.GetTemporary(400, 400, 16, 4), &smooth);
    EXPECT_EQ(&pool.GetTemporary(400, 400, 16), &plain);
    // Both earlier targets are in use again by now, so this request brings the count to three.
    host::RenderTexture& other = pool.GetTemporary(400, 400, 16, 2);
    EXPECT_EQ(other.AntiAliasing(), 2);
    EXPECT_EQ(pool.Allocated(), 3u) << "a count of samples no free target has makes a new one";
    EXPECT_EQ(pool.InUse(), 3u);
}

TEST_F(RenderTexturePoolTest, SamplesOtherThanOneTwoFourOrEightAreRefused) {
    host::RenderTexturePool& pool = Pool();
    for (int samples : {0, 3, 16, -1}) {
        SCOPED_TRACE(samples);
        EXPECT_THROW(pool.GetTemporary(64, 64, 0, samples), std::invalid_argument);
    }
    EXPECT_EQ(pool.Allocated(), 0u);
}

}  // namespace
