/*
 * Fixes the exact markup, colour codes and colour values that the colour and item quality helpers
 * return. Most checks compare whole strings, so a changed digit or bracket fails. Two markup
 * styles occur, an angle-bracket colour tag and a square-bracket code closed by [-], and callers
 * depend on which helper gives which. The helpers are called statically and the tests share no
 * state, so their order is free.
 */
#include "util/color/ColorUtil.h"

#include <gtest/gtest.h>

#include "util/color/ItemQualityUtil.h"

namespace {

// Compares channel by channel with a float tolerance, since the expected values are written as n /
// 255 and need not match bit for bit.
void ExpectColor(const glm::vec4& color, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(color.r, r);
    EXPECT_FLOAT_EQ(color.g, g);
    EXPECT_FLOAT_EQ(color.b, b);
    EXPECT_FLOAT_EQ(color.a, a);
}

TEST(ColorUtilTest, MarkupWrappers) {
    // The two helpers give the same markup but take their arguments in opposite order: the colour
    // comes first here and the text first in buildColor.
    EXPECT_EQ(ColorUtil::ColorText("ff0000", "火"), "<color=#ff0000>火</color>");
    EXPECT_EQ(ColorUtil::buildColor("火", "ff0000"), "<color=#ff0000>火</color>");
    EXPECT_EQ(ColorUtil::ColorByBoolean(true, "111111", "222222", "x"), "[111111]x[-]");
    EXPECT_EQ(ColorUtil::ColorByBoolean(false, "111111", "222222", "x"), "[222222]x[-]");
    EXPECT_EQ(ColorUtil::ColorByUiGreenAndRed(true, "ok"), "[00FF00]ok[-]");
    EXPECT_EQ(ColorUtil::ColorByUiGreenAndRed(false, "no"), "[FF0000]no[-]");
}

TEST(ColorUtilTest, QualityTables) {
    struct Row {
        int quality;
        const char* bracket;
        const char* format;
        const char* light;
        const char* dark;
        const char* desc;
    };
    // Qualities 1 to 6 have their own entries; 0, 7 and -1 probe the fallbacks. These are not
    // uniform: in the light and dark tables 0 and -1 give #ffffff while 7 gives #787878. The {0}
    // in the format column is a literal placeholder that the helper returns unfilled.
    const Row rows[] = {
        {0, "[ffffff]", "", "#ffffff", "#ffffff", ""},
        {1, "[6e7b83]", "[e6e1da]{0}[-]", "#474514", "#c4c4c4", "白色"},
        {2, "[009a10]", "[18ff00]{0}[-]", "#108128", "#01be01", "绿色"},
        {3, "[1f64f7]", "[228aff]{0}[-]", "#2578ea", "#399ef4", "蓝色"},
        {4, "[712bca]", "[ff02fc]{0}[-]", "#941ff7", "#c042dc", "紫色"},
        {5, "[e09b01]", "[ff9c00]{0}[-]", "#ec7719", "#ffba00", "橙色"},
        {6, "[ffe800]", "[fffc00]{0}[-]", "#ffffff", "#edd3ba", "金色"},
        {7, "[ffffff]", "", "#787878", "#787878", ""},
        {-1, "[ffffff]", "", "#ffffff", "#ffffff", ""},
    };
    for (const Row& row : rows) {
        // Adds the quality to each failure message, as the checks below are the same for every
        // row.
        SCOPED_TRACE(row.quality);
        EXPECT_EQ(ColorUtil::ColorByQuality(row.quality), row.bracket);
        EXPECT_EQ(ColorUtil::GetQualityColorByQuality(row.quality), row.format);
        EXPECT_EQ(ColorUtil::GetColorStringByQuality("t", row.quality),
                  std::string("<color=") + row.light + ">t</color>");
        EXPECT_EQ(ColorUtil::GetColorStringByQualityBlack("t", row.quality),
                  std::string("<color=") + row.dark + ">t</color>");
        EXPECT_EQ(ColorUtil::GetQualityDescByItemQuality(row.quality), row.desc);
    }
}

TEST(ColorUtilTest, ChatChannelColours) {
    EXPECT_EQ(ColorUtil::buildMsgInColor("hi", 1011), "<color=#fff3af>hi</color>");
    EXPECT_EQ(ColorUtil::buildMsgInColor("hi", 1021), "<color=#fe628d>hi</color>");
    EXPECT_EQ(ColorUtil::buildMsgInColor("hi", 1020), "<color=#b7d1d9>hi</color>");
    EXPECT_EQ(ColorUtil::buildMsgInColor("hi", 1016), "<color=#ffe000>hi</color>");
    EXPECT_EQ(ColorUtil::buildMsgInColor("hi", 1022), "<color=#ff7800>hi</color>");
    EXPECT_EQ(ColorUtil::buildMsgInColor("hi", 1019), "<color=#2cd3b2>hi</color>");
    // 1017 and 1023 hand the text back without markup, whereas 1010 gives no value at all, so a
    // caller has to tell plain text from an absent result.
    EXPECT_EQ(ColorUtil::buildMsgInColor("hi", 1017), "hi");
    EXPECT_EQ(ColorUtil::buildMsgInColor("hi", 1023), "hi");
    EXPECT_EQ(ColorUtil::buildMsgInColor("hi", 1010), std::nullopt);
}

TEST(ColorUtilTest, ColourValues) {
    // The number is read as red, green and blue bytes: ff is 255 and gives 1, 88 is 136, 00 is 0.
    // Alpha is not in the number and comes out as 1.
    ExpectColor(ColorUtil::IntToColor(0xff8800), 1, 136 / 255.0f, 0, 1);
    ExpectColor(ColorUtil::StringToColor("ff8800"), 1, 136 / 255.0f, 0, 1);
    ExpectColor(ColorUtil::StringToColor(""), 0, 0, 0, 0);
    // The parser wants bare hex digits; a leading # or a letter past f throws instead of giving a
    // fallback colour.
    EXPECT_THROW(ColorUtil::StringToColor("#ff8800"), std::invalid_argument);
    EXPECT_THROW(ColorUtil::StringToColor("ff88zz"), std::invalid_argument);
    ExpectColor(ColorUtil::getGold(), 226 / 255.0f, 207 / 255.0f, 172 / 255.0f, 1);
    ExpectColor(ColorUtil::getColorByQuality(3), 43 / 255.0f, 194 / 255.0f, 1, 1);
    // Quality 9 has no colour of its own here and gets the fallback.
    ExpectColor(ColorUtil::getColorByQuality(9), 208 / 255.0f, 178 / 255.0f, 114 / 255.0f, 1);
    ExpectColor(ColorUtil::TXT_Yellow, 254 / 255.0f, 1, 172 / 255.0f, 1);
}

TEST(ItemQualityUtilTest, NamesAndSprites) {
    EXPECT_EQ(ItemQualityUtil::GetQualitySpriteNameByItemQuality(1), "item_quality_1");
    EXPECT_EQ(ItemQualityUtil::GetQualitySpriteNameByItemQuality(6), "item_quality_6");
    EXPECT_EQ(ItemQualityUtil::GetQualitySpriteNameByItemQuality(0), "");
    EXPECT_EQ(ItemQualityUtil::GetQualitySpriteNameByItemQuality(7), "");
    // Quality 0 has a description although it has no sprite name, so the two lookups do not cover
    // the same range.
    EXPECT_EQ(ItemQualityUtil::GetQualityDescByItemQuality(0), "无品质");
    EXPECT_EQ(ItemQualityUtil::GetQualityDescByItemQuality(6), "金色");
    EXPECT_EQ(ItemQualityUtil::GetQualityDescByItemQuality(7), "");
}

}  // namespace
