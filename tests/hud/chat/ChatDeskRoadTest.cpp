// The realm's quiz and chat lines reach the chat bar over the loopback, and the bar's answers
// reach the realm.

#include <string>

#include "ChatBarFixture.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/CommandManager.h"
#include "features/chat/ChatMessage.h"
#include "features/quests/AnswerQuestMessage.h"
#include "host/prefs/Prefs.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"
#include "realm/chat/ChatDesk.h"

namespace {

// Runs the bar against a realm desk on a live server, with the real decoders in the shared command
// table, so a line passes through encoding, socket, decoding and drawing before a test looks at
// it.
class ChatDeskRoadTest : public ChatBarFixture {
protected:
    void SetUp() override {
        ChatBarFixture::SetUp();
        const CommandManager::Registration decoders[] = {&Message::ChatMessage::RegisterDecoders,
                                                         &Message::AnswerQuestMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        HandOver(bar);
        // System 5297 gates the quiz answer button; with it closed the quiz would arrive but show
        // no button.
        seams.Set(SharedFactsSeams::Instance().isSystemOpen, [](std::int32_t id) { return id == 5297; });
        // Recruit lines reach a player who takes team invitations.
        host::Prefs::SetInt("Setting_bInvitation_Team", 1);
        // The desk is attached before the server starts and the client connects, so no request can
        // come in ahead of it.
        desk.AttachTo(server);
        StartServer();
        Connect();
    }

    realm::ChatDesk desk{realm::ChatDesk::Demo()};
};

TEST_F(ChatDeskRoadTest, TheReadyHudGetsTheQuizAndALineOfEveryChannel) {
    NetMgr::Instance().SendRequest(realm::ChatDesk::kReady, {});
    // The count comes from the demo data itself, but the lines checked below are picked by
    // position: the first, the tenth and the last. Reordering the demo lines breaks those checks.
    const std::size_t lines = realm::ChatDesk::Demo().lines.size();
    ASSERT_TRUE(FramesUntil([&] { return LineNames().size() == lines; })) << LineNames().size();
    ASSERT_TRUE(Shown("Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion"));
    const GameNoticeProxy::Args& quiz = *facade->RetrieveProxy<GameNoticeProxy>()->answerQuestionData;
    // Entry 0 is the question, so entry 1 is the first answer.
    EXPECT_EQ(std::any_cast<std::string>(quiz[1]), "四年");

    EXPECT_NE(TextOf(0).find("<href=4.300001.0.0.0><color=#00ccff>[王五]</color></href>"), std::string::npos);
    EXPECT_EQ(TextOf(9), "<color=#00ccff>[GM]</color><color=#ff7800>欢迎来到江湖</color>");
    const host::RichText forged(TextOf(lines - 1), 20, 405);
    ASSERT_EQ(forged.Links().size(), 1u);
    EXPECT_EQ(forged.Links()[0].target, "4.300010.0.0.0");

    // The forged sender's name is a link to that sender, whatever it says.
    host::GameObject& line = LineAt(lines - 1);
    // The tap lands 120 units from the row's left edge and 10 below its top, with y growing
    // upwards, which is on the sender's name.
    const host::Rect rect = line.GetComponent<host::RectTransform>()->WorldRect();
    host::PointerEventData tap;
    tap.position = {rect.min.x + 120, rect.max().y - 10};
    line.GetComponent<TextPic>()->OnPointerClick(tap);
    facade->RetrieveProxy<GameNoticeProxy>()->answerQuest("四年");
    // Other payloads may arrive as well, so the wait looks for both command ids among everything
    // received and not for a count or an order.
    ASSERT_TRUE(server.WaitUntil(
        [](const auto& received) {
            bool query = false, answer = false;
            for (const realm::Bytes& payload : received) {
                query = query || realm::CommandIdOf(payload) == realm::ChatDesk::kRoleQuery;
                answer = answer || realm::CommandIdOf(payload) == realm::ChatDesk::kAnswer;
            }
            return query && answer;
        },
        kPatience));
    const auto received = server.Received();
    for (const realm::Bytes& payload : received) {
        if (realm::CommandIdOf(payload) == realm::ChatDesk::kRoleQuery) {
            // Little-endian: 4E 04 is command 1102, and EA 93 04 00 with four zero bytes is the id
            // 300010, the same as in the link target.
            EXPECT_EQ(payload, (realm::Bytes{0x4E, 0x04, 0xEA, 0x93, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00}));
        }
        if (realm::CommandIdOf(payload) == realm::ChatDesk::kAnswer) {
            // Command 10000, then the length 6, because 四年 takes three UTF-8 bytes per character.
            EXPECT_EQ(payload, (realm::Bytes{0x10, 0x27, 0x06, 0x00, 0xE5, 0x9B, 0x9B, 0xE5, 0xB9, 0xB4}));
        }
    }
}

TEST_F(ChatDeskRoadTest, TheDesksPayloadsArePinned) {
    // Most numbers have a fixed width, such as the sender id 2 in eight bytes, but the channel is
    // packed seven bits to a byte, low bits first: F3 07 gives 115 + 7 * 128 = 1011.
    EXPECT_EQ(realm::ChatDesk::ChatLine({1011, "A", 2, "hi"}),
              (realm::Bytes{0x30, 0x75, 0x01, 0x00, 'A',  0x02, 0,    0,    0,   0,   0,   0, 0,  //
                            0x01, 0x01, 0x1E, 0x01, 0xF3, 0x07, 0x02, 0x00, 'h', 'i', 0x00}));
    // The question and its four answers follow the command id, each with a two-byte length in
    // front.
    EXPECT_EQ(realm::ChatDesk::Quiz({"Q", "1", "2", "3", "4"}),
              (realm::Bytes{0x10, 0x27, 1, 0, 'Q', 1, 0, '1', 1, 0, '2', 1, 0, '3', 1, 0, '4'}));
}

}  // namespace
