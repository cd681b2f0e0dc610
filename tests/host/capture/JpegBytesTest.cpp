/*
 * Checks the decoding of JPEG bytes in memory and the choice between JPEG and PNG by signature.
 * The JPEGs come from picture files in the source tree, and damaged variants are made from them by
 * cutting or patching bytes. The decoders take a limit for the number of input bytes and one for
 * the picture's sides, and return nothing when either is exceeded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/capture/Capture.h"

namespace {

// A 16 × 8 picture, its left half red and its right half blue, as a baseline and as a
// progressive JPEG.
std::vector<std::uint8_t> Picture(const std::string& name) {
    // The path starts at the source folder, so the working directory doesn't matter. A missing
    // file gives an empty vector, which the tests rule out before they decode.
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tests/host/capture/pictures/" + name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rows follow each other without padding: pixel (14, 6) of a 16 wide picture starts at (6 × 16 +
// 14) × 3 = 330. Nothing is range-checked, so check the picture's size first.
const std::uint8_t* Pixel(const host::Picture& picture, int x, int y) {
    return picture.rgb.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                                 static_cast<std::size_t>(x)) *
                                    3;
}

TEST(JpegBytes, BaselineAndProgressiveDecodeToTheirColours) {
    for (const char* name : {"red_blue_16x8.jpg", "red_blue_16x8_progressive.jpg"}) {
        const std::vector<std::uint8_t> jpeg = Picture(name);
        ASSERT_FALSE(jpeg.empty()) << name;
        const auto decoded = host::Capture::DecodeJpeg(jpeg, 1 << 20, 4096);
        ASSERT_TRUE(decoded) << name;
        EXPECT_EQ(decoded->width, 16);
        EXPECT_EQ(decoded->height, 8);
        ASSERT_EQ(decoded->rgb.size(), 16u * 8u * 3u);
        // Both samples lie away from the colour edge at x = 8, and the bounds leave room for
        // JPEG's losses.
        const std::uint8_t* left = Pixel(*decoded, 1, 1);
        const std::uint8_t* right = Pixel(*decoded, 14, 6);
        EXPECT_GT(left[0], 230) << name;
        EXPECT_LT(left[2], 25) << name;
        EXPECT_LT(right[0], 25) << name;
        EXPECT_GT(right[2], 230) << name;
    }
}

TEST(JpegBytes, RefusedBeyondTheCapsAndWhenDamaged) {
    const std::vector<std::uint8_t> jpeg = Picture("red_blue_16x8.jpg");
    ASSERT_FALSE(jpeg.empty());
    EXPECT_FALSE(host::Capture::DecodeJpeg(jpeg, jpeg.size() - 1, 4096));
    EXPECT_FALSE(host::Capture::DecodeJpeg(jpeg, 1 << 20, 15));
    // Both limits are inclusive: the exact byte count and a side of 16 pass, one less of either is
    // refused above.
    EXPECT_TRUE(host::Capture::DecodeJpeg(jpeg, jpeg.size(), 16));
    EXPECT_FALSE(host::Capture::DecodeJpeg({}, 1 << 20, 4096));
    // Cut short, or its header only: no partial picture.
    for (std::size_t keep : {jpeg.size() - 20, jpeg.size() / 2, std::size_t{3}}) {
        const std::vector<std::uint8_t> cut(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(keep));
        EXPECT_FALSE(host::Capture::DecodeJpeg(cut, 1 << 20, 4096)) << keep;
    }
    // A side of 0 in the frame header.
    std::vector<std::uint8_t> flat = jpeg;
    // FF C0 marks a baseline frame header. After the marker come two bytes of length and one of
    // precision, so the height is at offsets 5 and 6.
    for (std::size_t i = 0; i + 8 < flat.size(); ++i)
        if (flat[i] == 0xFF && flat[i + 1] == 0xC0) {
            flat[i + 5] = 0;
            flat[i + 6] = 0;
            break;
        }
    EXPECT_FALSE(host::Capture::DecodeJpeg(flat, 1 << 20, 4096));
}

TEST(JpegBytes, TheSignatureTellsPngFromJpeg) {
    const std::vector<std::uint8_t> jpeg = Picture("red_blue_16x8.jpg");
    const std::vector<std::uint8_t> png = host::Capture::EncodePng(host::Picture{2, 1, {1, 2, 3, 4, 5, 6}});
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(host::Capture::DecodeImage(jpeg, 1 << 20, 4096)->width, 16);
    EXPECT_EQ(host::Capture::DecodeImage(png, 1 << 20, 4096)->width, 2);
    EXPECT_FALSE(
        host::Capture::DecodeImage(std::vector<std::uint8_t>{'G', 'I', 'F', '8', '9', 'a'}, 1 << 20, 4096));
    // The start of a JPEG is recognised, but two bytes hold no picture.
    EXPECT_FALSE(host::Capture::DecodeImage(std::vector<std::uint8_t>{0xFF, 0xD8}, 1 << 20, 4096));
    EXPECT_FALSE(host::Capture::DecodeImage(png, png.size() - 1, 4096));
}

}  // namespace
