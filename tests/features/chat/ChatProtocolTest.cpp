// The chat messages read from literal bytes, and the lines the client writes as the realm receives
// them over a real loopback socket.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "core/facts/SharedFactsSeams.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/chat/ChatFixture.h"
#include "features/chat/ChatMarkup.h"
#include "features/chat/ChatItemVO.h"
#include "features/chat/ChatMessage.h"
#include "features/chat/ChatSeams.h"
#include "features/chat/MarqueeMessage.h"
#include "features/chat/SystemBroadcastMessage.h"
#include "features/chat/TextHref.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RichText.h"
#include "realm/chat/ChatDesk.h"
#include "realm/net/GameServer.h"

namespace chat_protocol_test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Message::ChatMessage;
using Message::MarqueeMessage;
// An upper limit for waits on the socket and its threads. The waits end as soon as their condition
// holds, so a passing run does not spend it.
constexpr auto kPatience = std::chrono::seconds(20);
// The command id of a message sent purely as a divider. It must not be the id of a request the
// tests look for.
constexpr std::int32_t kMarker = 30999;

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
// The length goes first as two bytes, low byte first, and counts bytes, not characters: "路人" is
// six bytes in UTF-8 and starts 06 00. The text has to stay under 65536 bytes.
Bytes Str(const std::string& text) {
    Bytes out{static_cast<std::uint8_t>(text.size() & 0xFF), static_cast<std::uint8_t>(text.size() >> 8)};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}
// Eight bytes, low byte first, with only the lowest set, so it covers ids from 0 to 255.
Bytes Long(std::uint8_t low) { return {low, 0, 0, 0, 0, 0, 0, 0}; }
// A 30000 body: sender "路人" (9), clan 1, gender 1, level 30, faction 2, then channel and text.
Bytes GmChat(std::uint8_t channelLow, std::uint8_t channelHigh, const std::string& text,
             std::int64_t sender = 9) {
    // 0x1E is level 30. A channel of F3 07 reads as 0x73 + 7 * 128 = 1011. The closing zero is the
    // voice length in seconds, and with zero no voice key follows.
    return Cat({Str("路人"),
                Long(static_cast<std::uint8_t>(sender)),
                {0x01, 0x01, 0x1E, 0x02, channelLow, channelHigh},
                Str(text),
                {0x00}});
}
// Channels as varints: 1011 F3 07, 1012 F4 07, 1016 F8 07, 1017 F9 07, 1022 FE 07.

void Decode(void (*decoder)(ByteArray&), const Bytes& body) {
    // The decoders take the message by non-const reference and advance through it, so it needs a
    // name and cannot be a temporary.
    ByteArray msg = ByteArray::Create(body);
    decoder(msg);
}

class ChatProtocolTest : public ChatTest {};

TEST_F(ChatProtocolTest, ALineOfAnotherPlayerIsStoredWithItsSenderAndShowType) {
    Decode(&ChatMessage::gmChat, GmChat(0xF3, 0x07, "大家好"));
    // The store is an optional that stays unset until the first line is kept, so it is checked
    // before it is dereferenced.
    ASSERT_TRUE(chat().chatPoList.has_value());
    const ChatVO& vo = chat().chatPoList->back();
    EXPECT_EQ(vo.channelId, 1011);
    EXPECT_EQ(vo.message, "大家好");
    EXPECT_EQ(vo.senderId, 9);
    EXPECT_EQ(vo.senderName, "路人");
    EXPECT_EQ(vo.lv, 30);
    EXPECT_EQ(vo.clan, 1);
    EXPECT_EQ(vo.gender, 1);
    EXPECT_EQ(vo.faction, 2);
    EXPECT_EQ(vo.chatShowType, 1);
    // A line without a voice part carries the text "0" here, not an empty string.
    EXPECT_EQ(vo.voiceID, "0");
    Decode(&ChatMessage::gmChat, GmChat(0xFE, 0x07, "GM"));
    EXPECT_EQ(chat().chatPoList->back().chatShowType, 5) << "the GM channel";
    EXPECT_TRUE(Tips().empty()) << "not the own world line";
    // The same body with the own role as sender. The tip takes its 500 from parameter 303 of the
    // fixture's table.
    Decode(&ChatMessage::gmChat, GmChat(0xF3, 0x07, "我", kSelf));
    EXPECT_EQ(Tips(), std::vector<std::string>{"花费500铜钱在世界频道发言"});
}

