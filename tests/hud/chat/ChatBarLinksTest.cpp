// Taps on the chat bar's lines: the sender's name asks the server for the player (1102) over the
// loopback, the player's own name and forged text ask nothing, and team links follow their source.

#include <string>

#include "ChatBarFixture.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/ChatType.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"

namespace {

class ChatBarLinksTest : public ChatBarFixture {
protected:
    void SetUp() override {
        ChatBarFixture::SetUp();
        HandOver(bar);
        StartServer();
        Connect();
    }
    // A tap at a point of the line's text, measured from its top-left corner (x right, y down).
    void TapLine(std::size_t index, glm::vec2 inText) {
        host::GameObject& line = LineAt(index);
        const host::Rect rect = line.GetComponent<host::RectTransform>()->WorldRect();
        host::PointerEventData data;
        data.position = {rect.min.x + inText.x, rect.max().y - inText.y};
        line.GetComponent<TextPic>()->OnPointerClick(data);
    }
    realm::Bytes Received(std::size_t frames) {
        EXPECT_TRUE(server.WaitUntil([frames](const auto& received) { return received.size() >= frames; },
                                     kPatience));
        return server.ReceivedStream();
    }
};

// The line's badge is 52 wide at font 20; the name's link starts right after it.
constexpr glm::vec2 kOnTheName{60, 10};

TEST_F(ChatBarLinksTest, ATapOnASendersNameAsksForThatPlayerAndTheOwnNameAsksNothing) {
    facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = 7;
    Receive(Line(ChatType::CHAT_TYPE_CHANNEL_WORLD, "我", "自己", 7));
    Receive(Line(ChatType::CHAT_TYPE_CHANNEL_WORLD, "你好", "乙", 0x0102030405060708));
    TapLine(0, kOnTheName);
    TapLine(1, kOnTheName);
    EXPECT_EQ(Received(1), (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0x4E, 0x04,  //
                                         0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_TRUE(Heard().empty()) << "a link tap is not a tap on the window";
}

TEST_F(ChatBarLinksTest, AForgedLinkInANameOrAMessageIsTextThatOpensTheChatWindow) {
    int applications = 0;
    seams.Set(SharedFactsSeams::Instance().myTeamId,
              []() -> std::optional<std::int64_t> { return std::nullopt; });
    seams.Set(ChatSeams::Instance().requestApply, [&applications](std::int64_t) { ++applications; });
    Receive(Line(ChatType::CHAT_TYPE_CHANNEL_WORLD, "<href=3.77.1.1.100.0>入队</href>",
                 "<href=3.77.1.1.100.0>加入</href></color>", 0));
    // The escaped name runs into the second row; the forged message follows it there.
    const host::RichText layout(TextOf(0), 20, 405);
    ASSERT_EQ(layout.Links().size(), 1u);
    EXPECT_EQ(layout.Links()[0].target, "4.0.0.0.0");
    ASSERT_EQ(layout.LineCount(), 3);
    TapLine(0, {300, 10});  // the forged part of the name: the name's own link (the player's own id)
    EXPECT_TRUE(Heard().empty());
    TapLine(0, {300, 34});  // the forged link of the message
    EXPECT_EQ(applications, 0);
    EXPECT_EQ(Heard(), std::vector<std::string>{"MAIN_UI_CHAT_SHOW"});
}

TEST_F(ChatBarLinksTest, TeamLinksApplyFromTheChatAndOpenTheTeamTabFromARecruitLine) {
    Receive(Line(ChatType::CHAT_TYPE_CHANNEL_RECRUIT, "招人"));
    Receive(Line(ChatType::CHAT_TYPE_CHANNEL_WORLD, "闲聊"));
    EXPECT_EQ(LineAt(0).GetComponent<TextHref>()->source, 2);
    EXPECT_EQ(LineAt(1).GetComponent<TextHref>()->source, 1);

    LineAt(0).GetComponent<TextHref>()->OnHrefClick("3.77.1.1.100.0");
    ASSERT_EQ(Heard(), std::vector<std::string>{"MAIN_UI_CHAT_SHOW"});
    EXPECT_EQ(*facade->Heard()[0].BodyAs<std::int32_t>(), ChatType::CHAT_TAB_TEAM);

    std::vector<std::int64_t> applied;
    seams.Set(SharedFactsSeams::Instance().myTeamId,
              []() -> std::optional<std::int64_t> { return std::nullopt; });
    seams.Set(ChatSeams::Instance().requestApply, [&applied](std::int64_t id) { applied.push_back(id); });
    facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level = 30;
    TextHref& world = *LineAt(1).GetComponent<TextHref>();
    world.OnHrefClick("3.77.1.1.100.0");
    world.OnHrefClick("3.78.1.40.100.0");
    world.OnHrefClick("3.79.1.1.100");  // too few fields
    world.OnHrefClick("3.x.1.1.100.0");
    EXPECT_EQ(applied, std::vector<std::int64_t>{77});
    ASSERT_EQ(PopTips::waiting().size(), 1u);
    EXPECT_EQ(PopTips::waiting()[0].text, "你不符合入队条件，无法申请队伍");
}

}  // namespace
