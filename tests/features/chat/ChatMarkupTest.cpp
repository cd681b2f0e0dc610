// The markup of chat lines: the emotion codes a typed text converts, the received-item store's cap
// and the pictures a rich text places over its emotion tags.

#include <gtest/gtest.h>

#include "features/chat/ChatFixture.h"
#include "features/chat/TextPic.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

namespace {

using ChatMarkupTest = ChatTest;

TEST_F(ChatMarkupTest, OnlyCodesOfTheEmotionMapConvert) {
    EXPECT_EQ(chat()._dicDynamicEmotion().size(), 51u);
    EXPECT_EQ(ChatProxy::EmotionFrameNames().size(), 224u);
    // The result is a pointer to the frames of a code, null for a code outside the map, so a new
    // check has to use a code known to exist before it dereferences.
    EXPECT_EQ(chat().getListSprite("12")->size(), 2u);
    EXPECT_EQ(chat().getListSprite("1005")->size(), 8u);
    EXPECT_EQ(chat().getListSprite("6"), nullptr);
    EXPECT_EQ(chat().SendStr("#12"), "<quad name=12 x=23 y=23 width=1.3/>");
    EXPECT_EQ(chat().SendStr("#1005"), "<quad name=1005 x=100 y=100 width=2.6/>");
    // Codes match as written: "#012" is not read as "#12", and a '#' with no known code behind it
    // stays in the text.
    for (const char* kept : {"#6", "#999", "#", "#012", "a#b"}) EXPECT_EQ(chat().SendStr(kept), kept);
}

TEST_F(ChatMarkupTest, WithoutTheAtlasNoCodeConverts) {
    // The atlas is dropped after the proxy was registered and the map still comes out empty, so
    // the map is filled when asked for, not at registration.
    host::Resources::ResetForTests();
    EXPECT_EQ(chat().SendStr("#12"), "#12");
    EXPECT_TRUE(chat()._dicDynamicEmotion().empty());
}

TEST_F(ChatMarkupTest, TheFiftySecondReceivedKeyLeavesFiftyOne) {
    // The keys run from 1001 to 1052, one more than the store holds. The count shows that one
    // went, and the next check that it was not the newest.
    for (int i = 1; i <= 52; ++i) chat().addReceiveJasonStr(std::to_string(1000 + i), "{}");
    EXPECT_EQ(chat().dicReceiveItemVoJasonStr.size(), 51u);
    EXPECT_EQ(chat().dicReceiveItemVoJasonStr.count("1052"), 1u);
    chat().addReceiveJasonStr("1052", R"({"num":2})");
    EXPECT_EQ(chat().dicReceiveItemVoJasonStr.size(), 51u) << "a known key replaces its entry";
}

TEST_F(ChatMarkupTest, LabelsKeepTheirFirstLinkAndPicksCountEarlierNames) {
    // The number returned counts the other picks that already carry the name: 0 for the first
    // sword, 1 for the second. Picking id 2 again gives 0 and not 1.
    EXPECT_EQ(chat().addDicInputEquip(1, "剑"), 0);
    EXPECT_EQ(chat().addDicInputEquip(2, "剑"), 1);
    EXPECT_EQ(chat().addDicInputEquip(2, "剑"), 0) << "already picked";
    chat().addShowItemString("[剑]", "<first>");
    chat().addShowItemString("[剑]", "<second>");
    EXPECT_EQ(chat().SendStr("[剑][剑]"), "<first><first>");
}

TEST_F(ChatMarkupTest, TheRichTextPlacesAPictureOverEachEmotionTag) {
    host::Resources::Instance().AddAtlas("SpriteSheet/main_ui", {"chat_world"});
    host::GameObject& line = host::GameObject::Create("Line");
    // At 400 wide and font size 20 the whole text fits on one line, which the position checks
    // below depend on.
    line.AddComponent<host::RectTransform>().SetSizeDelta({400, 60});
    line.AddComponent<host::Text>().fontSize = 20;
    TextPic& pic = line.AddComponent<TextPic>();
    pic.SetText(
        "ab<quad name=12 x=23 y=23 width=1.3/><href=4.9.0.0.0>c</href><quad name=../../x x=5 y=5 width=1/>"
        "<quad name=@main_ui@chat_world x=49 y=22 width=2.6/><quad name=@nope@x x=1 y=1 width=1/>");
    const auto& shown = pic.Pictures();
    // A refused or unknown tag still gets an entry, so the index of a picture equals the position
    // of its tag in the text.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].frames.size(), 2u);
    EXPECT_TRUE(shown[0].object->ActiveSelf());
    const auto* place = shown[0].object->GetComponent<host::RectTransform>();
    EXPECT_EQ(place->SizeDelta(), glm::vec2(23, 23));
    // Two Latin glyphs of half the font size before it, its centre half of its 1.3 font sizes on.
    EXPECT_FLOAT_EQ(place->AnchoredPosition().x, 20 + 13);
    // The hidden picture keeps its room. Its width of 1 font size is the 20 in the sum for the
    // third picture: 20 for "ab", 26 for the first picture, 10 for "c", 20 here, then half of 52,
    // together 102.
    EXPECT_FALSE(shown[1].object->ActiveSelf()) << "a path is never loaded";
    EXPECT_TRUE(shown[2].object->ActiveSelf());
    EXPECT_EQ(shown[2].object->GetComponent<host::Image>()->sprite.name, "chat_world");
    // Each picture placed by its own tag: the glyphs and pictures before the third one, then half
    // of its 2.6 font sizes.
    EXPECT_FLOAT_EQ(shown[2].object->GetComponent<host::RectTransform>()->AnchoredPosition().x,
                    20 + 26 + 10 + 20 + 26);
    EXPECT_EQ(shown[2].object->GetComponent<host::RectTransform>()->AnchoredPosition().y,
              place->AnchoredPosition().y);
    EXPECT_FALSE(shown[3].object->ActiveSelf()) << "a missing still sprite draws nothing";
    // Taken before the next SetText, because the list is empty afterwards and the object could not
    // be reached through it.
    host::GameObject* first = shown[0].object.Get();
    pic.SetText("plain");
    EXPECT_TRUE(pic.Pictures().empty());
    EXPECT_FALSE(first->ActiveSelf()) << "left-over pictures hide";
    pic.SetText("<quad name=1 x=23 y=23 width=1.3/>");
    EXPECT_EQ(pic.Pictures()[0].object.Get(), first) << "the pool is reused";
}

// The line notes its Text: a Text destroyed is no longer answered, and one added after is.
TEST_F(ChatMarkupTest, TheLinesTextIsFoundAgainOnceTheNotedOneIsDestroyed) {
    host::GameObject& line = host::GameObject::Create("Line");
    line.AddComponent<host::RectTransform>();
    host::Text& first = line.AddComponent<host::Text>();
    TextPic& pic = line.AddComponent<TextPic>();
    EXPECT_EQ(pic.TextComponent(), &first);
    host::Engine::DestroyImmediate(first);
    EXPECT_EQ(pic.TextComponent(), nullptr);
    host::Text& second = line.AddComponent<host::Text>();
    EXPECT_EQ(pic.TextComponent(), &second);
    // The new Text is written although it was added after the TextPic, so the component order on
    // the line does not matter here.
    pic.SetText("新");
    EXPECT_EQ(second.text, "新");
}

TEST_F(ChatMarkupTest, TheLinklessTextIsThatOfTheTextLastPlaced) {
    host::GameObject& line = host::GameObject::Create("Line");
    line.AddComponent<host::RectTransform>().SetSizeDelta({400, 60});
    host::Text& label = line.AddComponent<host::Text>();
    TextPic& pic = line.AddComponent<TextPic>();
    // Only the link tags are taken out; the colour and picture tags have to survive.
    const std::string text = "<href=4.9.0.0.0>[甲]</href>说<color=#ff0000>红</color><quad name=1 x=23 y=23 width=1.3/>";
    pic.SetText(text);
    const std::string* linkless = pic.LinklessTextOf(text);
    ASSERT_NE(linkless, nullptr);
    EXPECT_EQ(*linkless, "[甲]说<color=#ff0000>红</color><quad name=1 x=23 y=23 width=1.3/>");
    // Writing to the label directly gives that string no linkless form: the answer belongs to what
    // SetText was given.
    label.text = "changed behind its back";
    EXPECT_EQ(pic.LinklessTextOf(label.text), nullptr);
    EXPECT_EQ(pic.LinklessTextOf("other"), nullptr);
}

TEST_F(ChatMarkupTest, AnAnimatedEmotionCyclesItsFramesFiveTimesASecond) {
    host::Resources::Instance().AddAtlas("SpriteSheet/main_ui", {"chat_world"});
    host::GameObject& line = host::GameObject::Create("Line");
    line.AddComponent<host::RectTransform>().SetSizeDelta({400, 60});
    line.AddComponent<host::Text>().fontSize = 20;
    TextPic& pic = line.AddComponent<TextPic>();
    pic.SetText("<quad name=12 x=23 y=23 width=1.3/>");
    const auto frames = *chat().getListSprite("12");
    ASSERT_EQ(frames.size(), 2u);
    // The reference stays good through the second SetText because the picture object is pooled and
    // used again.
    const host::Image& image = *pic.Pictures()[0].object->GetComponent<host::Image>();
    // Moves the clock in steps of 0.05 s with an engine step after each. The 1e-9 keeps a rounding
    // error in the summed t from adding a step, so 0.2 s is exactly four.
    const auto shownAfter = [&](double seconds) {
        for (double t = 0; t + 1e-9 < seconds; t += 0.05) {
            clock_.Advance(0.05);
            engine_.Step();
        }
        return image.sprite.name;
    };
    EXPECT_EQ(image.sprite.name, frames[0].name);
    // Counted from the start, frame 0 is up at 0.2 s and 0.35 s, frame 1 at 0.4 s and frame 0
    // again at 0.6 s.
    EXPECT_EQ(shownAfter(0.2), frames[0].name) << "the first step shows frame 0 again";
    EXPECT_EQ(shownAfter(0.15), frames[0].name);
    EXPECT_EQ(shownAfter(0.05), frames[1].name) << "0.2 s on, the next frame";
    EXPECT_EQ(shownAfter(0.2), frames[0].name) << "and round again";
    // The pooled picture then shows a still sprite: it stops cycling.
    pic.SetText("<quad name=@main_ui@chat_world x=23 y=23 width=1.3/>");
    // 0.6 s spans three frame changes, so a cycle still running would have replaced the still
    // sprite by now.
    EXPECT_EQ(shownAfter(0.6), "chat_world");
}

}  // namespace
