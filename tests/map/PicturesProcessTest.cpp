/*
 * Checks how picture bytes and Base64 text become textures and sprites, how both are scaled, and
 * what comes back for input that cannot be read. Jpeg supplies a real picture from disk and Base64
 * encodes it independently of the decoder under test. Tipped looks into the waiting tips, a shared
 * queue, so the test that uses it resets the queue between its steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/widgets/Texture2D.h"
#include "map/media/PicturesProcess.h"
#include "ui/tips/PopTips.h"

namespace {

// 16 × 8, the left half red and the right half blue.
std::vector<std::uint8_t> Jpeg() {
    // Binary mode keeps the bytes unchanged on platforms that translate line ends. A file that
    // cannot be opened gives an empty vector, which the JPEG test asserts against first.
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tests/host/capture/pictures/red_blue_16x8.jpg",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The last group may hold one or two bytes. For "Ma" n is 2 and the group 0x4D6100; k from
        // 0 to 2 gives "TWE" and k = 3 is past n, so "=" fills up: "TWE=".
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) group |= bytes[i + 2];
        for (std::size_t k = 0; k < 4; ++k) text += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

// Compares the whole text of the tips still waiting, so it has to run before they are taken from
// the queue or reset.
bool Tipped(const std::string& text) {
    const auto& waiting = PopTips::waiting();
    return std::any_of(waiting.begin(), waiting.end(),
                       [&](const PoptipData& tip) { return tip.text == text; });
}

TEST(PicturesProcessTest, TheShorterSideComesToItsTarget) {
    struct Case {
        int width, height, targetWidth, targetHeight, newWidth, newHeight;
    };
    // The other side follows in proportion: 1000 × 500 has the shorter height, 500 becomes 200, a
    // factor of 0.4, and the width comes to 400. The square ends at 50 × 50, following the target
    // height and not the width of 100.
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
    // The height of 20 comes to 10, so the factor is 0.5 and the decoded picture must be 20 × 10.
    const std::vector<std::uint8_t> png = PicturesProcess::ScaleTextureSmall(source, 10, 10);
    ASSERT_FALSE(png.empty());
    const auto decoded = PicturesProcess::BttetoPicByByte(png);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 20);
    EXPECT_EQ(decoded->height(), 10);
    EXPECT_NEAR(decoded->GetPixel(3, 3)->r, 1.0f, 0.01f);
    // A JPEG's opening bytes with nothing behind them are refused, as are a GIF signature and
    // empty input.
    EXPECT_EQ(PicturesProcess::BttetoPicByByte(std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xE0}), nullptr);
    EXPECT_EQ(PicturesProcess::BttetoPicByByte(std::vector<std::uint8_t>{'G', 'I', 'F', '8', '9', 'a'}),
              nullptr);
    EXPECT_EQ(PicturesProcess::BttetoPicByByte({}), nullptr);
    // Half a PNG still has a valid signature and header, so this checks that a picture cut off in
    // its data gives null and not a partly filled texture.
    std::vector<std::uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    EXPECT_EQ(PicturesProcess::BttetoPicByByte(cut), nullptr);
}

TEST(PicturesProcessTest, JpegBytesAndTheirBase64GiveThePictureTopRowLast) {
    const std::vector<std::uint8_t> jpeg = Jpeg();
    ASSERT_FALSE(jpeg.empty());
    std::string spaced = Base64(jpeg);
    // A line break after 76 characters, as MIME writes Base64, must be skipped. The insert throws
    // if the encoded text is shorter than that.
    spaced.insert(76, "\r\n");
    for (const auto& texture : {PicturesProcess::BttetoPicByByte(jpeg), PicturesProcess::BttetoPic(spaced)}) {
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), 16);
        EXPECT_EQ(texture->height(), 8);
        // Columns 1 and 14 lie well inside the red and blue halves, and 0.9 leaves room for JPEG's
        // losses.
        EXPECT_GT(texture->GetPixel(1, 7)->r, 0.9f);
        EXPECT_GT(texture->GetPixel(14, 0)->b, 0.9f);
    }
}

TEST(PicturesProcessTest, Base64IsReadStrictly) {
    // Padding may be left out entirely, but if present it must be complete: "TQ" and "TQ==" give
    // "M", "TQ=" nothing. A lone "T" carries six bits, too few for a byte. Nothing may follow the
    // padding, and "-" of the URL alphabet is refused.
    const std::pair<const char*, std::optional<std::vector<std::uint8_t>>> cases[] = {
        {"", std::vector<std::uint8_t>{}},
        {"TWFu", std::vector<std::uint8_t>{'M', 'a', 'n'}},
        {"TWE=", std::vector<std::uint8_t>{'M', 'a'}},
        {"TQ==", std::vector<std::uint8_t>{'M'}},
        {"TQ", std::vector<std::uint8_t>{'M'}},
        {"T", std::nullopt},
        {"TQ=", std::nullopt},
        {"TQ===", std::nullopt},
        {"TQ==TWFu", std::nullopt},
        {"TW-u", std::nullopt},
        {"=TWF", std::nullopt},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(PicturesProcess::DecodeBase64(text), bytes) << text;
    EXPECT_EQ(PicturesProcess::BttetoPic("not base64!"), nullptr);
    // Empty text decodes to zero bytes, which is a valid result there, yet zero bytes make no
    // picture.
    EXPECT_EQ(PicturesProcess::BttetoPic(""), nullptr);
}

TEST(PicturesProcessTest, ASpriteCoversTheWholePictureAroundItsCentre) {
    PopTips::ResetForTests();
    EXPECT_FALSE(PicturesProcess::BttetoSpriteByByte({}));
    EXPECT_TRUE(Tipped("照片数据是空的！"));
    // Without the reset the tip from the empty input would still be waiting and the check after
    // the unreadable bytes would fail.
    PopTips::ResetForTests();
    EXPECT_FALSE(PicturesProcess::BttetoSpriteByByte(std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(Tipped("照片数据是空的！"));
    const auto sprite = PicturesProcess::BttetoSpriteByByte(Jpeg());
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->IsNone());
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_EQ(sprite->pixelSize, glm::vec2(16, 8));
    EXPECT_EQ(sprite->pivot, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->outerUV, glm::vec4(0, 0, 1, 1));
    PopTips::ResetForTests();
}

TEST(PicturesProcessTest, ASpriteScalesByItsRectangle) {
    // Size and texture agree here, 1000 × 500, so the shorter side goes from 500 to 200 and the
    // width to 400. The new sprite must cover its whole new texture.
    auto texture = std::make_shared<host::Texture2D>("p", 1000, 500);
    texture->Fill(glm::vec4(0, 1, 0, 1));
    host::Sprite sprite;
    sprite.name = "p";
    sprite.texture = texture;
    sprite.pixelSize = glm::vec2(1000, 500);
    const auto scaled = PicturesProcess::ScaleTexture(std::optional<host::Sprite>(sprite), 200, 200);
    ASSERT_TRUE(scaled);
    ASSERT_NE(scaled->texture, nullptr);
    EXPECT_EQ(scaled->texture->width(), 400);
    EXPECT_EQ(scaled->texture->height(), 200);
    EXPECT_EQ(scaled->pixelSize, glm::vec2(400, 200));
    EXPECT_EQ(scaled->pivot, glm::vec2(0.5f, 0.5f));
    EXPECT_NEAR(scaled->texture->GetPixel(200, 100)->g, 1.0f, 0.01f);
    // No sprite, a sprite without pixels, a rectangle of no size.
    EXPECT_FALSE(PicturesProcess::ScaleTexture(std::optional<host::Sprite>(), 200, 200));
    EXPECT_FALSE(
        PicturesProcess::ScaleTexture(std::optional<host::Sprite>(host::Sprite{"a", "b"}), 200, 200));
    // The texture is still there, but a zero rectangle gives no ratio to scale by, so no sprite
    // comes back.
    sprite.pixelSize = glm::vec2(0, 0);
    EXPECT_FALSE(PicturesProcess::ScaleTexture(std::optional<host::Sprite>(sprite), 200, 200));
}

TEST(PicturesProcessTest, ADownloadHandsItsSpriteToTheListener) {
    PicturesProcess process;
    std::vector<bool> heard;
    process.getSprite = [&heard](const std::optional<host::Sprite>& sprite) {
        heard.push_back(sprite.has_value());
    };
    process.successCallback(Jpeg());
    process.successCallback(std::vector<std::uint8_t>{9, 9});
    process.failedCallback("timeout");
    // Unreadable bytes still reach the listener, as an empty sprite; a failed download does not
    // call it at all, hence two entries for three callbacks.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