TEST_F(ChatProtocolTest, AttachmentsAreStoredUnderTheirKeysAndTheBodyShows) {
    const std::string json = R"({"itemId":200011,"num":1,"enhance":-3,"index":4})";
    // The text splits at each '&', and a part splits at its first '-' into key and JSON. 777 is
    // kept; x1 is no number, 88 has no '-', and what follows 99 is not JSON.
    Decode(&ChatMessage::gmChat, GmChat(0xF3, 0x07, "hi&777-" + json + "&x1-{}&88&99-notjson"));
    EXPECT_EQ(chat().chatPoList->back().message, "hi");
    ASSERT_EQ(chat().dicReceiveItemVoJasonStr.count("777"), 1u);
    const auto item = ChatItemVO::FromJson(chat().dicReceiveItemVoJasonStr["777"]);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->enhance, -3) << "a '-' inside the JSON stays";
    EXPECT_EQ(item->itemId, 200011);
    EXPECT_EQ(chat().dicReceiveItemVoJasonStr.size(), 1u) << "no key x1, no JSON for 88 and 99";
    // 4100 letters alone exceed the 4096 bytes allowed, whatever the rest of the object adds.
    const std::string big = R"({"itemId":1,"x":")" + std::string(4100, 'a') + R"("})";
    Decode(&ChatMessage::gmChat, GmChat(0xF3, 0x07, "big&5-" + big));
    EXPECT_EQ(chat().dicReceiveItemVoJasonStr.count("5"), 0u) << "JSON over 4 KiB is skipped";
}

TEST_F(ChatProtocolTest, RecruitLinesNeedTheInvitationSettingAndALevelInTheirRange) {
    Decode(&ChatMessage::gmChat, GmChat(0xF9, 0x07, "招30-40级"));
    EXPECT_FALSE(chat().chatPoList.has_value()) << "Setting_bInvitation_Team 0";
    host::Prefs::SetInt("Setting_bInvitation_Team", 1);
    host::Prefs::SetInt("CHAT_SETTING_RECRUIT_SHOW_ME", 1);
    struct Case {
        std::int32_t level;
        bool stored;
    };
    // Both ends of the range belong to it: 30 and 40 are stored, 29 and 41 are not.
    for (const Case c : {Case{29, false}, Case{30, true}, Case{40, true}, Case{41, false}}) {
        role()->roleBaseInfo().level = c.level;
        // Emptied for each level, so the count below speaks for one line only.
        chat().Reset();
        // The stray '-' at the end must not disturb reading 30-40 from the text.
        Decode(&ChatMessage::gmChat, GmChat(0xF9, 0x07, "招30-40级 -"));
        EXPECT_EQ(Texts(1017).size(), c.stored ? 1u : 0u) << c.level;
    }
}

TEST_F(ChatProtocolTest, HornAndSystemAndNoticeLines) {
    // F8 07 is channel 1016. The horn is announced first and the line stored after it, and the
    // expected order of names checks that.
    Decode(&ChatMessage::gmChat, GmChat(0xF8, 0x07, "喇叭<color=#quality_2>x</color>"));
    ASSERT_EQ(Heard(), (std::vector<std::string>{"HORN_UI_SHOW", "CHAT_NEW_CHAT_RECEIVE"}));
    const auto* horn = capture->Heard()[0].BodyAs<IdValueVO<std::string, std::string, bool>>();
    ASSERT_NE(horn, nullptr);
    EXPECT_EQ(horn->id, "路人");
    // The quality placeholder is already a real colour in the notification, so whoever shows the
    // horn needs no palette.
    EXPECT_EQ(horn->value1, "喇叭<color=#009a10>x</color>");
    // False for a player's horn and true for the realm's marquee further down; the flag tells the
    // two apart.
    EXPECT_FALSE(horn->value2);
    EXPECT_EQ(ChatProxy::channelBelongTab(chat().chatPoList->back().channelId), 0);
    capture->ClearHeard();
    host::Prefs::SetInt("CHAT_SETTING_SYSTEM_ME", 1);
    // Type 6 goes out as a system line and so obeys the setting above. Type 7 goes to the world
    // channel, which that setting does not touch.
    Decode(&MarqueeMessage::Send_msg_notice, Cat({{0x06}, Str("系统维护")}));
    EXPECT_TRUE(Heard().empty()) << "system lines are switched off";
    Decode(&MarqueeMessage::Send_msg_notice, Cat({{0x07}, Str("七")}));
    EXPECT_EQ(Texts(1011), std::vector<std::string>{"七"}) << "type 7 posts on the world channel";
    EXPECT_EQ(chat().chatPoList->back().chatShowType, 2);
    capture->ClearHeard();
    Decode(&MarqueeMessage::Marquee_msg, Str("跑马灯"));
    // One name and no CHAT_NEW_CHAT_RECEIVE: a marquee is shown and is not announced as a new chat
    // line.
    ASSERT_EQ(Heard(), std::vector<std::string>{"HORN_UI_SHOW"});
    const auto* marquee = capture->Heard()[0].BodyAs<IdValueVO<std::string, std::string, bool>>();
    ASSERT_NE(marquee, nullptr);
    EXPECT_EQ(marquee->id, "系统");
    EXPECT_EQ(marquee->value1, "跑马灯");
    EXPECT_TRUE(marquee->value2);
}

