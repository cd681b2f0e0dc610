// The realm's circle desk: the bytes it writes for a card, the gift slots and the gift records,
// its fixture and options, and over loopback sockets what it answers, keeps and pushes.

#include "realm/circle/CircleDesk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/circle/CircleDeskOptions.h"
#include "realm/net/GameServer.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;
using realm::CircleDesk;

TEST(CircleDesk, WritesACardInWireOrder) {
    CircleDesk::Card card;
    card.roleId = 7001;
    card.level = 33;
    card.clan = 2;
    card.gender = 1;
    card.certificate = 300;
    card.birthday = "1990-1-2";
    card.tags = "a_b";
    card.popularDegree = 5;
    card.weeklyPopDegree = 1;
    card.serverId = 7;
    card.name = "乙";
    EXPECT_EQ(CircleDesk::CardPayload(card),
              (Bytes{0x7A, 0x17,                                                  // 6010
                     0x59, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,              // role 7001
                     0x21, 0x02, 0x01, 0xAC, 0x02,                                // level .. certificate
                     0x00, 0x00, 0x00, 0x00,                                      // constel, appelation
                     0x08, 0x00, '1',  '9',  '9',  '0',  '-',  '1',  '-',  '2',   // birthday
                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // gang .. mate
                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                          // oldName .. thanks
                     0x03, 0x00, 'a',  '_',  'b',                                 // tags
                     0x05, 0x01, 0x00, 0x07,                                      // degrees, coins, server
                     0x03, 0x00, 0xE4, 0xB9, 0x99}));                             // name
}

