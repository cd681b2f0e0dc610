/*
 * Checks the pixel store of a texture: channel order, bounds, copying between sizes and the count
 * of applies.
 */
#include <gtest/gtest.h>

#include <optional>

#include "host/widgets/Texture2D.h"

namespace {

TEST(Texture2DTest, PixelsKeepTheirChannelsAndReadsAndWritesOutsideDoNothing) {
    host::Texture2D texture("cover", 4, 3);
    texture.SetPixel(3, 2, {1, 0.5f, 0, 1});
    // Packed as alpha, red, green, blue from the highest byte down; the half green, 127.5 of 255,
    // rounds up to 0x80.
    EXPECT_EQ(host::Texture2D::Pack(*texture.GetPixel(3, 2)), 0xffff8000u);
    texture.SetAlpha(3, 2, 0);
    EXPECT_EQ(texture.Alpha(3, 2), std::optional<std::uint8_t>(0));
    EXPECT_FLOAT_EQ(texture.GetPixel(3, 2)->r, 1) << "the colour stays";
    // One step past each edge of the 4 by 3 texture, then a pair so large that a row offset
    // computed from it would overflow an int.
    struct Case {
        int x, y;
    } outside[] = {{-1, 0}, {4, 0}, {0, -1}, {0, 3}, {1 << 30, 1 << 30}};
    for (const Case& c : outside) {
        texture.SetPixel(c.x, c.y, {1, 1, 1, 1});
        texture.SetAlpha(c.x, c.y, 7);
        EXPECT_FALSE(texture.GetPixel(c.x, c.y)) << c.x << "," << c.y;
        EXPECT_FALSE(texture.Alpha(c.x, c.y));
    }
    EXPECT_EQ(texture.Pixels().size(), 12u);
}

TEST(Texture2DTest, ACopyTakesTheOverlapOfTwoSizes) {
    host::Texture2D small("small", 2, 2);
    small.Fill({1, 0, 0, 1});
    host::Texture2D large("large", 3, 3);
    large.Fill({0, 0, 1, 0});
    large.CopyFrom(small);
    EXPECT_EQ(host::Texture2D::Pack(*large.GetPixel(1, 1)), 0xffff0000u);
    // Column 2 lies outside the 2 by 2 overlap, so it keeps its blue with zero alpha.
    EXPECT_EQ(host::Texture2D::Pack(*large.GetPixel(2, 1)), 0x000000ffu);
    small.CopyFrom(large);
    EXPECT_EQ(host::Texture2D::Pack(*small.GetPixel(1, 1)), 0xffff0000u);
    EXPECT_EQ(large.Applies(), 0);
    large.Apply();
    EXPECT_EQ(large.Applies(), 1);
}

}  // namespace
