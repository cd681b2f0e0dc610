// Links, pictures, wrapping and heights of rich text by the fixed-advance model.

#include <gtest/gtest.h>

#include <string>

#include "host/widgets/RichText.h"
#include "host/widgets/TextMetrics.h"

namespace {

using host::TextMetrics;

using host::RichText;

// The third constructor argument is the width to wrap at, and 0 means no wrapping. A link's area
// includes its left and top edges but not its right and bottom ones: x from 20 up to but not
// including 40, y from 0 up to but not including 24, the line height at font size 20.
TEST(RichTextTest, ALinkCoversItsGlyphsAndNothingElse) {
    // Font 20: "ab" is 20 wide, the link "XY" runs from 20 to 40, "c" from 40 to 50.
    const RichText text("ab<href=4.7.0.0.0><color=#00ccff>XY</color></href>c", 20, 0);
    ASSERT_EQ(text.Links().size(), 1u);
    EXPECT_EQ(text.Links()[0].target, "4.7.0.0.0");
    EXPECT_EQ(text.PlainText(), "abXYc");
    EXPECT_EQ(text.LinkAt({25, 10}), "4.7.0.0.0");
    EXPECT_EQ(text.LinkAt({39.5f, 23.9f}), "4.7.0.0.0");
    EXPECT_FALSE(text.LinkAt({19.9f, 10}).has_value());
    EXPECT_FALSE(text.LinkAt({40, 10}).has_value()) << "the first glyph after the link";
    EXPECT_FALSE(text.LinkAt({25, 24}).has_value()) << "below the only line";
}

TEST(RichTextTest, APictureIsItsWidthTimesTheFontSizeAndTagsTakeNoRoom) {
    const RichText text("<quad name=@main_ui@chat_world x=49 y=22 width=2.6/><b>a</b>", 20, 0);
    // The picture takes 2.6 * 20 = 52 and the letter 10; the x and y attributes add nothing to the
    // width.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 52 + 10);
    EXPECT_EQ(text.PlainText(), "a");
    EXPECT_FLOAT_EQ(RichText("<quad name=1 width=oops/>a", 20, 0).PreferredWidth(), 10)
        << "no number, no room";
}

TEST(RichTextTest, LinesWrapBeforeTheGlyphThatPassesTheWidthAndLinksFollow) {
    // Ten CJK glyphs of 20 in a width of 50: two a line, five lines.
    const std::string ten = "一二三四五六七八九十";
    // Two glyphs fill 40 of the 50; a third would end at 60, so it starts the next line.
    const RichText text("<href=1.5.0.0.0>" + ten + "</href>", 20, 50);
    EXPECT_EQ(text.LineCount(), 5);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 5 * 24);
    // The width is that of the widest line, not the 50 allowed.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 40);
    // The fifth line runs from 96 to 120, and 97 lies in it: one link covers all the lines it
    // wraps over.
    EXPECT_EQ(text.LinkAt({5, 24 * 4 + 1}), "1.5.0.0.0") << "the fifth line";
    EXPECT_FALSE(text.LinkAt({45, 1}).has_value()) << "past the end of a wrapped line";
    // A single glyph of 20 in a width of 5. Were the first glyph of a line wrapped too, an empty
    // line would come before it.
    const RichText wide("\xE4\xB8\x80", 20, 5);
    EXPECT_EQ(wide.LineCount(), 1) << "a glyph wider than the line still starts it";
}

TEST(RichTextTest, LinksCloseAtTheNextOpeningAndUnknownTagsShowAsTyped) {
    // The second href closes the first without a closing tag. The link tag is not a known one, so
    // it stays in the text and makes no third link.
    const RichText text("<href=a>x<href=b>y</href><link=c>z", 20, 0);
    ASSERT_EQ(text.Links().size(), 2u);
    EXPECT_EQ(text.LinkAt({5, 5}), "a");
    EXPECT_EQ(text.LinkAt({15, 5}), "b");
    EXPECT_EQ(text.PlainText(), "xy<link=c>z");
    EXPECT_FALSE(text.LinkAt({25, 5}).has_value());
    // Empty text has no line at all and so no height, while a line break inside text adds one.
    EXPECT_EQ(RichText("", 20, 100).LineCount(), 0);
    EXPECT_FLOAT_EQ(RichText("", 20, 100).PreferredHeight(), 0);
    EXPECT_EQ(RichText("a\nb", 20, 0).LineCount(), 2);
}

