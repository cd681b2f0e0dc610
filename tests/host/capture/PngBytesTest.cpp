/*
 * Checks that a picture survives PNG encoding and decoding in memory, and that input beyond the
 * limits or with the wrong size is refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/capture/Capture.h"

namespace {

TEST(PngBytes, EncodedBytesDecodeToTheSamePictureWithinTheCaps) {
    host::Picture picture{3, 2, {}};
    // Red runs from 0 to 200 in steps of 40, so swapped pixels or rows would show.
    for (int i = 0; i < 6; ++i)
        picture.rgb.insert(picture.rgb.end(), {static_cast<std::uint8_t>(i * 40), 7, 200});
    const std::vector<std::uint8_t> png = host::Capture::EncodePng(picture);
    ASSERT_FALSE(png.empty());
    const auto decoded = host::Capture::DecodePng(png, 1 << 20, 4096);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->rgb, picture.rgb);
    // Too many bytes, too wide, no PNG, a picture that does not match its size.
    EXPECT_FALSE(host::Capture::DecodePng(png, png.size() - 1, 4096));
    // The width of 3 exceeds the limit; the height of 2 just meets it.
    EXPECT_FALSE(host::Capture::DecodePng(png, 1 << 20, 2));
    EXPECT_FALSE(host::Capture::DecodePng(std::vector<std::uint8_t>{1, 2, 3}, 1 << 20, 4096));
    EXPECT_TRUE(host::Capture::EncodePng(host::Picture{3, 2, {1, 2, 3}}).empty());
}

}  // namespace
