// The chat model: the store's per-channel room, the channel and tab rules, the input history, the
// cool-down tips and the line string that carries its text fields as sent.

#include <gtest/gtest.h>

#include "core/bus/MessagerMgr.h"
#include "core/records/ChatType.h"
#include "features/chat/ChatFixture.h"
#include "features/chat/ChatLineString.h"
#include "ui/tips/TipsMsgBoxSeams.h"
#include "util/cd/GameCDMgr.h"

namespace {

using ChatModelTest = ChatTest;

// Collects the sender id and text that RECEIVE_CHAT carries as its first parameter.
struct BubbleEar {
    std::vector<std::pair<std::int64_t, std::string>> bubbles;
    void On(const std::any&, const MsgArgs* e) {
        if (!e || e->paramList.empty()) return;
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // message with a different payload is passed over.
        if (const auto* line = std::any_cast<std::pair<std::int64_t, std::string>>(&e->paramList[0]))
            bubbles.push_back(*line);
    }
};

TEST_F(ChatModelTest, TheHundredAndSecondLineOfAChannelDropsItsOldestAndLeavesTheOthers) {
    // The team line is the oldest of the whole store. It would be the first to go if the room were
    // counted over all channels together.
    Receive(1012, "team");
    for (int i = 1; i <= 101; ++i) Receive(1011, "w" + std::to_string(i));
    EXPECT_EQ(Texts(1011).size(), 101u) << "the 101st line is stored";
    Receive(1011, "w102");
    const auto world = Texts(1011);
    ASSERT_EQ(world.size(), 101u);
    EXPECT_EQ(world.front(), "w2");
    EXPECT_EQ(world.back(), "w102");
    EXPECT_EQ(Texts(1012), std::vector<std::string>{"team"});
    // The index counts lines ever stored, from 1: one team line and 102 world lines make 103.
    // Dropping a line does not give its index back.
    EXPECT_EQ(chat().chatPoList->back().uIndex, 103);
}

TEST_F(ChatModelTest, AnEmptyStoreOrAChannelWithoutLinesGivesNoList) {
    EXPECT_FALSE(chat().GetChatVoListByChannel(1011).has_value());
    Receive(1011, "hi");
    EXPECT_FALSE(chat().GetChatVoListByChannel(1012).has_value());
    EXPECT_TRUE(chat().GetChatVoListByChannel(1011).has_value());
}

TEST_F(ChatModelTest, AResetRestartsTheIndexAndKeepsTheHistoryAndTab) {
    Receive(1011, "a");
    Receive(1011, "b");
    chat().addEnterHistory("typed", "sent&1-{}");
    chat().currentTab = 3;
    chat().Reset();
    EXPECT_FALSE(chat().GetChatVoListByChannel(1011).has_value());
    Receive(1011, "c");
    EXPECT_EQ(chat().chatPoList->back().uIndex, 1);
    ASSERT_EQ(chat().listHistory.size(), 1u);
    EXPECT_EQ(chat().listHistory[0].value, "sent") << "attachments are not kept";
    EXPECT_EQ(chat().currentTab, 3);
}

TEST_F(ChatModelTest, AFullHistoryLosesItsOldestEvenWhenTheTextIsKnown) {
    // The six texts t0 to t5 are all held. Adding the known t3 drops t0 and makes no new entry,
    // which leaves t1 to t5 and room for "new".
    for (int i = 0; i < 6; ++i) chat().addEnterHistory("t" + std::to_string(i), "s");
    chat().addEnterHistory("t3", "s");
    ASSERT_EQ(chat().listHistory.size(), 5u);
    EXPECT_EQ(chat().listHistory.front().id, "t1");
    chat().addEnterHistory("new", "s");
    EXPECT_EQ(chat().listHistory.back().id, "new");
}

TEST_F(ChatModelTest, ChannelsTabsAndFilters) {
    struct Case {
        std::int32_t channel, tab;
    };
    // The last case is a channel the mapping does not know; it falls to tab 0.
    for (const Case c : {Case{1016, 0}, Case{1010, 0}, Case{1023, 8}, Case{1017, 2}, Case{10000, 6},
                         Case{1022, 6}, Case{1020, 4}, Case{4242, 0}})
        EXPECT_EQ(ChatProxy::channelBelongTab(c.channel), c.tab) << c.channel;
    EXPECT_EQ(ChatProxy::GetChannelMsgType(7), 1016);
    EXPECT_EQ(ChatProxy::GetChannelMsgType(9), 0);
    // The setting works in reverse: 1 switches the channel off, and a channel whose key was never
    // set is active.
    host::Prefs::SetInt("CHAT_SETTING_WORLD", 1);
    EXPECT_FALSE(ChatProxy::isChatSettingActive(1011));
    EXPECT_TRUE(ChatProxy::isChatSettingActive(1012));
    EXPECT_TRUE(ChatProxy::isChatSettingActive(1018)) << "no key for the system channel";
    EXPECT_EQ(ChatProxy::getWorldChatCost(), 500);
    EXPECT_EQ(ChatProxy::getChatCD(1011), 10);
    EXPECT_EQ(ChatProxy::getChatCD(1019), 0) << "no row";
}

TEST_F(ChatModelTest, TheCoolDownTipsWholeSecondsOnly) {
    // World lines wait 10 s. The remainder is cut to whole seconds: 3.7 tips as 3, and 0.6 becomes
    // 0, which tips nothing although the channel is still cooling down.
    chat().startChatCD(1011);
    clock_.Advance(6.3);
    engine_.Step();
    EXPECT_TRUE(chat().isInChatCD(1011));
    EXPECT_EQ(Tips(), std::vector<std::string>{"3秒后可以聊天"}) << "3.7 s remain";
    // Asking isInChatCD is what raises the tip, so the earlier one is cleared before asking again.
    PopTips::ResetForTests();
    clock_.Advance(3.1);
    engine_.Step();
    EXPECT_TRUE(chat().isInChatCD(1011));
    EXPECT_TRUE(Tips().empty()) << "0.6 s remain: no tip";
    clock_.Advance(1.0);
    engine_.Step();
    EXPECT_FALSE(chat().isInChatCD(1011));
}

TEST_F(ChatModelTest, HeadBubblesTakePlayerLinesOfTheCurrentAndTeamChannels) {
    BubbleEar ear;
    MessagerMgr::getInstance().addMessageLister(&ear, "RECEIVE_CHAT", MsgHandler::Of<&BubbleEar::On>(&ear));
    // The notice is on a bubble channel but has show type 2, and the world line has type 1 on a
    // channel without bubbles. Only the team line meets both conditions.
    Receive(1015, "notice", 0, 2);
    Receive(1012, "team line", 5, 1);
    Receive(1011, "world line", 6, 1);
    ASSERT_EQ(ear.bubbles.size(), 1u);
    EXPECT_EQ(ear.bubbles[0], (std::pair<std::int64_t, std::string>{5, "team line"}));
    // The manager is shared and the ear is a local, so the registration has to end before the test
    // does.
    MessagerMgr::getInstance().delMessageLister(&ear, "RECEIVE_CHAT", MsgHandler::Of<&BubbleEar::On>(&ear));
    EXPECT_EQ(Heard(), (std::vector<std::string>(3, "CHAT_NEW_CHAT_RECEIVE")));
}

TEST_F(ChatModelTest, CurrentLinesFloatOnScreenInTheSceneOfParameter190) {
    SeamOverride here(TipsMsgBoxSeams::Instance().currentSceneId,
                      [] { return std::optional<std::int32_t>(1002); });
    Receive(1015, "float");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"CHAT_NEW_CHAT_RECEIVE", "CHAT_ON_SCREEN_SHOW"}));
    capture->ClearHeard();
    // The scene is unchanged, so it is the channel that keeps this line from floating.
    Receive(1011, "world");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"CHAT_NEW_CHAT_RECEIVE"}));
}