TEST(RichTextTest, CanvasPointsTurnIntoTextSpaceFromTheTopLeft) {
    const host::Rect rect{{100, 200}, {50, 30}};
    // Canvas y grows upwards and text y downwards from the top edge: the top is 200 + 30 = 230, so
    // 225 becomes 5, and x is 110 - 100 = 10.
    EXPECT_EQ(RichText::ToTextSpace(rect, {110, 225}), glm::vec2(10, 5));
}

TEST(RichTextTest, MeasuringTakesNoRoomForLinkTags) {
    EXPECT_FLOAT_EQ(host::TextMetrics::PreferredWidth("<href=4.1.0.0.0>ab</href>", 20), 20);
}

// A name crafted to colour itself, show a picture and close the program's own colour early.
const std::string kCrafted = "<color=#ff0000>Boss</color><quad name=100 size=30/>";

TEST(RichTextTest, EscapedMarkupIsShownAsTypedAndOpensNoTag) {
    const std::string escaped = RichText::Escape(kCrafted);
    const RichText shown(escaped, 20, 0);
    // The literal is split after the byte escapes because a hex escape takes in all the hex digits
    // that follow it; the c of color or the B of Boss would otherwise become part of the number.
    EXPECT_EQ(shown.PlainText(),
              "\xEF\xBC\x9C"
              "color=#ff0000\xEF\xBC\x9E"
              "Boss\xEF\xBC\x9C"
              "/color\xEF\xBC\x9E"
              "\xEF\xBC\x9C"
              "quad name=100 size=30/\xEF\xBC\x9E");
    EXPECT_EQ(escaped.find('<'), std::string::npos);
    EXPECT_EQ(escaped.find('>'), std::string::npos);
    // Unescaped, the tags take no room; escaped, every bracket is a visible glyph.
    EXPECT_EQ(TextMetrics::PreferredWidth(kCrafted, 20), TextMetrics::PreferredWidth("Boss", 20));
    // The last argument turns off the reading of tags. Equal widths with and without it show that
    // nothing in the escaped text is taken for a tag.
    EXPECT_EQ(TextMetrics::PreferredWidth(escaped, 20), TextMetrics::PreferredWidth(escaped, 20, false));
    // Escape replaces the brackets with other characters, so a second pass finds none to replace.
    EXPECT_EQ(RichText::Escape(escaped), escaped) << "escaping twice reads the same";
}

TEST(RichTextTest, TheProgramsOwnMarkupAroundAnEscapedNameStillWorks) {
    // The name tries to close the outer colour early. Its brackets become visible characters,
    // while the outer pair, added after escaping, is still read as markup.
    const std::string line = "<color=#d1f4ff>" + RichText::Escape("a</color><b>") + "</color>";
    EXPECT_EQ(RichText(line, 20, 0).PlainText(),
              "a\xEF\xBC\x9C/color\xEF\xBC\x9E\xEF\xBC\x9C"
              "b\xEF\xBC\x9E");
}

TEST(RichTextTest, TextWithoutBracketsIsUnchanged) {
    for (const std::string text : {"", "张三", "a = b", "x=1; y=2"}) EXPECT_EQ(RichText::Escape(text), text);
}

TEST(RichTextTest, KnownTagsOnly) {
    // IsTag is given what stands between the brackets, without the brackets themselves.
    EXPECT_TRUE(RichText::IsTag("color=#fff"));
    EXPECT_TRUE(RichText::IsTag("/color"));
    EXPECT_TRUE(RichText::IsTag("quad name=1"));
    EXPECT_TRUE(RichText::IsTag("href=4.7.0.0.0"));
    EXPECT_FALSE(RichText::IsTag("colour"));
    EXPECT_FALSE(
        RichText::IsTag("\xEF\xBC\x9C"
                        "color=#fff"));
}

}  // namespace
