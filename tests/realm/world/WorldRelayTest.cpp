#include "realm/world/WorldRelay.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "realm/login/LoginDesk.h"
#include "realm/net/GameServer.h"
#include "realm/world/SceneHandshake.h"
#include "realm/world/SceneMoves.h"
#include "tests/realm/RawClient.h"

namespace {

using namespace std::chrono_literals;
using realm::Bytes;
using test::Hex;

Bytes Text(const std::string& text) {
    Bytes out{static_cast<std::uint8_t>(text.size()), 0};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

// 1006 of the account with its token, channel 0, device "dev", quality 1.
Bytes AccountLogin(const std::string& iuid, const std::string& token) {
    return realm::Frame(realm::Payload(
        1006, realm::Concat({Text(iuid), Text(token), realm::Int32LE(0), Text("dev"), realm::Int32LE(1)})));
}

Bytes RoleLogin(std::int64_t roleId, const std::string& token) {
    return realm::Frame(realm::Payload(1002, realm::Concat({realm::Int64LE(roleId), Text(token)})));
}

std::optional<std::int32_t> IdOf(const Bytes& frame) {
    if (frame.size() < 6) return std::nullopt;
    return frame[4] | frame[5] << 8;
}

// The demo account and a second one with a role of its own, both with issued tokens, on a server
// that keeps several clients.
struct World {
    realm::LoginDesk desk;
    realm::SceneHandshake handshake;
    realm::WorldRelay relay{handshake, desk, {{2001, 1101}, {2004, 1104}}};
    realm::GameServer server;  // stops first: its answers use the others

    World() {
        desk.AddAccount({"fresh",
                         10002,
                         {{.roleId = 3000009, .roleName = "F", .clan = 3, .roleLv = 7, .roleGendar = 2}}});
        desk.IssueToken("demo", "tok");
        desk.IssueToken("fresh", "tik");
        desk.AddAccount({"third", 10003, {}});
        desk.IssueToken("third", "tak");
        std::string error;
        EXPECT_TRUE(server.Start(error)) << error;
        desk.AttachTo(server);
        // As the realm executable wires it: only a role login the desk accepts gets its scene.
        handshake.SetAdmission([this](const realm::GameServer& on, const Bytes& request) {
            return desk.Entering(on, request).has_value();
        });
        handshake.AttachTo(server);
        relay.AttachTo(server);
    }
};

// A client of one account that logs its role in and asks to be spawned.
struct Player {
    std::unique_ptr<test::RawGameClient> client;

    Player(World& world, const std::string& iuid, const std::string& token, std::int64_t roleId)
        : client(std::make_unique<test::RawGameClient>(world.server.Port())) {
        client->Send(AccountLogin(iuid, token));
        EXPECT_EQ(IdOf(client->ReadFrame()), 1006);
        client->Send(RoleLogin(roleId, token));
        EXPECT_EQ(IdOf(ReadUntil(1002)), 1002);
    }
    void Enter() {
        client->Send(realm::Frame(realm::Payload(18410, realm::Int32LE(1001))));
        EXPECT_EQ(IdOf(ReadUntil(18000)), 18000);  // the scene's own list first
    }
    // The next frame with this command id; frames of other ids before it are skipped.
    Bytes ReadUntil(std::int32_t commandId) {
        for (int i = 0; i < 100; ++i) {
            Bytes frame = client->ReadFrame();
            if (frame.size() < 6 || IdOf(frame) == commandId) return frame;
        }
        return {};
    }
    void Send(const std::string& hex) { client->Send(Hex(hex)); }
};

Player Demo(World& world) { return Player(world, "demo", "tok", 2000001); }
Player Fresh(World& world) { return Player(world, "fresh", "tik", 3000009); }

// The demo and the fresh account in the scene, each past the other's spawn.
struct Both {
    Player a;
    Player b;
};
Both BothInTheScene(World& world) {
    Player a = Demo(world);
    a.Enter();
    Player b = Fresh(world);
    b.Enter();
    b.ReadUntil(18000);
    a.ReadUntil(18000);
    return {std::move(a), std::move(b)};
}

// The relay binds a connection's hero after the desk has answered, on the realm's reader thread;
// a client that has read the answer waits for the binding with a generous deadline.
std::optional<std::int32_t> BoundHero(const realm::WorldRelay& relay, realm::GameServer::PeerId peer) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!relay.HeroOf(peer) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return relay.HeroOf(peer);
}

Bytes Head(Bytes frame, std::size_t count) {
    frame.resize(std::min(frame.size(), count));
    return frame;
}

TEST(RealmWorldRelay, EachAccountPlaysItsOwnHeroAndSeesTheOther) {
    World world;
    Player a = Demo(world);
    a.Enter();
    Player b = Fresh(world);
    b.client->Send(realm::Frame(realm::Payload(18003, {})));
    EXPECT_EQ(b.ReadUntil(18003), Hex("00 00 00 04 53 46 DA 36")) << "the second account's hero is 7002";
    b.client->Send(realm::Frame(realm::Payload(18410, realm::Int32LE(1001))));
    // B's own list names its own hero first; then the heroes already there.
    EXPECT_EQ(Head(b.ReadUntil(18000), 14), Hex("00 00 01 FC 50 46 0F 00 DA 36 03 64 00 FA"));
    // A's hero bears the name, level (32), gender and clan (1) of the demo role logged in.
    const Bytes demoHero = b.ReadUntil(18000);
    EXPECT_EQ(Head(demoHero, 47),
              Hex("00 00 00 47 50 46 01 00 D9 36 03 64 00 FA 01 F4 03 84 07 E8 07 00 01 00"
                  "  00 00 20 00 01  01 01 00 00 00 00 00  09 00 E9 80 8D E9 81 A5 E5 AD 90"));
    // A hears of B's arrival with B's record: B's role "F", level 7, gender 2, clan 3.
    EXPECT_EQ(Head(a.ReadUntil(18000), 39),
              Hex("00 00 00 3F 50 46 01 00 DA 36 03 64 00 FA 01 F4 03 84 07 E8 07 00 01 00"
                  "  00 00 07 00 01  02 03 00 00 00 00 00  01 00 46"));
    EXPECT_EQ(world.relay.HeroOf(1), 7001);
    EXPECT_EQ(world.relay.HeroOf(2), 7002);
}

TEST(RealmWorldRelay, ARoleCreatedOnAnAccountWithoutRolesPlaysThatAccountsHero) {
    World world;
    Player a = Demo(world);
    a.Enter();
    test::RawGameClient c(world.server.Port());
    c.Send(AccountLogin("third", "tak"));
    EXPECT_EQ(IdOf(c.ReadFrame()), 1006);
    // 1007 of user 10003: "Fy", clan 1, gender 1, face 1321.
    c.Send(Hex("00 00 00 10 EF 03 13 27 00 00 02 00 46 79 01 01 29 05 00 00"));
    EXPECT_EQ(c.ReadFrame(), Hex("00 00 00 03 EF 03 01"));
    EXPECT_EQ(BoundHero(world.relay, 2), 7002);
    c.Send(realm::Frame(realm::Payload(18410, realm::Int32LE(1001))));
    // The created role's hero: "Fy" at level 1, gender 1, clan 1.
    EXPECT_EQ(Head(a.ReadUntil(18000), 40),
              Hex("00 00 00 40 50 46 01 00 DA 36 03 64 00 FA 01 F4 03 84 07 E8 07 00 01 00"
                  "  00 00 01 00 01  01 01 00 00 00 00 00  02 00 46 79"));

    // A refused creation (the name is taken now) keeps the hero bound.
    c.Send(Hex("00 00 00 10 EF 03 13 27 00 00 02 00 46 79 01 01 29 05 00 00"));
    Bytes answer;
    for (int i = 0; i < 100 && IdOf(answer) != 1007; ++i) answer = c.ReadFrame();  // past the spawns
    EXPECT_EQ(answer, Hex("00 00 00 03 EF 03 02"));
    EXPECT_EQ(world.relay.HeroOf(2), 7002);
}

TEST(RealmWorldRelay, RelaysEachMoveInTheServersForm) {
    World world;
    auto [a, b] = BothInTheScene(world);
    struct Case {
        const char* name;
        std::string sent;     // by A (hero 7001, varint D9 36)
        std::string relayed;  // to B
    };
    const Case cases[] = {
        {"move start at (1.25, 0, -2.5) facing 90 to (5, 0, -2.5)",
         "00 00 00 1E 18 47 7D 00 00 00 00 00 00 00 06 FF FF FF 00 00 B4 42 F4 01 00 00 00 00 00 00 06 FF FF "
         "FF",
         "00 00 00 17 18 47 D9 36 7D 00 86 FE FF FF 0F 00 00 B4 42 F4 03 00 86 FE FF FF 0F"},
        {"move end facing 180", "00 00 00 12 19 47 F4 01 00 00 00 00 00 00 06 FF FF FF 00 00 34 43",
         "00 00 00 10 19 47 D9 36 F4 03 00 86 FE FF FF 0F 00 00 34 43"},
        {"position: the last facing", "00 00 00 0E B6 46 64 00 00 00 0A 00 00 00 C8 00 00 00",
         "00 00 00 0C B6 46 D9 36 64 0A C8 01 00 00 34 43"},
        {"jump 3 facing 45", "00 00 00 13 B7 46 03 64 00 00 00 0A 00 00 00 C8 00 00 00 00 00 34 42",
         "00 00 00 0D B7 46 03 D9 36 64 0A C8 01 00 00 34 42"},
        {"jump down", "00 00 00 12 BB 46 64 00 00 00 14 00 00 00 C8 00 00 00 00 00 34 42",
         "00 00 00 0C BB 46 D9 36 64 14 C8 01 00 00 34 42"},
        {"jump end, a facing that is no number keeps 45",
         "00 00 00 12 BD 46 64 00 00 00 00 00 00 00 C8 00 00 00 00 00 C0 7F",
         "00 00 00 0C BD 46 D9 36 64 00 C8 01 00 00 34 42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a.Send(c.sent);
        EXPECT_EQ(b.client->ReadFrame(), Hex(c.relayed));
    }
    // A jump position is recorded, not relayed: the next frame B reads is the move after it.
    a.Send("00 00 00 0E BC 46 01 00 00 00 02 00 00 00 03 00 00 00");
    a.Send("00 00 00 0E B6 46 64 00 00 00 0A 00 00 00 C8 00 00 00");
    EXPECT_EQ(b.client->ReadFrame(), Hex("00 00 00 0C B6 46 D9 36 64 0A C8 01 00 00 34 42"));
    const auto reports = world.relay.Reports();
    ASSERT_EQ(reports.size(), 8u);
    EXPECT_EQ(reports[6].commandId, 18108);
    EXPECT_EQ(reports[6].heroId, 7001);
    EXPECT_EQ(reports[6].z, 3);
    // Nothing went back to A: its next frame is the answer to B's move.
    b.Send("00 00 00 0E B6 46 01 00 00 00 00 00 00 00 FF FF FF FF");
    EXPECT_EQ(a.client->ReadFrame(), Hex("00 00 00 0F B6 46 DA 36 01 00 FF FF FF FF 0F 00 00 00 00"));
}

TEST(RealmWorldRelay, ReadsAMoveReportOnlyWhenItIsWhole) {
    using realm::WorldRelay;
    const auto start = WorldRelay::ParseMove(
        Hex("18 47 7D 00 00 00 00 00 00 00 06 FF FF FF 00 00 B4 42 F4 01 00 00 00 00 00 00 06 FF FF FF"));
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->z, -250);
    EXPECT_EQ(start->facing, 90.0f);
    EXPECT_EQ(start->target, (std::array<std::int32_t, 3>{500, 0, -250}));
    const auto jump = WorldRelay::ParseMove(Hex("B7 46 04 01 00 00 00 02 00 00 00 03 00 00 00 00 00 34 42"));
    ASSERT_TRUE(jump.has_value());
    EXPECT_EQ(jump->jump, 4);
    EXPECT_FALSE(jump->target.has_value());
    const auto position = WorldRelay::ParseMove(Hex("B6 46 01 00 00 00 02 00 00 00 03 00 00 00"));
    ASSERT_TRUE(position.has_value());
    EXPECT_FALSE(position->facing.has_value());
    for (
        const char* refused : {
            "18 47 7D 00 00 00 00 00 00 00 06 FF FF FF 00 00 B4 42 F4 01 00 00 00 00 00 00 06 FF FF",  // short
            "B7 46 04 01 00 00 00 02 00 00 00 03 00 00 00 00 00 34",  // short
            "B6 46",                                                  // empty
            "80 47 D1 07 00 00",                                      // a mount
        })
        EXPECT_FALSE(WorldRelay::ParseMove(Hex(refused)).has_value()) << refused;
}

TEST(RealmWorldRelay, AnswersAMountToEveryoneWithTheDressModel) {
    World world;
    auto [a, b] = BothInTheScene(world);
    struct Case {
        const char* name;
        std::string sent;  // by B (hero 7002, varint DA 36)
        std::string answer;
    };
    const Case cases[] = {
        {"dress 2001: model 1101", "00 00 00 06 80 47 D1 07 00 00", "00 00 00 06 80 47 DA 36 CD 08"},
        {"dismount", "00 00 00 06 80 47 00 00 00 00", "00 00 00 05 80 47 DA 36 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b.Send(c.sent);
        EXPECT_EQ(b.client->ReadFrame(), Hex(c.answer));
        EXPECT_EQ(a.client->ReadFrame(), Hex(c.answer));
    }
    // A dress without a row is not answered, nor a cut-short request: the next answer is the
    // one after them.
    b.Send("00 00 00 06 80 47 99 99 00 00");
    b.Send("00 00 00 04 80 47 D4 07");
    b.Send("00 00 00 06 80 47 D4 07 00 00");
    EXPECT_EQ(a.client->ReadFrame(), Hex("00 00 00 06 80 47 DA 36 D0 08"));
}

TEST(RealmWorldRelay, RemovesAHeroThatLeavesAndAReconnectReplacesOnlyItsOwnConnection) {
    World world;
    auto [a, b] = BothInTheScene(world);

    // A's account logs in again on a new connection: A's old one is told so (the account answer
    // 102, the account's user id 10001, no roles, four empty texts) and closes; B's stays.
    Player again = Demo(world);
    EXPECT_EQ(b.client->ReadFrame(), Hex("00 00 00 06 51 46 01 00 D9 36")) << "A's hero leaves";
    EXPECT_EQ(a.client->ReadFrame(),
              Hex("00 00 00 19 EE 03 66 11 27 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"))
        << "told its account logged in elsewhere";
    EXPECT_TRUE(a.client->Read(1).empty()) << "the replaced connection is closed";
    again.Enter();
    EXPECT_EQ(Head(again.ReadUntil(18000), 10), Hex("00 00 00 3F 50 46 01 00 DA 36"));
    EXPECT_EQ(Head(b.ReadUntil(18000), 10), Hex("00 00 00 47 50 46 01 00 D9 36"));

    // B leaves: the new A hears of it.
    b.client->socket->Shutdown();
    EXPECT_EQ(again.ReadUntil(18001), Hex("00 00 00 06 51 46 01 00 DA 36"));
}

// A reconnect's re-login comes on a new connection without an account login: the token and the
// role name the session, and the hero comes back as itself, not as the handshake's default.
TEST(RealmWorldRelay, AReLoginOnANewConnectionComesBackAsItsOwnHero) {
    World world;
    Player b = Fresh(world);
    b.Enter();
    b.client->socket->Shutdown();
    test::RawGameClient again(world.server.Port());
    again.Send(RoleLogin(3000009, "tik"));
    Bytes answer;
    for (int i = 0; i < 100 && IdOf(answer) != 1002; ++i) answer = again.ReadFrame();
    EXPECT_EQ(answer, Hex("00 00 00 04 EA 03 01 01")) << "accepted, server 1";
    again.Send(realm::Frame(realm::Payload(18410, realm::Int32LE(1001))));
    Bytes own;
    for (int i = 0; i < 100 && IdOf(own) != 18000; ++i) own = again.ReadFrame();
    ASSERT_GE(own.size(), 10u);
    EXPECT_EQ(Bytes(own.begin() + 8, own.begin() + 10), Hex("DA 36"))
        << "the fresh account's hero 7002 first";
    EXPECT_EQ(world.desk.RoleOn(world.server.Peers().back()), 3000009);
}

// A role login the desk refuses (a token of no session) is answered with its refusal alone: no
// scene is ordered, so the client enters no world.
TEST(RealmWorldRelay, ARefusedRoleLoginGetsNoScene) {
    World world;
    test::RawGameClient stranger(world.server.Port());
    stranger.Send(RoleLogin(2000001, "not-issued"));
    EXPECT_EQ(stranger.ReadFrame(), Hex("00 00 00 03 EA 03 02")) << "refused, and nothing before it";
    EXPECT_FALSE(world.relay.HeroOf(world.server.Peers().back()).has_value());
}

TEST(RealmWorldRelay, SendsAScriptedMessageToTheClientOfAHero) {
    World world;
    auto [a, b] = BothInTheScene(world);
    // A move start about the fixture's monster 8001, to B only.
    const realm::Bytes start = realm::SceneMoves::MoveStart(8001, {500, 0, 500}, 90, {800, 0, 500});
    EXPECT_TRUE(world.relay.SendToHero(7002, start));
    EXPECT_EQ(b.client->ReadFrame(), realm::Frame(start));
    EXPECT_FALSE(world.relay.SendToHero(7999, start)) << "nobody plays that hero";
    // A's next frame is the one sent to it, not B's.
    EXPECT_TRUE(world.relay.SendToHero(7001, realm::SceneMoves::Revive(8001)));
    EXPECT_EQ(a.client->ReadFrame(), realm::Frame(realm::SceneMoves::Revive(8001)));
}

}  // namespace

namespace {

TEST(RealmWorldRelay, AnswersThePathRequestsAndRecordsTheTeleports) {
    World world;
    auto [a, b] = BothInTheScene(world);
    a.Send("00 00 00 12 19 47 F4 01 00 00 00 00 00 00 06 FF FF FF 00 00 34 43");  // A stops at (5, 0, -2.5)
    EXPECT_EQ(IdOf(b.ReadUntil(18201)), 18201);

    // Where A's role is: scene 1001, x 500, z -250, map instance 55; a role not in the world: 0.
    b.Send("00 00 00 0A E2 47 81 84 1E 00 00 00 00 00");
    EXPECT_EQ(b.ReadUntil(18402), Hex("00 00 00 0C E2 47 E9 07 F4 03 86 FE FF FF 0F 37"));
    b.Send("00 00 00 0A E2 47 2A 00 00 00 00 00 00 00");
    EXPECT_EQ(b.ReadUntil(18402), Hex("00 00 00 03 E2 47 00"));

    // A teleport request is answered with the order of that scene, and the handshake runs again.
    a.Send("00 00 00 06 52 46 ED 03 00 00");
    EXPECT_EQ(a.ReadUntil(18002), Hex("00 00 00 07 52 46 ED 07 00 00 00"));
    a.client->Send(realm::Frame(realm::Payload(18003, {})));
    EXPECT_EQ(a.ReadUntil(18003), Hex("00 00 00 04 53 46 D9 36"));

    // An in-scene teleport and a map instance join are recorded; back to the path is answered.
    a.Send("00 00 00 12 F8 47 37 00 00 00 64 00 00 00 00 00 00 00 C8 00 00 00");
    a.Send("00 00 00 06 F7 47 4D 00 00 00");
    a.Send("00 00 00 02 EB 47");
    EXPECT_EQ(a.ReadUntil(18411), Hex("00 00 00 02 EB 47"));
    const auto recorded = world.relay.SceneRequests();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].heroId, 7001);
    EXPECT_EQ(recorded[0].commandId, 18424);
    EXPECT_EQ(recorded[0].fields, (std::vector<std::int32_t>{55, 100, 0, 200}));
    EXPECT_EQ(recorded[1].commandId, 18423);
    EXPECT_EQ(recorded[1].fields, (std::vector<std::int32_t>{77}));
}

}  // namespace
