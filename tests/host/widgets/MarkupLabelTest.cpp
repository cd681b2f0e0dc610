// A label renders tags only of the Markup it was given; a plain string shows as it reads.

#include <gtest/gtest.h>

#include <string>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Markup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/TextCopy.h"

namespace {

using host::Markup;

class MarkupLabelTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};

    host::Text& Label() {
        host::GameObject& object = host::GameObject::Create("Label");
        object.AddComponent<host::RectTransform>().SetSizeDelta({400, 40});
        host::Text& text = object.AddComponent<host::Text>();
        text.fontSize = 20;
        return text;
    }
    // Each glyph is a quad of four vertices, so this counts what is really drawn, not the
    // characters of the string.
    static int Glyphs(host::Text& label) { return label.GetMesh().currentVertCount() / 4; }
};

// 19 ASCII characters around one Chinese character, 20 in all; the counts and widths below rest on
// this.
const std::string kCrafted = "<color=red>红</color>";

TEST_F(MarkupLabelTest, APlainStringShowsItsBracketsAndMeasuresThem) {
    host::Text& label = Label();
    label.text = kCrafted;
    EXPECT_FALSE(label.RendersMarkup());
    EXPECT_EQ(label.ShownText(), kCrafted);
    EXPECT_EQ(Glyphs(label), 20) << "every character of the name is a glyph";
    // At font size 20 an ASCII character takes 10 and the Chinese one the full 20, which gives
    // 210.
    EXPECT_FLOAT_EQ(label.PreferredWidth(), 19 * 10 + 20);
}

TEST_F(MarkupLabelTest, MarkupRendersAndAChangeAfterItShowsAsText) {
    host::Text& label = Label();
    label.SetMarkup(Markup::Own("<color=#ff0000>") + Markup::Escape(kCrafted) + Markup::Own("</color>"));
    EXPECT_TRUE(label.RendersMarkup());
    // Own tags take effect and vanish from the shown text, while the escaped ones stay visible
    // with full-width brackets. The literal is split because a hex escape would otherwise swallow
    // the "c" of "color" as another digit.
    EXPECT_EQ(label.ShownText(),
              "\xEF\xBC\x9C"
              "color=red\xEF\xBC\x9E红\xEF\xBC\x9C/color\xEF\xBC\x9E");

    label.SetMarkup(Markup::Own("<b>甲</b>"));
    EXPECT_EQ(label.ShownText(), "甲");
    EXPECT_EQ(Glyphs(label), 1);
    // Goes straight to the string and not through SetMarkup, so the label stops rendering
    // altogether: the <b> that was live before shows as text too.
    label.text += "<size=80>";
    EXPECT_FALSE(label.RendersMarkup()) << "appended as a string, the whole text shows as it reads";
    EXPECT_EQ(label.ShownText(), "<b>甲</b><size=80>");

    label.SetMarkup(Markup::Own("<b>乙</b>"));
    label.richText = false;
    EXPECT_EQ(label.ShownText(), "<b>乙</b>") << "rich text off shows even markup as it reads";
}

// Both labels hold the same characters and differ only in how they were set, so a copy that took
// the string alone would get one of them wrong.
TEST_F(MarkupLabelTest, ACopyKeepsWhetherItRenders) {
    host::Text& marked = Label();
    marked.SetMarkup(Markup::Own("<b>甲</b>"));
    EXPECT_EQ(host::CopyText(marked).ShownText(), "甲");
    host::Text& plain = Label();
    plain.text = "<b>甲</b>";
    EXPECT_EQ(host::CopyText(plain).ShownText(), "<b>甲</b>");
}

TEST(MarkupTest, BuiltOnlyFromEscapedOrOwnPieces) {
    Markup line = Markup::Own("<color=#00ff00>");
    // AppendText escapes what it is given, whereas += joins another Markup as it stands.
    line.AppendText("a<b>c");
    line += Markup::Own("</color>");
    EXPECT_EQ(line.str(),
              "<color=#00ff00>a\xEF\xBC\x9C"
              "b\xEF\xBC\x9E"
              "c</color>");
    // The first pass leaves no plain angle bracket behind, so a second one finds nothing to
    // replace.
    EXPECT_EQ(Markup::Escape(Markup::EscapeText("<x>")), Markup::Escape("<x>")) << "twice reads the same";
    EXPECT_TRUE(Markup().empty());
}

}  // namespace
