// The realm's role entry: what its game server sends on a role login and a role creation, pinned
// byte for byte, and the demo account's fixture file.

#include "realm/login/RoleFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "host/net/NetAddress.h"
#include "host/net/TcpSocket.h"
#include "realm/login/LoginDesk.h"
#include "realm/net/GameServer.h"
#include "tests/realm/RawClient.h"

namespace {

using namespace std::chrono_literals;
using realm::Bytes;

const char* const kSmall = R"(# a role with three attributes
role 1000001 77 Hero 1 3 2 5 30 500001 500 12345 101001 300 10 2000 9 - 1700000000000
power 12800 15600
attribute 1 100
attribute 6 900
attribute 38 250
balance 100002 150 1000
title 500001 3001 4 1 1700000000000 King 300
openday 12
vipexp 250
serverlevel 12 60 -5
)";

// Reads one frame (4-byte big-endian length, then the payload).
Bytes ReadFrame(host::TcpSocket& socket) {
    auto read = [&socket](std::size_t count) {
        Bytes bytes(count);
        std::size_t have = 0;
        std::string error;
        while (have < count) {
            const auto got = socket.Receive(std::span(bytes).subspan(have), error);
            if (got <= 0) break;
            have += static_cast<std::size_t>(got);
        }
        bytes.resize(have);
        return bytes;
    };
    const Bytes head = read(4);
    if (head.size() < 4) return {};
    const std::size_t length =
        std::size_t{head[0]} << 24 | std::size_t{head[1]} << 16 | std::size_t{head[2]} << 8 | head[3];
    return read(length);
}