TEST_F(ChatProtocolTest, ALineTheLineStringCannotCarryIsDropped) {
    struct Case {
        const char* what;
        std::string name;
        std::string text;
        Bytes voice;
    };
    const Bytes plain{0x00};
    // Five seconds of voice, a four-byte key length of 3, then the key "k|y".
    const Bytes keyed = {0x05, 0x03, 0, 0, 0, 'k', '|', 'y'};
    const Case cases[] = {
        {"a '^' in the body", "路人", "a^b", plain},
        {"a '|' in the body", "路人", "a|b", plain},
        {"a '^' in the name", "路^人", "ab", plain},
        {"a '|' in the voice key", "路人", "ab", keyed},
    };
    // buildChatMsg carries these characters escaped, but a line arriving from the realm with one
    // in its body, name or voice key is dropped, with no line stored and no notification.
    for (const Case& c : cases) {
        Decode(&ChatMessage::gmChat,
               Cat({Str(c.name), Long(9), {0x01, 0x01, 0x1E, 0x02, 0xF3, 0x07}, Str(c.text), c.voice}));
        // Passes for a store never created as well as for an empty one, since either means that
        // nothing was kept.
        EXPECT_FALSE(chat().chatPoList.has_value() && !chat().chatPoList->empty()) << c.what;
        EXPECT_TRUE(Heard().empty()) << c.what;
    }
    Decode(&ChatMessage::gmChat, GmChat(0xF3, 0x07, "a%5Eb"));
    ASSERT_TRUE(chat().chatPoList.has_value());
    EXPECT_EQ(chat().chatPoList->back().message, "a%5Eb") << "an escape of the line string stays text";
}

TEST_F(ChatProtocolTest, AVoiceLineReadsItsKey) {
    // The voice seconds are one byte, the key length after them takes four, low byte first, unlike
    // the two-byte length of the other strings.
    Decode(&ChatMessage::gmChat, Cat({Str("路人"),
                                      Long(9),
                                      {0x01, 0x01, 0x1E, 0x02, 0xF3, 0x07},
                                      Str("语音"),
                                      {0x05, 0x03, 0, 0, 0},
                                      {'k', 'e', 'y'}}));
    const ChatVO& vo = chat().chatPoList->back();
    EXPECT_EQ(vo.voiceID, "key");
    EXPECT_EQ(vo.voiceSec, 5);
}

TEST_F(ChatProtocolTest, AnotherPlayersLinesKeepOnlyTheLinksOfTheClientsBuilders) {
    // Four pieces are judged one by one. The window link loses its opening tag, so its words and a
    // lone closing tag remain; the role link stays; the picture with a path goes; the one naming
    // an atlas and a sprite stays.
    Decode(
        &ChatMessage::gmChat,
        GmChat(0xF3, 0x07,
               "<href=6.20001.0.0.0>开窗</href><href=4.9.0.0.0>路人</href><quad name=../x x=1 y=1 width=1.3/>"
               "<quad name=@main_ui@chat_world x=1 y=1 width=1.3/>"));
    EXPECT_EQ(chat().chatPoList->back().message,
              "开窗</href><href=4.9.0.0.0>路人</href><quad name=@main_ui@chat_world x=1 y=1 width=1.3/>");
    // Sender 0 with show type 2 marks a line the client made itself. The same window link that was
    // cut above has to pass here.
    chat().receiveChat(1018, 0, "", 0, "<href=6.20001.0.0.0>开窗</href>", 0, 0, 0, 0, {}, 2);
    EXPECT_EQ(chat().chatPoList->back().message, "<href=6.20001.0.0.0>开窗</href>")
        << "the client's own lines";
}

TEST_F(ChatProtocolTest, AnotherPlayersLinesKeepOnlyTheClientsOwnStyles) {
    struct Case {
        const char* line;
        const char* kept;
    };
    // A refused tag is kept readable: its brackets turn into full-width ones, which the rich text
    // does not parse. A colour passes with six hex digits, with eight that are not transparent, or
    // as a quality placeholder. A closing tag passes only while an accepted colour is open, so the
    // second one in the fourth case is refused.
    const Case cases[] = {
        {"<size=300>大</size><b>粗</b>", "＜size=300＞大＜/size＞＜b＞粗＜/b＞"},
        {"<color=#ff000000>隐</color>", "＜color=#ff000000＞隐＜/color＞"},
        {"<color=red>红</color>", "＜color=red＞红＜/color＞"},
        {"<color=#00ff00>绿</color></color>", "<color=#00ff00>绿</color>＜/color＞"},
        {"<color=#00FF00FF>绿</color>", "<color=#00FF00FF>绿</color>"},
        {"<color=#quality_3>[剑]</color>", "<color=#quality_3>[剑]</color>"},
        {"<quad name=../x size=9/>", "＜quad name=../x size=9/＞"},
        {"<quad name=12 x=23 y=23 width=1.3/>", "<quad name=12 x=23 y=23 width=1.3/>"},
        {"<si<b>ze=1>", "<si＜b＞ze=1>"},
        {"1 < 2 > 0", "1 < 2 > 0"},
    };
    // The case "<si<b>ze=1>" shows why brackets are replaced and not removed: taking out the inner
    // tag would join the rest into a working size tag.
    for (const Case& c : cases) EXPECT_EQ(ChatMarkup::SanitizePlayerLine(c.line), c.kept) << c.line;
}

