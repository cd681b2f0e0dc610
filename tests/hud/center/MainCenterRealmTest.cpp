#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "hud/MainCenterSeams.h"
#include "hud/center/MainCenterFixture.h"
#include "realm/hud/CenterDesk.h"
#include "realm/net/GameServer.h"

namespace center_test {
namespace {

using namespace std::chrono_literals;

// Arrivals over a real connection to the loopback realm: where teams are not allowed a member who
// is not the captain stops following, and a role in a guild asks for its guild.
class MainCenterRealmTest : public MainCenterTest {
protected:
    void SetUp() override {
        MainCenterTest::SetUp();
        desk.AttachTo(server);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool connected = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
        ASSERT_TRUE(FramesUntil([&] { return connected; }));
        WriteTables({{"SystemParam", ""}});
    }
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        MainCenterTest::TearDown();
    }
    // Waits until the realm holds that many payloads of the id; the condition runs under its lock.
    bool WaitFor(std::int32_t id, std::size_t count) {
        const auto low = static_cast<std::uint8_t>(id & 0xFF);
        const auto high = static_cast<std::uint8_t>((id >> 8) & 0xFF);
        return server.WaitUntil(
            [=](const std::vector<realm::Bytes>& received) {
                std::size_t found = 0;
                for (const realm::Bytes& payload : received)
                    found += payload.size() >= 2 && payload[0] == low && payload[1] == high;
                return found >= count;
            },
            20s);
    }

    realm::CenterDesk desk;
    realm::GameServer server;
};

TEST_F(MainCenterRealmTest, AMemberWhoIsNotCaptainStopsFollowingWhereTeamsAreNotAllowed) {
    struct Case {
        const char* name;
        std::optional<Team> team;
        std::int32_t teamEnable;
    };
    // The silent cases go first and one that sends comes last: on the one connection their
    // requests would reach the realm before its own, so its arriving alone proves their silence.
    for (const Case& c : {Case{"captain", Team{77, true}, 0}, Case{"no team", std::nullopt, 0},
                          Case{"teams allowed", Team{77, false}, 1}}) {
        SeatTeam(c.team);
        Arrive(Scene(1010, 1, 0, c.teamEnable));
    }
    SeatTeam(Team{0x01020304, false});
    Arrive(Scene(1010, 1, 0, 0));
    ASSERT_TRUE(WaitFor(realm::CenterDesk::kFollow, 1));
    const std::vector<realm::Bytes> follows = server.ReceivedWithId(realm::CenterDesk::kFollow);
    ASSERT_EQ(follows.size(), 1u);
    // 5009: the byte 0 (stop following) and the team id.
    EXPECT_EQ(follows[0], (realm::Bytes{0x91, 0x13, 0x00, 0x04, 0x03, 0x02, 0x01}));
    // The desk reads a request after the server has kept it.
    ASSERT_TRUE(FramesUntil([this] { return !desk.Follows().empty(); }));
    EXPECT_EQ(desk.Follows(), (std::vector<realm::CenterDesk::Follow>{{0, 0x01020304}}));
    EXPECT_TRUE(Tips().empty()) << "no tip is shown";
}

TEST_F(MainCenterRealmTest, ARoleInAGuildAsksForItsGuildOnEveryArrival) {
    // The guild, above the HUD, answers the entry with its guild request.
    seams.Set(MainCenterSeams::Instance().queryGuild, [](std::int32_t guildId, bool) {
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_GUILD, {guildId});
    });
    Role().roleBaseInfo().guildId = 0;
    Arrive(Scene(1001));
    Role().roleBaseInfo().guildId = 300;
    Arrive(Scene(1001));
    Arrive(Scene(1002));
    ASSERT_TRUE(WaitFor(realm::CenterDesk::kQueryGuild, 2));
    const std::vector<realm::Bytes> queries = server.ReceivedWithId(realm::CenterDesk::kQueryGuild);
    ASSERT_EQ(queries.size(), 2u);
    // 22000: the int guild id.
    EXPECT_EQ(queries[0], (realm::Bytes{0xF0, 0x55, 0x2C, 0x01, 0x00, 0x00}));
    ASSERT_TRUE(FramesUntil([this] { return desk.GuildQueries().size() >= 2; }));
    EXPECT_EQ(desk.GuildQueries(), (std::vector<std::int32_t>{300, 300}));
}

}  // namespace
}  // namespace center_test