// In the line string '^' parts fields and '|' parts lines, so text fields are escaped on the way
// in. A "%5E" the player typed must come back as those three characters, not as '^'.
TEST_F(ChatModelTest, SeparatorsInTheTextFieldsTravelAsSent) {
    // The body, the name and the voice key hold every character the line string uses.
    chat().buildChatMsg(1011, "a^b|c%5E&d", 9, 1, "名^|字", 30, 2, 1, 0, "k|e^y", 4, 1);
    const auto lines = chat().GetChatVoListByChannel(1011);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 1u);
    const ChatVO& vo = (*lines)[0];
    EXPECT_EQ(vo.message, "a^b|c%5E&d");
    EXPECT_EQ(vo.senderName, "名^|字");
    EXPECT_EQ(vo.voiceID, "k|e^y");
    EXPECT_EQ(vo.voiceSec, 4);
    EXPECT_EQ(vo.lv, 30);
    EXPECT_EQ(vo.vip, 1);
    EXPECT_EQ(vo.faction, 1);
    for (const std::string text : {"", "%", "%%7", "%7C%5E%25", "^|^|", "100%25"})
        EXPECT_EQ(ChatLineString::Unescape(ChatLineString::Escape(text)), text) << text;
}

TEST_F(ChatModelTest, ALineStringSkipsLinesThatDoNotReadAndKeepsTheRest) {
    // Of the four lines, the second has a letter where a number belongs and the third has too few
    // fields, so both are skipped. The fourth has one field too many and is still stored.
    chat().AddChatMsg(
        "3||1011^0^a^9^n^1^1^0^1^1^1^0^0|1011^x^b^9^n^1^1^0^1^1^1^0^0|1011^0^short|1012^0^c^9^n^1^1^0^1^"
        "1^1^0^0^extra");
    EXPECT_EQ(Texts(1011), std::vector<std::string>{"a"});
    EXPECT_EQ(Texts(1012), std::vector<std::string>{"c"});
    chat().AddChatMsg("nothing");
    EXPECT_EQ(chat().chatPoList->size(), 2u);
}

TEST_F(ChatModelTest, QualityPlaceholdersTakeEachPalette) {
    // One placeholder becomes a different colour in each of the three message fields. A quality
    // without a palette entry keeps its placeholder in all of them.
    Receive(1011, "<color=#quality_3>[剑]</color><color=#quality_9>x</color>");
    const ChatVO& vo = chat().chatPoList->back();
    EXPECT_EQ(vo.message, "<color=#1f64f6>[剑]</color><color=#quality_9>x</color>");
    EXPECT_EQ(vo.messageColor1, "<color=#64caf4>[剑]</color><color=#quality_9>x</color>");
    EXPECT_EQ(vo.messageColor2, "<color=#0058b3>[剑]</color><color=#quality_9>x</color>");
}

}  // namespace