TEST_F(ChatProtocolTest, APrivateLineIsFiledUnderThePartner) {
    // Sender and receiver have the same layout: id, name, four single bytes, signature. The last
    // two of the four are faction and guild id. After them come the text, the time as eight bytes,
    // here 16, and one closing byte.
    const auto privateLine = [](std::uint8_t sender, std::uint8_t receiver, const std::string& text) {
        return Cat({Long(sender),
                    Str("甲"),
                    {0x0A, 0x02, 0x01, 0x05},
                    Str("签名"),
                    Long(receiver),
                    Str("乙"),
                    {0x14, 0x03, 0x02, 0x06},
                    Str(""),
                    Str(text),
                    Long(0x10),
                    {0x00}});
    };
    chat().init();
    // The own role is the sender, so the partner is the receiver, 5.
    Decode(&ChatMessage::receivePrivateChat, privateLine(kSelf, 5, "我发的"));
    EXPECT_EQ(Heard(), std::vector<std::string>{"ADD_PRIVATE_CHAT_INFOR"}) << "no friend notifications";
    auto history = chat().readPrivateChatInforList(5);
    ASSERT_TRUE(history.has_value());
    ASSERT_EQ(history->size(), 1u);
    EXPECT_EQ((*history)[0].content, "我发的");
    EXPECT_EQ((*history)[0].senderFaction, 1) << "faction before guild id";
    EXPECT_EQ((*history)[0].senderGuildId, 5);
    EXPECT_EQ((*history)[0].receiverGuildId, 6);
    EXPECT_EQ((*history)[0].sendTime, 16);
    capture->ClearHeard();
    // Now 5 is the sender. The line joins the same history, its attachment is cut from the text
    // and stored, and the friend notifications appear because it came from someone else.
    Decode(&ChatMessage::receivePrivateChat, privateLine(5, kSelf, "他发的&1-{\"itemId\":3}"));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"FRIEND_CHECK_IF_SHOW_RED", "FRIEND_RECEIVE_NEW_APPLY",
                                                 "ADD_PRIVATE_CHAT_INFOR"}));
    history = chat().readPrivateChatInforList(5);
    ASSERT_EQ(history->size(), 2u);
    EXPECT_EQ((*history)[1].content, "他发的");
    EXPECT_EQ(chat().dicReceiveItemVoJasonStr.count("1"), 1u);
    // Role 5 is named 乙 in the first line and 甲 in the second. What reads back is the latest
    // line's version.
    const auto partner = chat().readPrivateChatRole(5);
    ASSERT_TRUE(partner.has_value());
    EXPECT_EQ(partner->roleName, "甲") << "the sender's details";
    // Two lines with one partner still make a single entry.
    EXPECT_EQ(chat().readAllPrivateChatRole().size(), 1u);
}

