// What the realm tells an arriving hero, read as bytes by a raw client: the map's notices after
// the spawn, and once the HUD is ready (its first server-level request) the level-up and the worn
// title, once per connection.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "realm/net/GameServer.h"
#include "realm/login/RoleAnswers.h"
#include "realm/world/SceneHandshake.h"
#include "tests/realm/KeptDesks.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;
using test::Hex;

const Bytes kServerLevelRequest = Hex("00 00 00 02  45 4C");
const Bytes kServerLevelAnswer = Hex("00 00 00 07  45 4C  0C 00  3C 00  00");

realm::RoleAnswers::State DemoState(bool arrival) {
    realm::RoleAnswers::State state;
    state.serverDays = 12;
    state.serverLevel = 60;
    state.level = 30;
    state.wornTitle = 500001;
    state.arrival = arrival;
    realm::RoleAnswers::Title worn;
    worn.id = 500001;
    worn.roleId = 1000001;
    worn.titleId = 3001;
    worn.quality = 4;
    worn.createTime = 1700000000000;
    worn.titleName = "武林新秀";
    worn.power = 120;
    realm::RoleAnswers::Title other = worn;
    other.id = 500002;
    other.titleId = 3002;
    state.titles = {other, worn};
    return state;
}

class Arrival : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
    }
    void TearDown() override { server.Stop(); }

    test::KeptDesks desks;
    realm::GameServer server;
};

TEST_F(Arrival, TheFirstServerLevelRequestBringsTheLevelUpAndTheWornTitleOnce) {
    realm::RoleAnswers& answers = desks.Make<realm::RoleAnswers>(DemoState(true));
    answers.SetHeroSource([](realm::GameServer::PeerId) { return std::optional<std::int32_t>(7002); });
    answers.AttachTo(server);
    test::RawGameClient client(server.Port());
    client.Send(kServerLevelRequest);
    EXPECT_EQ(client.ReadFrame(), kServerLevelAnswer);
    // 19002: hero 7002, level 31.
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 05  3A 4A  DA 36  1F"));
    // 6111: record 500001 of role 1000001, title 3001, quality 4, seen, created, no limit,
    // "武林新秀", neither gained nor lost, worn 500001, no server-made name, power 120.
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 3E  DF 17  A1 C2 1E  41 42 0F 00 00 00 00 00  B9 17  04  00"
                                      "  00 68 E5 CF 8B 01 00 00  00 00 00 00 00 00 00 00"
                                      "  0C 00 E6 AD A6 E6 9E 97 E6 96 B0 E7 A7 80  00  00  A1 C2 1E  00 00"
                                      "  78 00 00 00 00 00 00 00"));
    // A second request of the same connection is only answered.
    client.Send(kServerLevelRequest);
    client.Send(Hex("00 00 00 02  62 44"));  // 17506, answered with the VIP experience 0
    EXPECT_EQ(client.ReadFrame(), kServerLevelAnswer);
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 03  62 44  00"));
}

// The level-up raises the level of the role the connection plays (a role created at level 1
// reaches 2), not the fixture's, and the title it wears is that role's.
TEST_F(Arrival, TheLevelUpRaisesTheLevelOfTheRoleTheConnectionPlays) {
    realm::RoleAnswers& answers = desks.Make<realm::RoleAnswers>(DemoState(true));
    answers.SetHeroSource([](realm::GameServer::PeerId) { return std::optional<std::int32_t>(7002); });
    answers.SetRoleSource([](realm::GameServer::PeerId) {
        return std::optional(realm::RoleAnswers::Playing{3000001, 1});
    });
    answers.AttachTo(server);
    test::RawGameClient client(server.Port());
    client.Send(kServerLevelRequest);
    EXPECT_EQ(client.ReadFrame(), kServerLevelAnswer);
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 05  3A 4A  DA 36  02"));
    // The worn title is told as that role's own (3000001).
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 3E  DF 17  A1 C2 1E  C1 C6 2D 00 00 00 00 00  B9 17  04  00"
                                      "  00 68 E5 CF 8B 01 00 00  00 00 00 00 00 00 00 00"
                                      "  0C 00 E6 AD A6 E6 9E 97 E6 96 B0 E7 A7 80  00  00  A1 C2 1E  00 00"
                                      "  78 00 00 00 00 00 00 00"));
}

TEST_F(Arrival, WithoutArrivalTheServerLevelIsOnlyAnswered) {
    realm::RoleAnswers& answers = desks.Make<realm::RoleAnswers>(DemoState(false));
    answers.AttachTo(server);
    test::RawGameClient client(server.Port());
    client.Send(kServerLevelRequest);
    client.Send(Hex("00 00 00 02  62 44"));
    EXPECT_EQ(client.ReadFrame(), kServerLevelAnswer);
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 03  62 44  00"));
}

TEST_F(Arrival, TheMapsNoticesFollowTheSpawn) {
    realm::SceneHandshake& handshake = desks.Make<realm::SceneHandshake>();
    realm::SceneHandshake::Script script;
    script.mapNotices = {{1, 3}, {2, 300}};
    handshake.SetScript(script);
    handshake.AttachTo(server);
    test::RawGameClient client(server.Port());
    client.Send(Hex("00 00 00 02  EA 47"));                        // 18410, spawn me
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 03  D4 49  37"));  // 18900, map instance 55
    const Bytes spawn = client.ReadFrame();
    ASSERT_GE(spawn.size(), 6u);
    EXPECT_EQ(Bytes(spawn.begin() + 4, spawn.begin() + 6), Hex("50 46"));  // 18000
    // 19670: kind 1, 3 of them; kind 2, 300 (a varint of two bytes).
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 04  D6 4C  01  03"));
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 05  D6 4C  02  AC 02"));
}

TEST_F(Arrival, AScriptedLevelUpFollowsTheFinishedLoadsAnswerBeforeAnySpawn) {
    realm::SceneHandshake& handshake = desks.Make<realm::SceneHandshake>();
    realm::SceneHandshake::Script script;
    script.levelUpOnReady = 40;
    handshake.SetScript(script);
    handshake.AttachTo(server);
    test::RawGameClient client(server.Port());
    client.Send(Hex("00 00 00 02  53 46"));                               // 18003, the load finished
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 04  53 46  D9 36"));      // 18003, hero 7001
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 05  3A 4A  D9 36  28"));  // 19002, hero 7001 to 40
    client.Send(Hex("00 00 00 02  EA 47"));                               // 18410, spawn me
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 03  D4 49  37")) << "no second level-up";
}

}  // namespace
