#include <gtest/gtest.h>

#include <string>

#include "host/widgets/RichText.h"
#include "host/widgets/TextMetrics.h"

namespace {

using host::RichText;
using host::TextMetrics;

// A name crafted to colour itself, show a picture and close the program's own colour early.
const std::string kCrafted = "<color=#ff0000>Boss</color><quad name=100 size=30/>";

TEST(RichTextTest, EscapedMarkupIsShownAsTypedAndMeasuresAsTyped) {
    const std::string escaped = RichText::Escape(kCrafted);
    EXPECT_NE(escaped, kCrafted);
    // Unescaped, the tags take no room; escaped, every bracket is visible text.
    EXPECT_EQ(TextMetrics::PreferredWidth(kCrafted, 20), TextMetrics::PreferredWidth("Boss", 20));
    EXPECT_EQ(TextMetrics::PreferredWidth(escaped, 20), TextMetrics::PreferredWidth(kCrafted, 20, false));
}

TEST(RichTextTest, TheProgramsOwnMarkupAroundAnEscapedNameStillWorks) {
    const std::string line = "<color=#d1f4ff>" + RichText::Escape("a</color><b>") + "</color>";
    EXPECT_EQ(TextMetrics::PreferredWidth(line, 20), TextMetrics::PreferredWidth("a</color><b>", 20, false));
}

TEST(RichTextTest, PlainTextIsUnchanged) {
    for (const std::string text : {"", "张三", "a > b", "x=1; y=2"}) EXPECT_EQ(RichText::Escape(text), text);
}

TEST(RichTextTest, KnownTagsOnly) {
    EXPECT_TRUE(RichText::IsTag("color=#fff"));
    EXPECT_TRUE(RichText::IsTag("/color"));
    EXPECT_TRUE(RichText::IsTag("quad name=1"));
    EXPECT_FALSE(RichText::IsTag("colour"));
    EXPECT_FALSE(
        RichText::IsTag("\xE2\x80\x8B"
                        "color=#fff"));
}

}  // namespace
