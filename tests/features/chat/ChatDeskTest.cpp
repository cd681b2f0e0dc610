// The realm's chat desk over real loopback sockets: a line goes to its channel's audience (the
// scene, the team, everybody), a private line to both partners, and the chat script reads its
// entries into the messages the client decodes.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "realm/RawClient.h"
#include "realm/chat/ChatDesk.h"
#include "realm/net/GameServer.h"

namespace chat_desk_test {
namespace {

using realm::Bytes;
using realm::ChatDesk;

// An upper limit for waiting, not a delay: the wait returns as soon as the peers are there.
constexpr auto kPatience = std::chrono::seconds(20);

// The payload of a 20000 the client writes: channel, receiver, text, no voice.
Bytes Line(std::int32_t channel, std::int64_t receiver, const std::string& text) {
    return realm::Payload(ChatDesk::kSend,
                          realm::Concat({realm::Int32LE(channel), realm::Int64LE(receiver), realm::Text(text),
                                         realm::Int32LE(0), realm::Int32LE(0)}));
}

// The command id of a whole frame.
std::int32_t IdOf(const Bytes& frame) { return frame.size() < 6 ? -1 : frame[4] | (frame[5] << 8); }

// Three real clients on one server. The desk learns who speaks, in which scene and in which team
// through callbacks keyed by peer id, so fixed rules per peer stand in for a world.
class ChatDeskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Peers 1 and 2 share scene 1001, peer 3 is in 1002; peers 1 and 3 share team 7.
        desk.SetSpeakers([](realm::GameServer::PeerId peer) -> std::optional<ChatDesk::Speaker> {
            // The role id is 100 plus the peer id, so a private line to peer 2 is addressed to
            // 102.
            return ChatDesk::Speaker{
                static_cast<std::int64_t>(100 + peer), "P" + std::to_string(peer), 30, 1, 1, 0};
        });
        desk.SetSceneOf([](realm::GameServer::PeerId peer) {
            return std::optional<std::int32_t>(peer == 3 ? 1002 : 1001);
        });
        desk.SetTeamOf([](realm::GameServer::PeerId peer) {
            return peer == 2 ? std::nullopt : std::optional<std::int64_t>(7);
        });
        // Set before the clients connect, so that the second and third join the first.
        server.KeepSeveralClients(true);
        desk.AttachTo(server);
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        for (int i = 0; i < 3; ++i) {
            // Clients connect one at a time, each awaited before the next, so that clients[i] is
            // peer i + 1. The scene and team rules rest on this order.
            clients.push_back(std::make_unique<test::RawGameClient>(server.Port()));
            ASSERT_TRUE(server.WaitForPeers(static_cast<std::size_t>(i + 1), kPatience));
        }
    }
    void TearDown() override { server.Stop(); }

    // Client 1 writes the line, then a world line everybody hears: what each client reads up to
    // that world line.
    std::vector<std::vector<std::int32_t>> Heard(const Bytes& line) {
        clients[0]->Send(realm::Frame(line));
        clients[0]->Send(realm::Frame(Line(1011, 0, "end")));
        std::vector<std::vector<std::int32_t>> heard;
        for (auto& client : clients) {
            std::vector<std::int32_t> ids;
            for (;;) {
                const Bytes frame = client->ReadFrame();
                if (frame.size() < 6) break;
                // The closing line ends in the bytes of "end" and a zero for no voice, so 'e' is
                // the fourth byte from the back. A tested line must not end in a text of that
                // shape.
                const bool end = IdOf(frame) == 30000 && frame.back() == 0 && frame[frame.size() - 4] == 'e';
                if (end) break;
                ids.push_back(IdOf(frame));
            }
            heard.push_back(ids);
        }
        return heard;
    }

    // Members are destroyed in reverse order: the clients first, then the server, and last the
    // desk attached to it.
    ChatDesk desk{ChatDesk::Script{}};
    realm::GameServer server;
    std::vector<std::unique_ptr<test::RawGameClient>> clients;
};

TEST_F(ChatDeskTest, ALineReachesItsChannelsAudience) {
    using Ids = std::vector<std::vector<std::int32_t>>;
    EXPECT_EQ(Heard(Line(1015, 0, "近")), (Ids{{30000}, {30000}, {}})) << "the sender's scene";
    EXPECT_EQ(Heard(Line(1012, 0, "队")), (Ids{{30000}, {}, {30000}})) << "the sender's team";
    EXPECT_EQ(Heard(Line(1011, 0, "世")), (Ids{{30000}, {30000}, {30000}})) << "everybody";
    // The private line goes out as 30002 and is echoed to its sender. With no such role online, as
    // for 999 below, the sender gets nothing either.
    EXPECT_EQ(Heard(Line(1010, 102, "密")), (Ids{{30002}, {30002}, {}})) << "both partners";
    EXPECT_EQ(Heard(Line(1010, 999, "无人")), (Ids{{}, {}, {}})) << "no partner online";
}

