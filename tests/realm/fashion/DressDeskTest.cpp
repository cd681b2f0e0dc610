// The realm's fashion desk over loopback sockets: what it writes, and its answers to each request
// with the new look reaching every client of the wearer's scene.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "realm/fashion/DressDesk.h"
#include "realm/fashion/DressOptions.h"
#include "realm/net/GameServer.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;
using realm::DressDesk;

constexpr std::int32_t kNow = 1000;

TEST(DressDesk, WritesTheListAndALookFieldByField) {
    const std::vector<DressDesk::Owned> owned = {
        {3001, 1, 1101, 1, 3, 0, 20}, {3101, 2, 600001, 1, 2, 5000, 30}, {3201, 3, 700001, 0, 1, 200, 40}};
    EXPECT_EQ(DressDesk::List(owned, 1, 120),
              (Bytes{0xE1, 0x2E, 0x03, 0xB9, 0x17, 0x01, 0x03, 0x00, 0x9D, 0x18, 0x01,
                     0x02, 0x88, 0x27, 0x81, 0x19, 0x00, 0x01, 0xC8, 0x01, 0x01, 0x78}));
    // Only what is worn: body 1101 and horse 600001 with their dresses, no wing, no weapon, face 0.
    EXPECT_EQ(DressDesk::Look(7, owned),
              (Bytes{0xE5, 0x2E, 0x07, 0,    0,    0,    0,    0,    0,    0,    0xCD, 0x08,
                     0xC1, 0xCF, 0x24, 0x00, 0x00, 0xB9, 0x17, 0x9D, 0x18, 0x00, 0x00, 0x00}));
}

TEST(DressDesk, TheOptionsTurnTheDeskOnAndNameTheRefusedId) {
    const auto take = [](std::vector<std::string> args, std::string& error) {
        realm::DressOptions options;
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        for (int i = 0; i < static_cast<int>(argv.size()); ++i)
            EXPECT_TRUE(options.Take(i, static_cast<int>(argv.size()), argv.data(), error)) << args[i];
        return options;
    };
    std::string error;
    realm::DressOptions on = take({"--fashion"}, error);
    EXPECT_TRUE(on.desk);
    EXPECT_FALSE(on.refuse);
    realm::DressOptions refusing = take({"--dress-refuse", "3102"}, error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_TRUE(refusing.desk);
    EXPECT_EQ(refusing.refuse, 3102);
    for (const char* bad : {"x", "0", "-4"}) {
        error.clear();
        take({"--dress-refuse", bad}, error);
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(DressDesk, ARoleLoginOnADeskWithoutARoleLookupHearsItsOwnListAndLook) {
    // A role login names its role itself; without a lookup the other connections play none.
    DressDesk desk{nullptr, nullptr, [] { return kNow; }};
    realm::GameServer server;  // stops first: its answers use the desk
    std::string error;
    ASSERT_TRUE(server.Start(error, "127.0.0.1", 0)) << error;
    server.KeepSeveralClients(true);
    desk.AttachTo(server);
    test::RawGameClient a(server.Port());
    ASSERT_TRUE(server.WaitForPeers(1, std::chrono::seconds(20)));
    test::RawGameClient b(server.Port());
    ASSERT_TRUE(server.WaitForPeers(2, std::chrono::seconds(20)));
    a.Send(realm::Frame(realm::Payload(1002, realm::Int64LE(7001))));
    const Bytes list = a.ReadFrame();
    const Bytes look = a.ReadFrame();
    ASSERT_GE(list.size(), 6u);
    ASSERT_GE(look.size(), 8u);
    EXPECT_EQ(Bytes(list.begin() + 4, list.begin() + 6), (Bytes{0xE1, 0x2E}));
    EXPECT_EQ(Bytes(look.begin() + 4, look.begin() + 8), (Bytes{0xE5, 0x2E, 0x59, 0x1B})) << "role 7001's look";
    // Nothing else follows: a marker is the next frame.
    ASSERT_EQ(server.Peers().size(), 2u);
    ASSERT_TRUE(server.SendTo(server.Peers().front(), realm::Payload(1010)));
    EXPECT_EQ(a.ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x02, 0xF2, 0x03}));
}

class DressDeskRoad : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1", 0)) << error;
        server.KeepSeveralClients(true);
        desk.AttachTo(server);
        a = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForPeers(1, std::chrono::seconds(20)));
        b = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForPeers(2, std::chrono::seconds(20)));
    }
    static Bytes Read(test::RawGameClient& client) {
        const Bytes frame = client.ReadFrame();
        return frame.size() < 4 ? Bytes{} : Bytes(frame.begin() + 4, frame.end());
    }
    static void Send(test::RawGameClient& client, const Bytes& payload) {
        client.Send(realm::Frame(payload));
    }

    DressDesk desk{[](realm::GameServer::PeerId peer) -> std::optional<std::int64_t> { return 7000 + peer; },
                   [](realm::GameServer::PeerId) -> std::optional<std::int32_t> { return 5; },
                   [] { return kNow; }};
    realm::GameServer server;  // stops first: its answers use the desks
    std::unique_ptr<test::RawGameClient> a, b;
};