TEST_F(ChatProtocolTest, BroadcastsBecomeSystemLines) {
    // One scene, with its id as a varint: EA 07 reads as 0x6A + 7 * 128 = 1002. The name 江南 and
    // the link target both come from that id.
    Decode(&ChatMessage::tianGangBroad, {0x01, 0xEA, 0x07});
    EXPECT_EQ(Texts(1018),
              std::vector<std::string>{
                  "天道因果，正道轮回，赏善罚恶使已出现在<href=10.1002.0.0.0><color=#00FF00>[江南]</"
                  "color></href>,请速速前往寻之击败!"});
    EXPECT_EQ(Heard().back(), "SYSTEM_BRAODCAST_UI_SHOW");
    Decode(&ChatMessage::tianGangBroad, {0x00});
    EXPECT_EQ(Texts(1018).size(), 1u) << "no scenes: nothing";
    Decode(&ChatMessage::digTreasureBroadcast, Cat({{0x01, 0x00, 0xEA, 0x07}, Long(9), Str("路人")}));
    EXPECT_EQ(Texts(1018).back(),
              "<color=#00FF00>[<href=4.9.0.0.0>路人</href>]</"
              "color>挖宝时引来了盗宝强盗在<href=10.1002.0.0.0><color=#"
              "00FF00>[江南]</color></href>,请大家前去击败他们！");
    // The item id is a three-byte varint: 0x4B + 0x1A * 128 + 0x0C * 16384 = 200011. Its table row
    // gives the name and quality 3, hence the colour #1f64f6.
    Decode(&ChatMessage::receiveSystemMessage,
           Cat({Str("路人"), Long(9), {0, 0, 0, 1, 3, 1}, {0xCB, 0x9A, 0x0C}}));
    EXPECT_EQ(Texts(1018).back(),
              "<color=#00FF00>[<href=4.9.0.0.0>路人</href>]</color>向您赠送了3份<href=1.200011.0.0.0>"
              "<color=#1f64f6>[青锋剑]</color></href>");
    const std::size_t before = Texts(1018).size();
    // The message names channel 1011, and broadcasts also land on 1018, so both are checked for a
    // line.
    Decode(&Message::SystemBroadcastMessage::dropBroadcast,
           Cat({Long(9), {0xF3, 0x07, 0x00}, Str(""), Str("路人"), Str("{0}得到{1}"), {0x00}}));
    EXPECT_EQ(Texts(1011).size(), 0u) << "no item: nothing";
    EXPECT_EQ(Texts(1018).size(), before);
}

TEST_F(ChatProtocolTest, ACutMessageIsRefused) {
    const Bytes whole = GmChat(0xF3, 0x07, "完整");
    // The cuts leave nothing, a name broken off after its first byte, and a body lacking just its
    // closing byte. The last one shows that a line is stored only once the whole message has been
    // read.
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, whole.size() - 1}) {
        ByteArray msg = ByteArray::Create(Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
        EXPECT_ANY_THROW(ChatMessage::gmChat(msg)) << cut;
    }
    EXPECT_FALSE(chat().chatPoList.has_value());
}

// The lines the client writes, over a loopback socket to the realm.
class ChatRequestsTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        // The loop component has to exist before connecting: the wait below steps the engine until
        // the connect report arrives.
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        // The report comes while the engine steps, so the test has to keep stepping and cannot
        // simply sleep until the deadline.
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported) << "no connect report";
        // The client's report does not show that the server has taken the connection up, so both
        // sides are waited for.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    void TearDown() override {
        // The client lets go before the server stops. Existing may give null when set-up ended
        // early, so it is checked first.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        ChatTest::TearDown();
    }
    // The chat lines sent since the last call, each as the realm reads it.
    std::vector<realm::ChatDesk::Sent> Sent() {
        // One connection keeps its order, so once the marker has arrived everything written before
        // it has arrived too. This also lets a test show that nothing was sent, without waiting
        // for a timeout.
        NetMgr::Instance().SendRequest(ByteArray(kMarker));
        const int marker = ++markers_;
        EXPECT_TRUE(server.WaitUntil(
            [marker](const auto& received) {
                int seen = 0;
                for (const auto& payload : received) seen += realm::CommandIdOf(payload) == kMarker;
                return seen >= marker;
            },
            kPatience));
        std::vector<realm::ChatDesk::Sent> sent;
        int seen = 0;
        for (const auto& payload : server.Received()) {
            // Received() holds everything since the start. On the second call, collecting begins
            // once the first marker has been counted and ends at the second.
            if (realm::CommandIdOf(payload) == kMarker && ++seen == marker) break;
            if (seen == marker - 1)
                if (auto line = realm::ChatDesk::ReadSent(payload)) sent.push_back(*line);
        }
        return sent;
    }
    static std::vector<std::string> TextsOf(const std::vector<realm::ChatDesk::Sent>& sent) {
        std::vector<std::string> texts;
        for (const auto& line : sent) texts.push_back(line.text);
        return texts;
    }

    realm::GameServer server;
    // Has to equal the number of markers sent. A test that sends a marker of its own must not call
    // Sent() afterwards, or the two counts part.
    int markers_ = 0;
};

