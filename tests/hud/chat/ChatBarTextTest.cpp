// The rich text of a chat-bar line, per channel and show type, and what outside text can do to it.

#include <gtest/gtest.h>

#include <string>

#include "features/chat/ChatVO.h"
#include "host/widgets/RichText.h"
#include "hud/chat/ChatBarText.h"

namespace {

// The defaults stand for a line from sender 42 with show type 1, so a case names only what it
// changes. The system and item-gain cases keep the default name 甲, so their expected lines prove
// that the channel, not an empty name, leaves the name out.
ChatVO Vo(std::int32_t channel, std::string message, std::string name = "甲", std::int64_t id = 42,
          std::int32_t showType = 1) {
    ChatVO vo;
    vo.channelId = channel;
    vo.messageColor1 = std::move(message);
    vo.senderId = id;
    vo.senderName = std::move(name);
    vo.chatShowType = showType;
    return vo;
}

// A std::string and not a literal, because the world case joins it to a literal with +.
const std::string kWorldBadge = "<quad name=@main_ui@chat_world x=49 y=22 width=2.6/>";

struct Case {
    const char* what;
    ChatVO vo;
    std::string line;
};

TEST(ChatBarTextTest, EachKindOfLineHasItsOwnForm) {
    const Case cases[] = {
        {"system: badge and coloured message", Vo(1018, "开服了"),
         "<quad name=@main_ui@chat_system x=49 y=22 width=2.6/><color=#ff7800>开服了</color>"},
        {"item gain: badge and the message as it is", Vo(10000, "你获得了<color=#00ff00>1</color>"),
         "<quad name=@main_ui@chat_train x=49 y=22 width=2.6/>你获得了<color=#00ff00>1</color>"},
        {"pure text: no name", Vo(1012, "您尚未加入队伍", "", 0, 2),
         "<quad name=@main_ui@chat_team x=49 y=22 width=2.6/><color=#fe628d>您尚未加入队伍</color>"},
        {"GM: cyan name without badge or link", Vo(1022, "维护", "GM"),
         "<color=#00ccff>[GM]</color><color=#ff7800>维护</color>"},
        {"world: badge, linked name, message", Vo(1011, "你好"),
         kWorldBadge + "<href=4.42.0.0.0><color=#00ccff>[甲]</color></href><color=#fff3af>你好</color>"},
        {"recruit: the message keeps no colour of its own", Vo(1017, "来人"),
         "<quad name=@main_ui@chat_recruit x=49 y=22 "
         "width=2.6/><href=4.42.0.0.0><color=#00ccff>[甲]</color></href>"
         "来人"},
        {"a channel without a colour drops the message", Vo(1013, "丢"),
         "<quad name=@main_ui@chat_train x=49 y=22 "
         "width=2.6/><href=4.42.0.0.0><color=#00ccff>[甲]</color></href>"},
    };
    // The whole line is compared, so the order of badge, link, name and message counts as well as
    // the colours.
    for (const Case& c : cases) EXPECT_EQ(ChatBarText::Build(c.vo), c.line) << c.what;
}

// The name tries to close its own colour and link and then open another link. Its angle brackets
// become full-width ones, which the parser reads as text, so the only target left is built from
// the sender id 42.
TEST(ChatBarTextTest, AForgedNameStaysTextAndTheLineKeepsItsOneLink) {
    const ChatVO forged = Vo(1011, "hi", "a</color></href><href=3.77.1.1.100.0>加入</href>", 42);
    const std::string line = ChatBarText::Build(forged);
    const host::RichText text(line, 20, 0);
    ASSERT_EQ(text.Links().size(), 1u);
    EXPECT_EQ(text.Links()[0].target, "4.42.0.0.0");
    EXPECT_NE(text.PlainText().find("[a＜/color＞＜/href＞＜href=3.77.1.1.100.0＞加入＜/href＞]"),
              std::string::npos)
        << text.PlainText();
    // Checked on the raw line: the opening colour tag must be followed directly by the name with
    // its brackets already replaced.
    EXPECT_NE(line.find("<color=#00ccff>[a＜/color＞"), std::string::npos)
        << "the name's colour is not closed early";
}

// A tag passes only if its whole form is accepted; otherwise its brackets turn full-width and the
// text stays. A colour left open is closed at the end, and a closing tag with nothing open is
// text.
TEST(ChatBarTextTest, AMessageKeepsItsColoursAndEmotionsButNoLinksAndNoStrayClosings) {
    EXPECT_EQ(ChatBarText::SanitizeMessage("<color=#ff0000>红</color><quad name=12 x=23 y=23 width=1.3/>"),
              "<color=#ff0000>红</color><quad name=12 x=23 y=23 width=1.3/>");
    EXPECT_EQ(ChatBarText::SanitizeMessage("<href=4.1.0.0.0>点我</href>"), "＜href=4.1.0.0.0＞点我＜/href＞");
    EXPECT_EQ(ChatBarText::SanitizeMessage("a</color>b"), "a＜/color＞b") << "nothing to close";
    EXPECT_EQ(ChatBarText::SanitizeMessage("<color=#00ff00>open"), "<color=#00ff00>open</color>");
    EXPECT_EQ(ChatBarText::SanitizeMessage("<color=red>x</color>"), "＜color=red＞x＜/color＞");
    // Eight digits pass only with FF as the last two. The refused opening leaves nothing open, so
    // its closing tag becomes text too.
    EXPECT_EQ(ChatBarText::SanitizeMessage("<color=#ff000000>x</color><color=#ff0000FF>y</color>"),
              "＜color=#ff000000＞x＜/color＞<color=#ff0000FF>y</color>")
        << "a colour that is not opaque stays text";
    EXPECT_EQ(ChatBarText::SanitizeMessage("<size=300>x</size><b>y</b>"),
              "＜size=300＞x＜/size＞＜b＞y＜/b＞");
    EXPECT_EQ(ChatBarText::SanitizeMessage("<quad name=1 x=1 y=1 width=1/ onclick>"),
              "＜quad name=1 x=1 y=1 width=1/ onclick＞");
    // In the doubled bracket the first one is text and the second starts a valid tag. The last
    // bracket is then text inside the open colour, so the added closing tag comes after it.
    EXPECT_EQ(ChatBarText::SanitizeMessage("1 < 2 > 0 <<color=#123456>>"),
              "1 ＜ 2 ＞ 0 ＜<color=#123456>＞</color>");
    const host::RichText text(ChatBarText::Build(Vo(1011, "<href=3.9.0.1.99.0>组队</href>")), 20, 0);
    EXPECT_EQ(text.Links().size(), 1u) << "only the sender's name";
}

}  // namespace