TEST(CircleDesk, WritesGiftSlotsAndGiftRecords) {
    EXPECT_EQ(CircleDesk::GiftsPayload(7002, {"", "3|1002", "", ""}),
              (Bytes{0xD7, 0x17, 0x5A, 0x1B, 0,   0,   0,   0,   0,    0,    0x00, 0x00,
                     0x06, 0x00, '3',  '|',  '1', '0', '0', '2', 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(CircleDesk::ReceivedPayload({}), (Bytes{0xD9, 0x17, 0x00}));
    EXPECT_EQ(
        CircleDesk::ReceivedPayload({{7001, 3001, 2, 7002, 1000, "乙", 2, 40}}),
        (Bytes{0xD9, 0x17, 0x01, 0x59, 0x1B, 0, 0,    0,    0,    0,    0,    0xB9, 0x17, 0x02, 0x5A, 0x1B,
               0,    0,    0,    0,    0,    0, 0xE8, 0x07, 0x03, 0x00, 0xE4, 0xB9, 0x99, 0x02, 0x28}));
}

TEST(CircleDesk, TheDemoFixtureReadsAndABadLineIsRefusedWithItsNumber) {
    std::string error;
    const std::optional<CircleDesk::Fixture> demo = CircleDesk::LoadDemo(error);
    ASSERT_TRUE(demo) << error;
    ASSERT_TRUE(demo->cards.count(2000001));
    EXPECT_EQ(demo->cards.at(2000001).name, "逍遥客");
    EXPECT_EQ(demo->cards.at(2000001).liveCity, "江南-杭州");
    EXPECT_EQ(demo->cards.at(2000001).appelation, "") << "\"-\" is an empty text";
    EXPECT_FALSE(demo->received.empty());

    for (const char* bad :
         {"card 1 2", "gifts x a b c d", "received 1 2 3 4 5 n 6", "received 1 2 3 4 5 n x 7", "photo 1"}) {
        SCOPED_TRACE(bad);
        error.clear();
        EXPECT_FALSE(CircleDesk::Parse(std::string("# a comment\n\n") + bad + "\n", error));
        EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
    }
}

TEST(CircleDesk, TheOptionsTakeTheDeskAndThePush) {
    struct Case {
        std::vector<std::string> args;
        bool taken;
        bool ok;
        bool desk;
        std::optional<double> push;
    };
    const Case cases[] = {
        {{"--circle-desk"}, true, true, true, std::nullopt},
        {{"--circle-push", "2.5"}, true, true, true, 2.5},
        {{"--circle-push", "-1"}, true, false, true, std::nullopt},
        {{"--circle-push"}, true, false, false, std::nullopt},
        {{"--circle"}, false, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        std::vector<std::string> words{"realm"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        realm::CircleDeskOptions options;
        int i = 1;
        std::string error;
        EXPECT_EQ(options.Take(i, static_cast<int>(argv.size()), argv.data(), error), c.taken);
        EXPECT_EQ(error.empty(), c.ok) << error;
        EXPECT_EQ(options.desk, c.desk);
        EXPECT_EQ(options.push, c.push);
    }
}

class CircleDeskRoad : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        std::optional<CircleDesk::Fixture> fixture = CircleDesk::Parse(
            "card 7002 40 3 2 0 - - 1995-3-8 - - - - - - S1 - x_y 1 2 3 4 丙\n"
            "gifts 7001 1|2 0|1 - -\n"
            "received 7001 3001 2 7002 1000 丙 3 40\n"
            "received 7001 3002 1 7002 1001 丙 3 40\n"
            "received 7003 3001 9 7002 1002 丙 3 40\n",
            error);
        ASSERT_TRUE(fixture) << error;
        desk.SetFixture(std::move(*fixture));
        desk.SetNames([](std::int64_t role) { return "n" + std::to_string(role); });
        ASSERT_TRUE(server.Start(error, "127.0.0.1", 0)) << error;
    }
    void Connect() {
        desk.AttachTo(server);
        client = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForPeers(1, std::chrono::seconds(20)));
    }
    void Send(const Bytes& payload) { client->Send(realm::Frame(payload)); }
    Bytes Read() {
        const Bytes frame = client->ReadFrame();
        return frame.size() < 4 ? Bytes{} : Bytes(frame.begin() + 4, frame.end());
    }

    CircleDesk desk{[](realm::GameServer::PeerId) -> std::optional<std::int64_t> { return 7001; }};
    realm::GameServer server;  // stops first: its answers use the desks
    std::unique_ptr<test::RawGameClient> client;
};

TEST_F(CircleDeskRoad, AnswersCardsSlotsAndRecordsAndKeepsTheChanges) {
    Connect();
    // The card of the fixture, then a plain one named as told.
    Send(realm::Payload(6010, realm::Int64LE(7002)));
    const Bytes fixtureCard = Read();
    ASSERT_GT(fixtureCard.size(), 12u);
    EXPECT_EQ(Bytes(fixtureCard.begin(), fixtureCard.begin() + 12),
              (Bytes{0x7A, 0x17, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0, 0x28, 0x03}));
    CircleDesk::Card plain;
    plain.roleId = 7009;
    plain.level = 1;
    plain.serverId = 1;
    plain.name = "n7009";
    Send(realm::Payload(6010, realm::Int64LE(7009)));
    EXPECT_EQ(Read(), CircleDesk::CardPayload(plain));
    // The fixture's slots, four empty texts for a role without a line.
    Send(realm::Payload(6103, realm::Int64LE(7001)));
    EXPECT_EQ(Read(), CircleDesk::GiftsPayload(7001, {"1|2", "0|1", "", ""}));
    Send(realm::Payload(6103, realm::Int64LE(7005)));
    EXPECT_EQ(Read(), CircleDesk::GiftsPayload(7005, {}));
    // The asking role's gifts of the item asked; none of another item.
    Send(realm::Payload(6105, realm::Int32LE(3001)));
    EXPECT_EQ(Read(), CircleDesk::ReceivedPayload({{7001, 3001, 2, 7002, 1000, "丙", 3, 40}}));
    Send(realm::Payload(6105, realm::Int32LE(4000)));
    EXPECT_EQ(Read(), CircleDesk::ReceivedPayload({}));
    // Changes are kept and not answered; a cut request is kept and answered with nothing.
    Send(realm::Payload(6102, realm::Concat({realm::Text("gender|1"), realm::Text("谢谢")})));
    Send(realm::Payload(6010, {0x01, 0x02}));
    Send(realm::Payload(6101, realm::Text("h")));
    Send(realm::Payload(6103, realm::Int64LE(7001)));
    EXPECT_EQ(Read(), CircleDesk::GiftsPayload(7001, {"1|2", "0|1", "", ""})) << "nothing answered between";
    const std::vector<Bytes> kept = desk.Requests();
    ASSERT_EQ(kept.size(), 10u);
    EXPECT_EQ(kept[6], realm::Payload(6102, realm::Concat({realm::Text("gender|1"), realm::Text("谢谢")})));
    EXPECT_EQ(kept[8], realm::Payload(6101, realm::Text("h")));
}

TEST_F(CircleDeskRoad, EveryRoleLoginHearsThePushOnTheLoopsNextStep) {
    desk.SetPush(0.0);
    Connect();
    Send(realm::Payload(ProtocolIn::CMD_LOGIN, {}));
    // A request behind the login: once the desk kept it, the login's entry has run.
    Send(realm::Payload(6101, realm::Text("")));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (desk.Requests().empty() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(desk.Requests().size(), 1u);
    desk.Step();
    EXPECT_EQ(Read(), (Bytes{0xA0, 0x18}));
}

}  // namespace