TEST_F(ChatRequestsTest, AWorldLineIsFramedAsTheServerReadsIt) {
    chat().sendChat("你好", 1011, true, 0, true);
    // Called only to wait until the line has arrived; its result is not needed.
    Sent();
    // The first four bytes, high byte first, give the 30 bytes that follow. Then come command
    // 20000 as 20 4E, the channel in four bytes (F3 03 is 1011), the receiver in eight, the text
    // with its two-byte length, and eight zeros. Unlike in received lines, the channel is not a
    // varint.
    const Bytes frame{0x00, 0x00, 0x00, 0x1E, 0x20, 0x4E, 0xF3, 0x03, 0x00, 0x00, 0x00, 0x00,
                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0xE4, 0xBD, 0xA0, 0xE5,
                      0xA5, 0xBD, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    const Bytes stream = server.ReceivedStream();
    // Checked first, because the comparison below would otherwise run past the end of a short
    // stream. The marker's frame follows in the same stream, so just the beginning is compared.
    ASSERT_GE(stream.size(), frame.size());
    EXPECT_EQ(Bytes(stream.begin(), stream.begin() + static_cast<long>(frame.size())), frame);
    ASSERT_EQ(chat().listHistory.size(), 1u);
    EXPECT_EQ(chat().listHistory[0].id, "你好");
    EXPECT_FALSE(chat().chatPoList.has_value()) << "the own line comes back as 30000";
}

TEST_F(ChatRequestsTest, ACurrentLineAtLevel25StaysLocalAndAt26ItGoes) {
    // At 25 the client stores the line itself, under the own id. At 26 it goes to the realm and is
    // not stored here, so the channel still holds one line at the end.
    role()->roleBaseInfo().level = 25;
    chat().sendChat("近处", 1015, false, 0, true);
    EXPECT_TRUE(Sent().empty());
    ASSERT_EQ(Texts(1015), std::vector<std::string>{"近处"});
    EXPECT_EQ(chat().chatPoList->back().chatShowType, 1);
    EXPECT_EQ(chat().chatPoList->back().senderId, kSelf);
    role()->roleBaseInfo().level = 26;
    chat().sendChat("近处", 1015, false, 0, true);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].channel, 1015);
    EXPECT_EQ(Texts(1015).size(), 1u);
}

TEST_F(ChatRequestsTest, TypedTextIsCutAndMaskedBeforeItGoesWithItsTagsWhole) {
    chat().sendChat(std::string(120, 'x'), 1011, false, 0, true);
    // A text whose plain length is 100 but whose raw text is longer (typed tags) goes whole.
    const std::string tagged = std::string(100, 'y') + "<color=#ff0000></color>";
    chat().sendChat(tagged, 1011, false, 0, false);
    // A masked word gives one star per letter: "abc" becomes three and "de" two.
    chat().sendChat("xxabcxxde", 1011, false, 0, true);
    // A private line with a masked word is refused with a tip, not starred. With the empty line at
    // the end, that leaves four of the six calls sent.
    chat().sendChat("abc", 1010, false, 5, true);
    chat().sendChat("a<color=#ff0000>b</color>&1-{}", 1011, false, 0, false);
    chat().sendChat("", 1011, false, 0, false);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].text, std::string(100, 'x'));
    EXPECT_EQ(sent[1].text.substr(0, 100), std::string(100, 'y'));
    EXPECT_GT(sent[1].text.size(), 100u);
    EXPECT_EQ(sent[2].text, "xx***xx**");
    // The typed '&' goes out as its full-width form, the three bytes EF BC 86, so the receiver's
    // split at '&' does not see it.
    EXPECT_EQ(sent[3].text,
              "a<color=#ff0000>b</color>\xEF\xBC\x86"
              "1-{}")
        << "a typed tag goes whole and a typed '&' starts no attachment";
    EXPECT_EQ(Tips(), (std::vector<std::string>{"含有违禁字符，无法执行改操作", "大侠，请输入聊天内容哦！"}));
}

TEST_F(ChatRequestsTest, ATeamLineWithoutATeamWritesTheNoticeAndSendsNothing) {
    chat().sendChat("队伍", 1012, true, 0, true);
    chat().sendChat("团队", 1021, true, 0, true);
    EXPECT_TRUE(Sent().empty());
    // The notice is filed under the channel that was tried, so the player sees it where the line
    // would have been, and it is tipped as well.
    EXPECT_EQ(Texts(1012), std::vector<std::string>{"您目前不在队伍中"});
    EXPECT_EQ(Texts(1021), std::vector<std::string>{"您目前不在团队中"});
    EXPECT_EQ(Tips(), (std::vector<std::string>{"您目前不在队伍中", "您目前不在团队中"}));
    EXPECT_FALSE(chat().isShowNotInTeamTips);
    chat().currentTab = 2;
    chat().sendChat("密", 1010, false, 5, true);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "a private line goes whatever the tab";
    EXPECT_EQ(sent[0].receiver, 5);
}

