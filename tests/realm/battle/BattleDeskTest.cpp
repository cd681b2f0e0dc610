// The battle desk over a real socket: what it answers to the arena's matching, the peach garden's
// signup, the battlefield's camp map and its statistics, pinned byte for byte.

#include <gtest/gtest.h>

#include <vector>

#include "realm/battle/BattleDesk.h"
#include "realm/net/GameServer.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;

// Sends four requests to a battle desk over one connection and compares each answer byte for byte,
// then checks the ids the desk recorded, in order. The desk is attached to the started server
// before the client connects. Each request is a bare command id, and the cases share one stream,
// so surplus bytes of one answer would show up in the next.
TEST(BattleDeskTest, MatchingSignupAndStatisticsAreAnsweredAsTheClientReadsThem) {
    struct Case {
        const char* what;
        std::int32_t request;
        Bytes answer;
    };
    // The clock is fixed at 1000 so that times can be pinned: the signup's ED 03 00 00, low byte
    // first, is 1005, five seconds ahead. Declared before the server, the desk outlasts it.
    realm::BattleDesk desk([](realm::GameServer::PeerId) { return std::optional<std::int64_t>(2); },
                           [] { return std::int64_t{1000}; });
    realm::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    desk.AttachTo(server);
    test::RawGameClient client(server.Port());
    for (const Case& c : std::vector<Case>{
             {"arena matching: begun, a team of none (id 7), ten seconds to get ready",
              20202,
              {0x00, 0x00, 0x00, 0x02, 0xEA, 0x4E, 0x00, 0x00, 0x00, 0x05, 0xE8, 0x4E,
               0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xED, 0x4E, 0x00, 0x0A}},
             {"a signup without a team: the join time five seconds ahead, nobody signed up",
              17451,
              {0x00, 0x00, 0x00, 0x08, 0x2B, 0x44, 0xED, 0x03, 0x00, 0x00, 0x00, 0x00}},
             {"the camp map: the hero at (150, 0, 420), a team-mate, one of the camp, the two flags",
              19491,
              {0x00, 0x00, 0x00, 0x1F, 0x23, 0x4C, 0x03,  //
               0x96, 0x01, 0x00, 0xA4, 0x03, 0x00, 0x01,  //
               0xE6, 0x01, 0x00, 0xFE, 0x03, 0x01, 0x00,  //
               0x84, 0x07, 0x00, 0xB0, 0x09, 0x00, 0x00,  //
               0x02, 0x8F, 0xBC, 0x18, 0x99, 0xBC, 0x18}},
             {"the statistics come after the camps' scores 1200 and 800, captures 2 and 1",
              19479,
              {0x00, 0x00, 0x00, 0x08, 0x16, 0x4C, 0xB0, 0x04, 0x20, 0x03, 0x02, 0x01}},
         }) {
        SCOPED_TRACE(c.what);
        client.Send(realm::Frame(realm::Payload(c.request)));
        // Read by total size, not by frame, because an answer may be several frames: the arena's
        // is three, 6, 9 and 8 bytes long with their headers.
        EXPECT_EQ(client.Read(c.answer.size()), c.answer);
    }
    EXPECT_EQ(desk.Asked(), (std::vector<std::int32_t>{20202, 17451, 19491, 19479}));
    server.Stop();
}

}  // namespace