TEST_F(ChatDeskTest, TheLineCarriesTheSpeakerAndTheText) {
    clients[1]->Send(realm::Frame(Line(1011, 0, "hi")));
    const Bytes frame = clients[0]->ReadFrame();
    // 30000: name "P2", role 102, clan 1, gender 1, level 30, faction 0, channel 1011, "hi", no voice.
    EXPECT_EQ(frame,
              test::Hex("00 00 00 19 30 75 02 00 50 32 66 00 00 00 00 00 00 00 01 01 1E 00 F3 07 02 00 "
                        "68 69 00"));
    clients[2]->Send(realm::Frame(Line(1010, 101, "ok")));
    // 30002: sender P3 (103), receiver P1 (101), "ok", the time, no voice.
    const Bytes whisper = clients[0]->ReadFrame();
    ASSERT_GT(whisper.size(), 40u);
    EXPECT_EQ(IdOf(whisper), 30002);
    // Only the sender's id, 0x67 = 103, and the name are compared, because the time further on
    // changes with each run.
    EXPECT_EQ(Bytes(whisper.begin() + 6, whisper.begin() + 18),
              test::Hex("67 00 00 00 00 00 00 00 02 00 50 33"));
}

TEST(ChatDeskScript, EntriesReadIntoTheirMessagesAndAMalformedOneIsNamed) {
    std::string error;
    const auto payloads = ChatDesk::ParseScript(
        "# comment\nmarquee 跑马 灯\nnotice 7 七\npresent 王五 9 3 200011\nline 1011 9 说书人 a&b|c\n"
        "forge 9 李四 200011\nrobbers 9 赵六 1002,1003\nenvoy 1002\n\n",
        error);
    ASSERT_TRUE(payloads.has_value()) << error;
    std::vector<std::int32_t> ids;
    // Payloads have no length in front, so the id sits at bytes 0 and 1 and not at 4 and 5 as in
    // IdOf. The comment and the empty line yield no payload, and the order of the script is kept.
    for (const Bytes& payload : *payloads) ids.push_back(payload[0] | (payload[1] << 8));
    EXPECT_EQ(ids, (std::vector<std::int32_t>{30003, 30005, 30004, 30000, 7026, 9104, 19403}));
    // The text keeps its inner space, and its length counts UTF-8 bytes: three characters of 3
    // bytes and one space make 10.
    EXPECT_EQ((*payloads)[0], test::Hex("33 75 0A 00 E8 B7 91 E9 A9 AC 20 E7 81 AF"));
    EXPECT_EQ((*payloads)[1], test::Hex("35 75 07 03 00 E4 B8 83"));
    EXPECT_EQ((*payloads)[6], test::Hex("CB 4B 01 EA 07"));
    EXPECT_FALSE(ChatDesk::ParseScript("marquee ok\nnotice x y\n", error).has_value());
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_FALSE(ChatDesk::ParseScript("shout loud\n", error).has_value());
    EXPECT_FALSE(ChatDesk::ReadSent(Bytes{0x20, 0x4E, 0x01}).has_value()) << "a cut request";
}

TEST(ChatDeskReady, TheScriptPlaysOnceAConnectionHoweverOftenTheClientAsksForTheServerLevel) {
    ChatDesk desk{ChatDesk::Script{{}, {{1011, "A", 2, "x"}}, {}}};
    desk.SetSpeakers([](realm::GameServer::PeerId peer) -> std::optional<ChatDesk::Speaker> {
        return ChatDesk::Speaker{static_cast<std::int64_t>(100 + peer), "P", 30, 1, 1, 0};
    });
    realm::GameServer server;
    server.KeepSeveralClients(true);
    desk.AttachTo(server);
    std::string error;
    ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
    // Each call is a new connection that asks twice and then counts the 30000 lines before the
    // closing line. A script played for every request would give 2.
    const auto script = [&] {
        test::RawGameClient client(server.Port());
        const Bytes ready = realm::Payload(ChatDesk::kReady, {});
        client.Send(realm::Frame(ready));
        client.Send(realm::Frame(ready));
        client.Send(realm::Frame(Line(1011, 0, "end")));
        int lines = 0;
        for (;;) {
            const Bytes frame = client.ReadFrame();
            if (frame.size() < 6) break;
            const bool end = IdOf(frame) == 30000 && frame.back() == 0 && frame[frame.size() - 4] == 'e';
            if (end) break;
            lines += IdOf(frame) == 30000;
        }
        return lines;
    };
    EXPECT_EQ(script(), 1);
    // What has been played is remembered for the connection, not for the desk, so the second
    // client gets the script too.
    EXPECT_EQ(script(), 1) << "a new connection hears it again";
    server.Stop();
}

}  // namespace
}  // namespace chat_desk_test