TEST_F(ChatRequestsTest, EmotionsItemLabelsAndAttachmentsConvertOnSending) {
    chat().addDicInputEquip(1, "青锋剑");
    chat().addShowItemString("[青锋剑]", ChatProxy::buildShowEquipString(200011, 728));
    ItemVO item;
    item.itemId = 200011;
    // The key 728 has to match the one in the label's link, since the receiver looks the item up
    // by it.
    chat().addSendItemVoJasonStr("728", item);
    chat().sendChat("#12[青锋剑]#1005#999#", 1011, true, 0, false);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    const std::string body = sent[0].text.substr(0, sent[0].text.find('&'));
    // Both emotion codes and the label convert, while #999 and the bare '#' stay. The colour is
    // sent as a placeholder and becomes a real one when a line is received.
    EXPECT_EQ(body,
              "<quad name=12 x=23 y=23 width=1.3/><href=2.7.728.0.0><color=#quality_3>[青锋剑]</color></href>"
              "<quad name=1005 x=100 y=100 width=2.6/>#999#");
    EXPECT_EQ(sent[0].text.substr(sent[0].text.find('&'), 5), "&728-");
    // Left in place, the picks and attachments of this line would go out again with the next one.
    EXPECT_TRUE(chat().dicSendItemVoJasonStr.empty()) << "emptied after the send";
    EXPECT_TRUE(chat().dicInputEquip.empty());
    ASSERT_EQ(chat().listHistory.size(), 1u);
    EXPECT_EQ(chat().listHistory[0].id, "#12[青锋剑]#1005#999#");
    // The history keeps the typed form and the converted body, without the attachment.
    EXPECT_EQ(chat().listHistory[0].value, body);
}

TEST_F(ChatRequestsTest, VoiceLinesAndShoutsKeepTheirText) {
    // An empty text goes out here, whereas sendChat answers it with a tip.
    chat().sendVoice("", 1011, "vk", 5, 0);
    // The numbers go into the link in the order given, 77, 2, 30, 40, 1, and the text becomes its
    // label.
    ChatProxy::TeamShout shout{77, 2, 30, 40, 1, "来人"};
    chat().sendInviteToTeam(shout, 1011);
    role()->roleBaseInfo().guildId = 12;
    role()->roleBaseInfo().guild = "天下";
    chat().sendGangHanHua(3, 50, "速来", 1011);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].voiceSec, 5);
    EXPECT_EQ(sent[0].voiceKey, "vk");
    EXPECT_EQ(sent[1].text, "<href=3.77.2.30.40.1>来人</href>");
    EXPECT_EQ(
        sent[2].text,
        "<href=16.12.0.0.0.0><color=#399ef4><color=#56ff66>帮会天下(3/50人)</color><color=#fff3af>速来</"
        "color>【点击响应】</color></href>");
    EXPECT_EQ(Tips(), std::vector<std::string>{"喊话成功"});
}

