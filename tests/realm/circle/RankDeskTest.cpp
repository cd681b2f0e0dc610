// The leaderboard desk over a real socket: a board's rows for the asked filter, the rows of every
// filter, an empty board, a board it does not know, and the player menu's role query, pinned byte
// for byte.

#include <gtest/gtest.h>

#include <vector>

#include "realm/circle/RankDesk.h"
#include "realm/circle/RankOptions.h"
#include "realm/map/PlayerQueryDesk.h"
#include "realm/net/GameServer.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;
using realm::RankDesk;

RankDesk::Row Named(std::int32_t rank, const char* roleId, const char* name) {
    RankDesk::Row row;
    row.rank = rank;
    row.roleId = roleId;
    row.name = name;
    row.level = "60";
    row.rankInfo2 = "1";
    row.rankInfo3 = "2";
    row.rankInfo4 = "3";
    return row;
}

Bytes Request(std::uint8_t board, std::uint8_t filter, std::uint8_t asc) {
    return {0x00, 0x00,   0x00, 0x0E, 0x78, 0x50, board, 0x00, 0x00,
            0x00, filter, 0x00, 0x00, 0x00, asc,  0x00,  0x00, 0x00};
}

TEST(RankDeskTest, EachBoardAndFilterIsAnsweredWithItsRowsAndRoleQueriesAreRecorded) {
    RankDesk desk({{1, RankDesk::kAnyFilter, 4, 32, {Named(1, "9", "A"), Named(2, "8", "B")}},
                   {1, 1, 1, 5, {Named(1, "7", "C")}},
                   {24, RankDesk::kAnyFilter, -1, -1, {}}});
    realm::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    desk.AttachTo(server);
    test::RawGameClient client(server.Port());

    // Board 1 under filter 1: its own row.
    client.Send(Request(1, 1, 1));
    EXPECT_EQ(
        client.ReadFrame(),
        (Bytes{0x00, 0x00, 0x00, 0x3B, 0x78, 0x50, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00,
               0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00,
               0x01, 0x00, '7',  0x01, 0x00, '0',  0x01, 0x00, 'C',  0x01, 0x00, '0',  0x01, 0x00, '1',  0x02,
               0x00, '6',  '0',  0x01, 0x00, '1',  0x01, 0x00, '1',  0x01, 0x00, '2',  0x01, 0x00, '3'}));
    // Under filter 3: the rows of every filter, the filter echoed.
    client.Send(Request(1, 3, 1));
    const Bytes any = client.ReadFrame();
    ASSERT_GE(any.size(), 28u);
    EXPECT_EQ(Bytes(any.begin() + 4, any.begin() + 28),
              (Bytes{0x78, 0x50, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00,
                     0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00}));
    // The empty board and one the desk does not know: no rows, the player off the board.
    for (std::uint8_t board : {24, 99}) {
        client.Send(Request(board, 0, 0));
        EXPECT_EQ(client.ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x18, 0x78, 0x50, board, 0x00, 0x00, 0x00,
                                             0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF,  0xFF, 0xFF, 0xFF,
                                             0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,  0x00}))
            << int(board);
    }
    // 1102 for role 9001 (0x2329).
    client.Send({0x00, 0x00, 0x00, 0x0A, 0x4E, 0x04, 0x29, 0x23, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    ASSERT_TRUE(server.WaitUntil([](const auto& received) { return received.size() >= 5; },
                                 std::chrono::seconds(10)));
    server.Stop();
    EXPECT_EQ(desk.Requests(),
              (std::vector<RankDesk::Request>{{1, 1, 1}, {1, 3, 1}, {24, 0, 0}, {99, 0, 0}}));
    EXPECT_EQ(desk.RoleQueries(), (std::vector<std::int64_t>{9001}));
}

// A row tapped opens the player menu on its role: with the leaderboards on, the player queries know
// every role of the boards, once each, and answer it rather than "deleted".
TEST(RankDeskTest, TheRolesOfTheRowsAreKnownToThePlayerQueries) {
    const RankDesk desk;
    const std::vector<realm::PlayerQueryDesk::Player> players = desk.Players();
    ASSERT_EQ(players.size(), 5u);
    EXPECT_EQ(players[1].id, 9002);
    EXPECT_EQ(players[1].name, "唐小糖");
    EXPECT_EQ(players[1].camp, 2);
    EXPECT_EQ(players[1].clan, 2);
    EXPECT_EQ(players[1].level, 58);

    realm::PlayerQueryDesk queries;
    realm::GameServer server;  // stops first: its answers use the desk
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    realm::RankOptions off;
    off.Introduce(desk, queries);
    realm::RankOptions on;
    on.on = true;
    on.Introduce(desk, queries);
    queries.AttachTo(server);
    test::RawGameClient client(server.Port());
    // 1102 for role 9002 (0x232A).
    client.Send({0x00, 0x00, 0x00, 0x0A, 0x4E, 0x04, 0x2A, 0x23, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    const Bytes answer = client.ReadFrame();
    ASSERT_GT(answer.size(), 4u);
    EXPECT_EQ(Bytes(answer.begin() + 4, answer.end()), realm::PlayerQueryDesk::Answer(9002, players[1]));
    EXPECT_NE(Bytes(answer.begin() + 4, answer.end()), realm::PlayerQueryDesk::Answer(9002, std::nullopt));
    server.Stop();
}

}  // namespace