TEST(RealmRoleFixture, SpeaksTheRoleBeforeTheAnswerOnLoginAndCreation) {
    std::string error;
    const std::optional<realm::RoleFixture> fixture = realm::RoleFixture::Parse(kSmall, error);
    ASSERT_TRUE(fixture) << error;
    realm::GameServer server;
    ASSERT_TRUE(server.Start(error)) << error;
    fixture->AttachTo(server);
    server.AddResponder([](realm::GameServer& self, const Bytes& payload) {
        const auto id = realm::CommandIdOf(payload);
        if (id == 1002 || id == 1007) self.Send(realm::Payload(*id, {0x01}));
    });
    auto socket = std::make_shared<host::TcpSocket>();
    auto addresses = host::ResolveHost("127.0.0.1", server.Port(), error);
    ASSERT_TRUE(socket->Connect(addresses.at(0), 10s, error)) << error;

    const Bytes expected[] = {
        {0x39, 0x4A, 0x41, 0x42, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x4D, 0x04, 0x00, 'H',
         'e',  'r',  'o',  0x01, 0x03, 0x02, 0x05, 0x1E, 0xA1, 0xC2, 0x1E, 0xF4, 0x03, 0x39,
         0x30, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x89, 0x95, 0x06, 0xAC, 0x02, 0x0A, 0xD0,
         0x0F, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x68, 0xE5, 0xCF, 0x8B, 0x01, 0x00, 0x00},
        {0x38, 0x4A, 0x03, 0x00, 0x01, 0x64, 0x06, 0x84, 0x07, 0x26, 0xFA, 0x01},
        {0xFE, 0x03, 0x00, 0x32, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
        {0xFF, 0x03, 0xF0, 0x3C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
        {0x21, 0x4E, 0x01, 0x00, 0xA2, 0x8D, 0x06, 0x96, 0x01, 0xE8, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00,
         0x00},
        {0xDE, 0x17, 0x01, 0x00, 0xA1, 0xC2, 0x1E, 0x41, 0x42, 0x0F, 0x00, 0x00,
         0x00, 0x00, 0x00, 0xB9, 0x17, 0x04, 0x01, 0x00, 0x68, 0xE5, 0xCF, 0x8B,
         0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // no limit time
         0x04, 0x00, 'K',  'i',  'n',  'g',                                 // its name
         0x2C, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},                   // power 300
        {0x64, 0x44, 0x0C},
    };
    for (const std::int32_t request : {1002, 1007}) {
        SCOPED_TRACE(request);
        socket->SendAll(realm::Frame(realm::Payload(request, {0x00})), 10s);
        for (const Bytes& message : expected) EXPECT_EQ(ReadFrame(*socket), message);
        EXPECT_EQ(ReadFrame(*socket), realm::Payload(request, {0x01})) << "the answer comes last";
    }
    // Other requests start no entry.
    socket->SendAll(realm::Frame(realm::Payload(1006)), 10s);
    socket->SendAll(realm::Frame(realm::Payload(1007)), 10s);
    EXPECT_EQ(ReadFrame(*socket), expected[0]);
    server.Stop();
}

// Told by the login desk which role enters, the record carries that role's id, user, name,
// gender, clan and level, a role made on the realm without experience; the rest is the fixture's.
// A login the desk refuses tells the fixture's own role.
TEST(RealmRoleFixture, TheRecordTellsTheRoleThatEntersAsTheDeskKnowsIt) {
    std::string error;
    const std::optional<realm::RoleFixture> fixture = realm::RoleFixture::Parse(kSmall, error);
    ASSERT_TRUE(fixture) << error;
    realm::LoginDesk desk;
    realm::GameServer server;  // stops first: its answers use the desk
    desk.AddAccount(realm::LoginDesk::FreshAccount());
    desk.IssueToken("demo", "tok");
    desk.IssueToken("fresh", "tik");
    server.KeepSeveralClients(true);
    ASSERT_TRUE(server.Start(error)) << error;
    fixture->AttachTo(server, [&desk](const realm::GameServer& on, const Bytes& request) {
        return desk.Entering(on, request);
    });
    desk.AttachTo(server);
    const auto text = [](const std::string& value) {
        Bytes out{static_cast<std::uint8_t>(value.size()), 0};
        out.insert(out.end(), value.begin(), value.end());
        return out;
    };
    // The next payload with that command id, the frames before it skipped.
    const auto next = [](test::RawGameClient& client, std::int32_t id) {
        for (int i = 0; i < 20; ++i) {
            const Bytes frame = client.ReadFrame();
            if (frame.size() < 6) break;
            if (realm::CommandIdOf(Bytes(frame.begin() + 4, frame.end())) == id)
                return Bytes(frame.begin() + 4, frame.end());
        }
        return Bytes{};
    };
    const auto start = [](const Bytes& payload, std::size_t count) {
        return Bytes(payload.begin(),
                     payload.begin() + static_cast<std::ptrdiff_t>(std::min(count, payload.size())));
    };
    test::RawGameClient demo(server.Port());
    demo.Send(realm::Frame(realm::Payload(1006, realm::Concat({text("demo"), text("tok"), realm::Int32LE(0),
                                                               text("dev"), realm::Int32LE(1)}))));
    ASSERT_FALSE(next(demo, 1006).empty());
    test::RawGameClient fresh(server.Port());
    fresh.Send(realm::Frame(realm::Payload(1006, realm::Concat({text("fresh"), text("tik"), realm::Int32LE(0),
                                                                text("dev"), realm::Int32LE(1)}))));
    ASSERT_FALSE(next(fresh, 1006).empty());

    // The demo account's first role: 逍遥子 (2000001) of user 10001, gender 1, clan 1, level 32;
    // the fixture's camp, grade, title, hit points and experience.
    demo.Send(realm::Frame(realm::Payload(1002, realm::Concat({realm::Int64LE(2000001), text("tok")}))));
    EXPECT_EQ(start(next(demo, 19001), 41),
              test::Hex("39 4A  81 84 1E 00 00 00 00 00  91 4E  09 00 E9 80 8D E9 81 A5 E5 AD 90"
                        "  01 01 02 05 20  A1 C2 1E  F4 03  39 30 00 00 00 00 00 00"));
    EXPECT_EQ(next(demo, 1002), realm::LoginDesk::RoleLoginAnswer(1, 1))
        << "the answer comes after the entry";

    // A role created on the account without roles: 侠客, the realm's next id (3000001), of user
    // 10002, at level 1 without experience.
    fresh.Send(realm::Frame(realm::Payload(
        1007, realm::Concat({realm::Int32LE(10002), text("侠客"), Bytes{2, 1}, realm::Int32LE(0)}))));
    EXPECT_EQ(start(next(fresh, 19001), 38),
              test::Hex("39 4A  C1 C6 2D 00 00 00 00 00  92 4E  06 00 E4 BE A0 E5 AE A2"
                        "  01 02 02 05 01  A1 C2 1E  F4 03  00 00 00 00 00 00 00 00"));
    // Logged in again, the created role is the account's own, still without experience.
    fresh.Send(realm::Frame(realm::Payload(1002, realm::Concat({realm::Int64LE(3000001), text("tik")}))));
    EXPECT_EQ(start(next(fresh, 19001), 38),
              test::Hex("39 4A  C1 C6 2D 00 00 00 00 00  92 4E  06 00 E4 BE A0 E5 AE A2"
                        "  01 02 02 05 01  A1 C2 1E  F4 03  00 00 00 00 00 00 00 00"));

    // A role login the desk refuses (another token) tells no role: its refusal comes alone.
    demo.Send(realm::Frame(realm::Payload(1002, realm::Concat({realm::Int64LE(2000001), text("bad")}))));
    EXPECT_EQ(demo.ReadFrame(),
              realm::Frame(realm::LoginDesk::RoleLoginAnswer(realm::LoginDesk::kRoleRefused, 1)));
    server.Stop();
}

TEST(RealmRoleFixture, TheDemoAccountHasAFullRole) {
    std::string error;
    const std::optional<realm::RoleFixture> demo = realm::RoleFixture::LoadDemo(error);
    ASSERT_TRUE(demo) << error;
    EXPECT_EQ(demo->attributes.size(), 64u);
    for (std::size_t i = 0; i < demo->attributes.size(); ++i) EXPECT_EQ(demo->attributes[i].first, i + 1);
    EXPECT_FALSE(demo->role.name.empty());
    EXPECT_FALSE(demo->balances.empty());
    ASSERT_FALSE(demo->titles.empty());
    EXPECT_EQ(demo->role.title, demo->titles.front().id) << "the worn title is an owned one";
    std::vector<std::int32_t> ids;
    for (const Bytes& message : demo->EntryMessages()) ids.push_back(*realm::CommandIdOf(message));
    EXPECT_EQ(ids, (std::vector<std::int32_t>{19001, 19000, 1022, 1023, 20001, 6110, 17508}));
}

TEST(RealmRoleFixture, ABrokenLineIsNamed) {
    std::string error;
    EXPECT_FALSE(realm::RoleFixture::Parse("power 1\n", error));
    EXPECT_EQ(error, "line 1: power 1");
    EXPECT_FALSE(realm::RoleFixture::Parse("# fine\nattribute 300 1\n", error));
    EXPECT_EQ(error, "line 2: attribute 300 1");
    EXPECT_FALSE(realm::RoleFixture::Parse("role x\n", error));
    EXPECT_TRUE(realm::RoleFixture::Parse("\n   \n# nothing\n", error));
}

}  // namespace