TEST_F(DressDeskRoad, EachRequestIsAnsweredAndANewLookReachesTheScene) {
    // 3002 goes on in place of 3001: the wearer hears it, and both hear its look.
    Send(*a, {0x1C, 0x27, 0xBA, 0x0B, 0x00, 0x00});
    EXPECT_EQ(Read(*a), (Bytes{0xE3, 0x2E, 0xBA, 0x17, 0xB9, 0x17, 0x00}));
    const Bytes look = {0xE5, 0x2E, 0x59, 0x1B, 0,    0,    0,    0,    0,    0,    0xCE, 0x08,
                        0xC1, 0xCF, 0x24, 0x00, 0x00, 0xBA, 0x17, 0x9D, 0x18, 0x00, 0x00, 0x00};
    EXPECT_EQ(Read(*a), look);
    EXPECT_EQ(Read(*b), look);
    // Taking the horse off.
    Send(*a, {0x1D, 0x27, 0x1D, 0x0C, 0x00, 0x00});
    EXPECT_EQ(Read(*a), (Bytes{0xE4, 0x2E, 0x9D, 0x18, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00}));
    EXPECT_EQ(Read(*a).size(), look.size() - 3) << "the look without its horse";
    Read(*b);
    // A week of the black horse: its record, its tip and 30 more points.
    Send(*a, {0x1B, 0x27, 0x1E, 0x0C, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});
    EXPECT_EQ(Read(*a), (Bytes{0xE6, 0x2E, 0x9E, 0x18, 0x01, 0xE8, 0xFC, 0x24}));  // 1000 + 604800
    EXPECT_EQ(Read(*a), (Bytes{0xE8, 0x2E, 0x9E, 0x18}));
    EXPECT_EQ(Read(*a), (Bytes{0xE2, 0x2E, 0x01, 0x96, 0x01}));
    // Renewed for a week more from its running deadline.
    Send(*a, {0x1F, 0x27, 0x1E, 0x0C, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});
    EXPECT_EQ(Read(*a), (Bytes{0xE6, 0x2E, 0x9E, 0x18, 0x01, 0xE8, 0xF1, 0x49}));  // 1000 + 2 * 604800
    // The level-up to the top and past it.
    for (const std::uint8_t level : {0x02, 0x03, 0x03}) {
        Send(*a, {0x1A, 0x27});
        EXPECT_EQ(Read(*a), (Bytes{0xE2, 0x2E, level, 0x96, 0x01}));
    }
    // The look question.
    Send(*b, {0x1E, 0x27});
    EXPECT_EQ(Read(*b), (Bytes{0xE5, 0x2E, 0x5A, 0x1B, 0,    0,    0,    0,    0,    0,    0xCD, 0x08,
                               0xC1, 0xCF, 0x24, 0x00, 0x00, 0xB9, 0x17, 0x9D, 0x18, 0x00, 0x00, 0x00}));
    // The refused id is answered with the alert and changes nothing; a cut request is dropped.
    desk.SetRefuse(3301);
    Send(*a, {0x1C, 0x27});
    Send(*a, {0x1C, 0x27, 0xE5, 0x0C, 0x00, 0x00});
    EXPECT_EQ(Read(*a), (Bytes{0x31, 0x75, 0x01}));
    EXPECT_EQ(desk.Requests(), (std::vector<DressDesk::Request>{{7001, 10012, 3002, 0},
                                                                {7001, 10013, 3101, 0},
                                                                {7001, 10011, 3102, 1},
                                                                {7001, 10015, 3102, 1},
                                                                {7001, 10010, 0, 0},
                                                                {7001, 10010, 0, 0},
                                                                {7001, 10010, 0, 0},
                                                                {7002, 10014, 0, 0},
                                                                {7001, 10012, 3301, 0}}));
}

}  // namespace
