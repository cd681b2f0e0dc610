// The positional formatter, and the builder of markup on it that escapes what it is not given as
// markup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/TextFormat.h"

namespace {

using host::Markup;

TEST(TextFormatTest, PlaceholdersTakeTheirValuesAndTheRestStaysAsWritten) {
    struct Case {
        const char* format;
        std::vector<std::string> values;
        const char* expected;
    };
    // A placeholder is replaced only if it holds a number that has a value. With one value, {2} is
    // out of range, {x} and {} hold no index and the last brace is never closed, so all four stay
    // as written.
    const Case cases[] = {
        {"{0}和{1}，又是{0}", {"甲", "乙"}, "甲和乙，又是甲"},
        {"{2}{x}{}{", {"a"}, "{2}{x}{}{"},
        {"{1}{0}", {"a", "b"}, "ba"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFormat::FormatPositional(c.format, c.values), c.expected) << c.format;
}

TEST(TextFormatTest, TheBuilderEscapesTextAndKeepsMarkupAndNumbers) {
    const Markup format = Markup::Own("<color=#00ff00>{0}</color>击败了{1}，{2}次{3}");
    // Plain strings have their angle brackets turned into the full-width forms U+FF1C and U+FF1E,
    // so a player's text cannot open or close a tag. Values already typed as Markup pass
    // unchanged.
    const Markup built = TextFormat::Build(format, std::string("<size=80>甲"), Markup::Own("<b>乙</b>"), 3,
                                           std::string_view("</color>"));
    EXPECT_EQ(built.str(),
              "<color=#00ff00>\xEF\xBC\x9C"
              "size=80\xEF\xBC\x9E甲</color>击败了<b>乙</b>，3次\xEF\xBC\x9C/color\xEF\xBC\x9E");
}

TEST(TextFormatTest, AValueIsNotReadAgainAsAPlaceholder) {
    // Values go in during a single pass: the "{1}" put in for {0} is not replaced by "x"
    // afterwards.
    EXPECT_EQ(TextFormat::Build(Markup::Own("{0}{1}"), "{1}", "x").str(), "{1}x");
}

}  // namespace
