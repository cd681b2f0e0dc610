// The panels' desk: each request the HUD's panels send is counted and answered with the empty
// form of its answer, pinned byte for byte, over a real socket.

#include <gtest/gtest.h>

#include <chrono>

#include "realm/hud/PanelDesk.h"
#include "realm/net/GameServer.h"
#include "tests/realm/RawClient.h"

namespace {

using namespace std::chrono_literals;
using realm::Bytes;
using realm::PanelDesk;

TEST(PanelDeskTest, EachPanelRequestIsCountedAndAnsweredEmpty) {
    struct Case {
        std::int32_t request;
        Bytes answer;
    };
    PanelDesk desk;  // outlives the server, whose reader thread calls it until it stops
    realm::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    desk.AttachTo(server);
    test::RawGameClient client(server.Port());
    for (const Case& c : std::vector<Case>{
             // 19560: count 0, then the curse flower's time and place, the staff's time and kind, x y z.
             {19560, {0x00, 0x00, 0x00, 0x0A, 0x68, 0x4C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
             // 10200: int16 0 records, type 0, rank 0, an empty reward.
             {10200, {0x00, 0x00, 0x00, 0x08, 0xD8, 0x27, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
         }) {
        SCOPED_TRACE(c.request);
        client.Send(realm::Frame(realm::Payload(c.request)));
        EXPECT_EQ(client.Read(c.answer.size()), c.answer);
        EXPECT_EQ(desk.Asked(c.request), 1);
    }
    client.Send(realm::Frame(realm::Payload(19560)));
    EXPECT_EQ(client.Read(14).size(), 14u);
    EXPECT_EQ(desk.Asked(19560), 2);
    EXPECT_EQ(server.ReceivedWithId(19560).size(), 2u) << "the server keeps every request too";
    client.Send(realm::Frame(realm::Payload(19491)));
    ASSERT_TRUE(server.WaitForReceived(4, 10s));
    EXPECT_EQ(desk.Asked(19491), 0) << "the battlefield's map is the battle desk's";
}

}  // namespace
