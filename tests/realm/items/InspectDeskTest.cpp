/*
 * Checks the inspect desk first on bytes alone, through its static parsers and writers, and then
 * attached to a game server that a raw client questions over loopback. Request 1100 (0x4C 0x04,
 * low byte first) asks for a role's summary and 1101 (0x4D 0x04) for one worn piece. The socket
 * test builds its expected answers with Summary and Detail, whose layout the byte tests pin, so a
 * changed layout fails there and not over the socket.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>

#include "realm/items/InspectDesk.h"
#include "realm/net/GameServer.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;
using realm::InspectDesk;

TEST(InspectDesk, ReadsWholeRequestsOnly) {
    // A summary request is the two-byte id and an eight-byte role id, ten bytes in all. Nine bytes
    // or the other request's id gives nullopt. The piece request adds a four-byte slot and needs
    // fourteen.
    EXPECT_EQ(InspectDesk::ParseQuery({0x4C, 0x04, 0x07, 0, 0, 0, 0, 0, 0, 0}), 7);
    EXPECT_EQ(InspectDesk::ParseQuery({0x4C, 0x04, 0x07, 0, 0, 0, 0, 0, 0}), std::nullopt);
    EXPECT_EQ(InspectDesk::ParseQuery({0x4D, 0x04, 0x07, 0, 0, 0, 0, 0, 0, 0}), std::nullopt);
    EXPECT_EQ(InspectDesk::ParseQueryEquip({0x4D, 0x04, 0x07, 0, 0, 0, 0, 0, 0, 0, 0x02, 0, 0, 0}),
              (std::pair<std::int64_t, std::int32_t>{7, 2}));
    EXPECT_EQ(InspectDesk::ParseQueryEquip({0x4D, 0x04, 0x07, 0, 0, 0, 0, 0, 0, 0, 0x02, 0, 0}),
              std::nullopt);
}

TEST(InspectDesk, WritesTheSummaryFieldByField) {
    InspectDesk::Role role;
    role.id = 7;
    role.name = "A";
    role.gender = 1;
    role.clan = 2;
    role.level = 30;
    role.power = 1000;
    // 201001 is written in groups of seven bits, low group first: A9 A2 0C is 41 + 34 * 128 + 12 *
    // 16384. In the same form FF FF FF FF 0F is -1, here from two fields left at their defaults.
    role.worn = {201001, 0};
    role.dressId = 9;
    EXPECT_EQ(InspectDesk::Summary(role),
              (Bytes{0x4C, 0x04, 0x07, 0,    0,    0,    0,    0,    0,    0,    0x01, 0x00, 'A',  0x01,
                     0x02, 0x1E, 0x00, 0xE8, 0x03, 0,    0,    0,    0,    0,    0,    0x02, 0x00, 0xA9,
                     0xA2, 0x0C, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x09}));
}

TEST(InspectDesk, WritesThePieceOrItsIndexZero) {
    EXPECT_EQ(InspectDesk::Detail(nullptr), (Bytes{0x4D, 0x04, 0x00}));
    InspectDesk::Piece piece;
    piece.index = 3001;
    piece.enhance = 1;
    piece.base = {{1, 120}};
    piece.recast = {{11, 30, 1}};
    piece.equipSlotLv = 13;
    // Setting the third gem alone shows that places are kept: the answer ends in 00 00 05.
    piece.gems[2] = 5;
    EXPECT_EQ(InspectDesk::Detail(&piece),
              (Bytes{0x4D, 0x04, 0xB9, 0x17, 0x01, 0x01, 0x00, 0x01, 0x78, 0x00, 0x00, 0x00, 0x00, 0x01,
                     0x00, 0x0B, 0x1E, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x05}));
}

// Over a socket: a known role's summary, its piece while online and index 0 once offline, and
// no answer for a role the desk does not know.
TEST(InspectDesk, AnswersItsRolesAndThePiecesOfOnlineOnes) {
    InspectDesk desk;
    // Atomic because the test flips it while the server may be reading it through the callback on
    // a thread of its own.
    std::atomic<bool> online{true};
    realm::GameServer server;  // stops first: its answers use the desk
    std::string error;
    ASSERT_TRUE(server.Start(error, "127.0.0.1", 0)) << error;
    desk.SetOnline([&online](std::int64_t id) { return id == 2000001 && online.load(); });
    desk.AttachTo(server);
    test::RawGameClient client(server.Port());
    // Sends a payload framed and reads the next frame's payload.
    const auto send = [&client](const Bytes& payload) { client.Send(realm::Frame(payload)); };
    const auto read = [&client]() -> Bytes {
        const Bytes frame = client.ReadFrame();
        return frame.size() < 4 ? Bytes{} : Bytes(frame.begin() + 4, frame.end());
    };

    send({0x4C, 0x04, 0x81, 0x84, 0x1E, 0, 0, 0, 0, 0});  // 2000001
    EXPECT_EQ(read(), InspectDesk::Summary(InspectDesk::DemoRoles()[0]));

    send({0x4D, 0x04, 0x81, 0x84, 0x1E, 0, 0, 0, 0, 0, 0x01, 0, 0, 0});
    EXPECT_EQ(read(), InspectDesk::Detail(&InspectDesk::DemoRoles()[0].pieces.at(1)));

    online = false;
    send({0x4D, 0x04, 0x81, 0x84, 0x1E, 0, 0, 0, 0, 0, 0x01, 0, 0, 0});
    EXPECT_EQ(read(), (Bytes{0x4D, 0x04, 0x00}));

    // Silence cannot be read, so a known role is asked right behind the unknown role 9: had 9 been
    // answered, its frame would come first and the comparison would fail.
    send({0x4C, 0x04, 0x09, 0, 0, 0, 0, 0, 0, 0});
    send({0x4C, 0x04, 0x82, 0x84, 0x1E, 0, 0, 0, 0, 0});  // 2000002: the answer follows
    EXPECT_EQ(read(), InspectDesk::Summary(InspectDesk::DemoRoles()[1]));

    const std::vector<InspectDesk::Request> requests = desk.Requests();
    // Requests are kept in order of arrival whether answered or not: entry 1 is the first piece
    // request, entry 3 the one for role 9.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_FALSE(requests[3].answered);
    EXPECT_EQ(requests[1].slot, 1);
    server.Stop();
}

}  // namespace