// What a tap on each link kind gives: a request, a notification, a seam call or a tip.
TEST_F(ChatRequestsTest, EachLinkKindAnswersItsTap) {
    std::vector<std::string> calls;
    seams.Set(ChatSeams::Instance().showItemTip,
              [&calls](std::int32_t id) { calls.push_back("tip " + std::to_string(id)); });
    seams.Set(ChatSeams::Instance().guildApply,
              [&calls](std::int32_t id) { calls.push_back("guild " + std::to_string(id)); });
    seams.Set(ChatSeams::Instance().requestApply,
              [&calls](std::int64_t id) { calls.push_back("team " + std::to_string(id)); });
    seams.Set(SharedFactsSeams::Instance().myTeamId, [] { return std::optional<std::int64_t>(); });
    seams.Set(SharedFactsSeams::Instance().isSystemOpen, [](std::int32_t id) { return id == 5202; });
    // An item is known under 728 and none under 729, so of the two kind-2 links one opens the
    // comparison and the other tips that it has expired.
    chat().addReceiveJasonStr("728", R"({"itemId":200011,"enhance":5})");
    host::GameObject& line = host::GameObject::Create("Line");
    TextHref& href = line.AddComponent<TextHref>();
    struct Case {
        const char* link;
        std::vector<std::string> calls;
        std::vector<std::string> heard;
        std::vector<std::string> tips;
    };
    // A link is a kind and its fields, parted by dots. The role is level 40, so a team asking for
    // 30 to 50 gets a request and one starting at 41 a tip. Links naming role 2, the own one, do
    // nothing for kinds 4 and 12. Kinds 3 and 16 carry six fields, and the kind-3 link with five
    // is ignored.
    const Case cases[] = {
        {"1.200011.0.0.0", {"tip 200011"}, {}, {}},
        {"2.7.728.0.0", {}, {"EQUIPMENT_TIPS_COMPARE"}, {}},
        {"2.7.729.0.0", {}, {}, {"物品链接已失效"}},
        {"3.77.1.30.50.0", {"team 77"}, {}, {}},
        {"3.77.1.41.50.0", {}, {}, {"你不符合入队条件，无法申请队伍"}},
        {"4.9.0.0.0", {}, {}, {}},
        {"4.2.0.0.0", {}, {}, {}},
        {"5.武功.0.0.0", {}, {"ELFVIEW_OPEN"}, {}},
        {"6.20001.0.0.0", {}, {"OPEN_RANK"}, {}},
        {"7.1002.3.0.0", {}, {}, {}},
        {"8.main_ui.chat_world.0.0", {}, {"ELFVIEW_OPENPIC"}, {}},
        {"10.1002.0.0.0", {}, {}, {}},
        {"11.1.0.0.0", {}, {"RED_ENVELOPE_UI_OPEN"}, {}},
        {"12.9.0.0.0", {}, {"ROLE_OPERATION_VIEW_SHOW"}, {}},
        {"12.2.0.0.0", {}, {}, {}},
        {"14.9.3.路人.1", {}, {"SHOW_OTHER_CIRCLE"}, {}},
        {"16.12.0.0.0.0", {"guild 12"}, {}, {}},
        {"9.1.0.0.0", {}, {}, {}},
        {"13.1.0.0.0", {}, {}, {}},
        {"15.1.0.0.0", {}, {}, {}},
        {"17.1.0.0.0", {}, {}, {}},
        // Malformed: too few fields, a kind or a used number that is not whole.
        {"1.200011.0.0", {}, {}, {}},
        {"x.1.0.0.0", {}, {}, {}},
        {"1.abc.0.0.0", {}, {}, {}},
        {"3.77.1.30.50", {}, {}, {}},
        {"", {}, {}, {}},
        {"....", {}, {}, {}},
    };
    for (const Case& c : cases) {
        // Calls, names and tips are emptied before each tap, so a leftover cannot pass for the
        // answer of the next link.
        calls.clear();
        capture->ClearHeard();
        PopTips::ResetForTests();
        href.OnHrefClick(c.link);
        EXPECT_EQ(calls, c.calls) << c.link;
        EXPECT_EQ(Heard(), c.heard) << c.link;
        EXPECT_EQ(Tips(), c.tips) << c.link;
    }
    // Only the first kind-4 tap (another role) asks for the role's short information.
    std::vector<Bytes> queries;
    // Sent directly and not through Sent(), which returns chat lines only, while this looks for
    // another command. No marker went out earlier in this test, so the first one seen ends the
    // wait.
    NetMgr::Instance().SendRequest(ByteArray(kMarker));
    ASSERT_TRUE(server.WaitUntil(
        [](const auto& all) {
            for (const auto& payload : all)
                if (realm::CommandIdOf(payload) == kMarker) return true;
            return false;
        },
        kPatience));
    for (const auto& payload : server.Received())
        if (realm::CommandIdOf(payload) == 1102) queries.push_back(payload);
    // Command 1102 is 4E 04, low byte first, followed by role id 9 in eight bytes. A single entry
    // also shows that the tap on the own role asked for nothing.
    EXPECT_EQ(queries, (std::vector<Bytes>{{0x4E, 0x04, 0x09, 0, 0, 0, 0, 0, 0, 0}}));

    // The guild shout while in a guild, the level rule of a scene link, the own circle.
    role()->roleBaseInfo().guildId = 3;
    // Scene 1002 has a level of 30 in the table, so 20 is refused where 40 passed in silence.
    role()->roleBaseInfo().level = 20;
    PopTips::ResetForTests();
    href.OnHrefClick("16.12.0.0.0.0");
    href.OnHrefClick("10.1002.0.0.0");
    EXPECT_EQ(Tips(), (std::vector<std::string>{"已有帮会，无法响应", "需要等级达到30"}));
    capture->ClearHeard();
    href.OnHrefClick("14.2.0.侠客.1");
    EXPECT_EQ(Heard(), std::vector<std::string>{"SHOW_MY_CIRCLE"}) << "own role on the current server 0";
    // The same team link sent a request before. With this source it opens the chat instead.
    href.source = 2;
    capture->ClearHeard();
    href.OnHrefClick("3.77.1.30.50.0");
    EXPECT_EQ(Heard(), std::vector<std::string>{"MAIN_UI_CHAT_SHOW"}) << "the HUD bar opens the team tab";
}

// Checks through the widget that draws the line, not by the stored text alone. The second body is
// written as two literals because a hex escape would otherwise take in the 0 that follows it.
TEST_F(ChatRequestsTest, AnotherPlayersWindowLinkDrawsAsText) {
    Decode(&ChatMessage::gmChat, GmChat(0xF3, 0x07, "<href=6.20001.0.0.0>开窗</href>"));
    const host::RichText shown(chat().chatPoList->back().message, 20, 400);
    EXPECT_TRUE(shown.Links().empty());
    // Bytes that are no UTF-8 cannot hide a link from the sanitiser.
    Decode(&ChatMessage::gmChat, GmChat(0xF3, 0x07,
                                        "<href=6a/.<\xFF\xFF"
                                        "0>\t"));
    const host::RichText bad(chat().chatPoList->back().message, 20, 400);
    EXPECT_TRUE(bad.Links().empty()) << chat().chatPoList->back().message;
}

}  // namespace
}  // namespace chat_protocol_test
