// The enhancement desk's answer to a role entering: the demo's strengthened slots for the demo's
// roles, and slots at level 0 for a role made on this realm, which has strengthened nothing yet.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "realm/enhance/EnhanceDesk.h"
#include "realm/items/ItemDesk.h"
#include "realm/net/GameServer.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;
using realm::EnhanceDesk;

TEST(EnhanceEntry, ARoleMadeHereStartsWithItsSlotsAtLevelZero) {
    realm::ItemDesk bag{std::vector<realm::ItemDesk::Item>{}};
    EnhanceDesk::Config config;
    config.slots[0] = {4, {1, 0, 0}};
    config.slots[7].level = 99;
    config.stages.push_back({0, "1,2", ""});
    EnhanceDesk desk(bag, config);
    realm::GameServer server;  // stops first: its answers use the desks
    std::string error;
    ASSERT_TRUE(server.Start(error, "127.0.0.1", 0)) << error;
    // The role creation (1007) names a role made here; the demo role's login (1002) does not.
    desk.SetMadeHere([](const realm::GameServer&, const Bytes& request) {
        return request.size() >= 2 && request[0] == 0xEF && request[1] == 0x03;
    });
    desk.AttachTo(server);
    test::RawGameClient client(server.Port());
    ASSERT_TRUE(server.WaitForPeers(1, std::chrono::seconds(20)));
    Bytes stages;
    const auto slotsAfter = [&client, &stages](const Bytes& request) {
        client.Send(realm::Frame(request));
        const Bytes frame = client.ReadFrame();
        const Bytes stageFrame = client.ReadFrame();
        stages = stageFrame.size() < 4 ? Bytes{} : Bytes(stageFrame.begin() + 4, stageFrame.end());
        return frame.size() < 4 ? Bytes{} : Bytes(frame.begin() + 4, frame.end());
    };
    // 7016, eight slots: number, level, the three holes.
    const Bytes demo = test::Hex(
        "68 1B 08 00  01 04 01 00 00  02 00 00 00 00  03 00 00 00 00  04 00 00 00 00"
        "  05 00 00 00 00  06 00 00 00 00  07 00 00 00 00  08 63 00 00 00");
    const Bytes fresh = test::Hex(
        "68 1B 08 00  01 00 00 00 00  02 00 00 00 00  03 00 00 00 00  04 00 00 00 00"
        "  05 00 00 00 00  06 00 00 00 00  07 00 00 00 00  08 00 00 00 00");
    // 16004: stage 1 with no washes and "1,2" kept; none for the new role.
    const Bytes demoStages = test::Hex("84 3E 01 00 01 00 03 00 31 2C 32 00 00");
    EXPECT_EQ(slotsAfter(test::Hex("EA 03 01")), demo);
    EXPECT_EQ(stages, demoStages);
    EXPECT_EQ(slotsAfter(test::Hex("EF 03 01")), fresh);
    EXPECT_EQ(stages, test::Hex("84 3E 00 00"));
    EXPECT_EQ(slotsAfter(test::Hex("EA 03 01")), demo) << "the next entry starts from the fixture again";
    EXPECT_EQ(stages, demoStages);
    server.Stop();
}

}  // namespace
