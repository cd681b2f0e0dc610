// Private conversations on the device: the partner list, the partner record and a history of the
// newest 31 messages, whose separators inside texts read back as written.

#include <gtest/gtest.h>

#include "features/chat/ChatFixture.h"

namespace {

class PrivateChatTest : public ChatTest {
protected:
    // Names follow from the ids: kSelf is "侠客" and anyone else is "乙", so partners 5, 6 and 8
    // differ by id alone.
    PrivateChatInfoVo Message(std::int64_t from, std::int64_t to, const std::string& content) {
        PrivateChatInfoVo vo;
        vo.senderRoleId = from;
        vo.senderRoleName = from == kSelf ? "侠客" : "乙";
        vo.receiverRoleId = to;
        vo.receiverRoleName = to == kSelf ? "侠客" : "乙";
        vo.content = content;
        vo.sendTime = 1000;
        return vo;
    }
    // What the decoder does with one message.
    void Receive(const PrivateChatInfoVo& vo) {
        PrivateChatRoleVo partner;
        // The partner is whichever side is not kSelf, so sent and received messages of one
        // conversation land in the same history.
        partner.roleId = vo.senderRoleId == kSelf ? vo.receiverRoleId : vo.senderRoleId;
        partner.roleName = vo.senderRoleName;
        chat().updateAllPrivateRole(partner);
        chat().updatePrivateRole(partner);
        chat().addPrivateChatInfor(vo);
    }
    // A missing history and one without messages both come back as an empty vector here. Tests
    // that need the difference call readPrivateChatInforList themselves.
    std::vector<std::string> Contents(std::int64_t partner) {
        std::vector<std::string> texts;
        if (const auto list = chat().readPrivateChatInforList(partner))
            for (const auto& vo : *list) texts.push_back(vo.content);
        return texts;
    }
};

TEST_F(PrivateChatTest, AHistoryKeepsTheNewest31Messages) {
    chat().init();
    for (int i = 1; i <= 30; ++i) Receive(Message(5, kSelf, "m" + std::to_string(i)));
    EXPECT_EQ(Contents(5).size(), 30u);
    Receive(Message(kSelf, 5, "m31"));
    EXPECT_EQ(Contents(5).size(), 31u) << "30 grows to 31; the own copy files under the receiver";
    Receive(Message(5, kSelf, "m32"));
    const auto texts = Contents(5);
    ASSERT_EQ(texts.size(), 31u);
    // With 32 messages received, one is over the limit, so "m1" is dropped from the front and the
    // order of the rest is kept.
    EXPECT_EQ(texts.front(), "m2");
    EXPECT_EQ(texts.back(), "m32");
    EXPECT_EQ(host::Prefs::GetString("Msg_Private_Infor_ALL_Key_2_"), "5") << "the partner once";
}

TEST_F(PrivateChatTest, SeparatorsInsideTextsReadBackAndForgeNothing) {
    chat().init();
    // The text imitates stored data: "@" separates messages and "|" separates fields. Written
    // unescaped, it would break apart and could read back as a message from someone else.
    const std::string forged = "hi@1|名|1|1|1|1||2|x|1|1|1|1||伪造|0||0";
    Receive(Message(5, kSelf, "a@b"));
    Receive(Message(5, kSelf, forged));
    // A text that already contains "%7C" must not come back as a bar, so the percent sign has to
    // survive the round trip as well.
    Receive(Message(5, kSelf, "100%|%7C"));
    EXPECT_EQ(Contents(5), (std::vector<std::string>{"a@b", forged, "100%|%7C"}));
    // A record that was written by hand without escaping is skipped; the others still read.
    host::Prefs::SetString("Msg_Private_Infor_Key_2_6",
                           "broken@" + ChatProxy::buildPrivateChatInforString(Message(6, kSelf, "ok")));
    EXPECT_EQ(Contents(6), std::vector<std::string>{"ok"});
    // A partner who never wrote has no list at all, rather than an empty one.
    EXPECT_FALSE(chat().readPrivateChatInforList(7).has_value());
}

TEST_F(PrivateChatTest, DeletingAConversationForgetsThePartnerUntilTheNextMessage) {
    chat().init();
    Receive(Message(5, kSelf, "one"));
    Receive(Message(8, kSelf, "two"));
    // Partner ids are joined with "|" in the order they first appeared.
    EXPECT_EQ(host::Prefs::GetString("Msg_Private_Infor_ALL_Key_2_"), "5|8");
    chat().deletePrivateChatHistory(5);
    EXPECT_EQ(host::Prefs::GetString("Msg_Private_Infor_ALL_Key_2_"), "8");
    EXPECT_FALSE(chat().readPrivateChatRole(5).has_value());
    EXPECT_TRUE(Contents(5).empty());
    Receive(Message(5, kSelf, "again"));
    // Deleting removed id 5 from the list, so its next message appends it behind 8 instead of
    // restoring its old place.
    EXPECT_EQ(host::Prefs::GetString("Msg_Private_Infor_ALL_Key_2_"), "8|5");
    const auto all = chat().readAllPrivateChatRole();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[0].has_value());
}

TEST_F(PrivateChatTest, KeysBeforeInitHaveAnEmptyRolePartAndLinesShowTheSender) {
    // Without init the key ends right after "Key"; the other tests, which call init first, find
    // the list under a key with "_2_" appended.
    Receive(Message(5, kSelf, "early"));
    EXPECT_EQ(host::Prefs::GetString("Msg_Private_Infor_ALL_Key"), "5");
    PrivateChatInfoVo vo = Message(5, kSelf, "<color=#quality_1>x</color>");
    vo.senderClan = 5;
    vo.voiceKey = "vk";
    vo.voiceSec = 3;
    const auto line = chat().buildChatVoByPrivateChatInfoVo(vo);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->channelId, 1010);
    EXPECT_EQ(line->gender, 2) << "clan 5";
    EXPECT_EQ(line->vip, 0);
    // The colour name "#quality_1" is replaced by its hex value, while the rest of the markup
    // stays.
    EXPECT_EQ(line->message, "<color=#6e7b83>x</color>");
    EXPECT_EQ(line->voiceID, "vk");
    EXPECT_EQ(line->uIndex, 1);
    EXPECT_FALSE(chat().chatPoList.has_value()) << "not stored";
    EXPECT_FALSE(chat().buildChatVoByPrivateChatInfoVo(std::nullopt).has_value());
    // Five fields are enough for a partner record: the signature then reads as empty and the
    // faction as 0. An id that is not a number rejects the whole record.
    const auto partner = ChatProxy::buildPrivateChatRoleVo("5|乙|10|2|0");
    ASSERT_TRUE(partner.has_value());
    EXPECT_EQ(partner->signature, "");
    EXPECT_EQ(partner->faction, 0);
    EXPECT_FALSE(ChatProxy::buildPrivateChatRoleVo("x|乙|10|2|0").has_value());
}

}  // namespace
