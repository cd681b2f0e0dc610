#include <gtest/gtest.h>

#include <vector>

#include "host/widgets/Texture2D.h"
#include "map/media/PicturesProcess.h"

namespace {

TEST(PicturesProcessTest, TheShorterSideComesToItsTarget) {
    struct Case {
        int width, height, targetWidth, targetHeight, newWidth, newHeight;
    };
    const Case cases[] = {
        {1000, 500, 200, 200, 400, 200}, {500, 1000, 200, 200, 200, 400}, {300, 300, 100, 50, 50, 50}};
    for (const Case& c : cases) {
        host::Texture2D source("p", c.width, c.height);
        const auto scaled = PicturesProcess::ScaleTexture(source, c.targetWidth, c.targetHeight);
        ASSERT_NE(scaled, nullptr);
        EXPECT_EQ(scaled->width(), c.newWidth);
        EXPECT_EQ(scaled->height(), c.newHeight);
    }
}

TEST(PicturesProcessTest, ScaledPngBytesDecodeBackAndOtherBytesGiveNothing) {
    host::Texture2D source("p", 40, 20);
    source.Fill(glm::vec4(1, 0, 0, 1));
    const std::vector<std::uint8_t> png = PicturesProcess::ScaleTextureSmall(source, 10, 10);
    ASSERT_FALSE(png.empty());
    const auto decoded = PicturesProcess::BttetoPicByByte(png);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 20);
    EXPECT_EQ(decoded->height(), 10);
    EXPECT_NEAR(decoded->GetPixel(3, 3)->r, 1.0f, 0.01f);
    EXPECT_EQ(PicturesProcess::BttetoPicByByte(std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xE0}), nullptr);
    EXPECT_EQ(PicturesProcess::BttetoPicByByte({}), nullptr);
    std::vector<std::uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    EXPECT_EQ(PicturesProcess::BttetoPicByByte(cut), nullptr);
}

}  // namespace
