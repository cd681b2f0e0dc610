#include <gtest/gtest.h>

#include <vector>

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/ready/GameReadyProxy.h"
#include "core/ready/GameReadySeams.h"
#include "core/seam/SeamOverride.h"
#include "core/wire/ByteArray.h"

namespace {

// Each request as the payload bytes it goes out with.
TEST(GameReadyProxyTest, SixRequestsInOrderServerLevelLast) {
    std::vector<std::vector<std::uint8_t>> sent;
    GameReadyProxy proxy([&](std::int32_t id, const RequestList& values) {
        ByteArray message = ByteArray::Create(id);
        sent.push_back(NetMgr::GenByteArray(message, values).ToArray());
    });
    EXPECT_EQ(proxy.GetProxyName(), "GameReadyProxy");
    const std::vector<std::vector<std::uint8_t>> expected = {
        {0x5C, 0x44, 0x00, 0x00, 0x00, 0x00},  // 17500, one int 0
        {0x62, 0x44},                          // 17506
        {0xA6, 0x1F},                          // 8102
        {0x00, 0x4C},                          // 19456
        {0x4A, 0x4C},                          // 19530
        {0x45, 0x4C},                          // 19525
    };
    proxy.OnGameReady();
    EXPECT_EQ(sent, expected);
    // Every time the main screen finishes loading, again.
    proxy.OnGameReady();
    ASSERT_EQ(sent.size(), 12u);
    EXPECT_EQ(std::vector(sent.begin() + 6, sent.end()), expected);
}

// With the VIP model there, its own request stands in for the bare one, in the same place.
TEST(GameReadyProxyTest, TheVipModelAsksInsteadOfTheBareRequest) {
    std::vector<std::int32_t> order;
    GameReadyProxy proxy([&](std::int32_t id, const RequestList&) { order.push_back(id); });
    SeamOverride vip(GameReadySeams::Instance().requestVipInfo, [&] { order.push_back(-1); });
    proxy.OnGameReady();
    EXPECT_EQ(order, (std::vector<std::int32_t>{
                         ProtocolIn::CMD_OPERATING_ACTIVITY_INFO, -1, ProtocolIn::CMD_SERVER_AUC_MSG,
                         ProtocolIn::CMD_WORLDBOSS_OPENSTATE, ProtocolIn::CMD_KNIGHT_ISLAND_SEND_UNLOCKINFO,
                         ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV}));
}

// With the new-server events model there, its own request for every event stands in, first.
TEST(GameReadyProxyTest, TheEventsModelAsksForEveryEventInstead) {
    std::vector<std::int32_t> order;
    GameReadyProxy proxy([&](std::int32_t id, const RequestList&) { order.push_back(id); });
    SeamOverride events(GameReadySeams::Instance().requestAllActivity, [&] { order.push_back(-1); });
    proxy.OnGameReady();
    EXPECT_EQ(order, (std::vector<std::int32_t>{-1, ProtocolIn::CMD_VIP_INFO, ProtocolIn::CMD_SERVER_AUC_MSG,
                                                ProtocolIn::CMD_WORLDBOSS_OPENSTATE,
                                                ProtocolIn::CMD_KNIGHT_ISLAND_SEND_UNLOCKINFO,
                                                ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV}));
}

// With the island chambers model there, its own unlock-state request stands in, in the same place.
TEST(GameReadyProxyTest, TheIslandModelAsksForTheUnlockStateInstead) {
    std::vector<std::int32_t> order;
    GameReadyProxy proxy([&](std::int32_t id, const RequestList&) { order.push_back(id); });
    SeamOverride island(GameReadySeams::Instance().requestUnLockInfo, [&] { order.push_back(-1); });
    proxy.OnGameReady();
    EXPECT_EQ(order,
              (std::vector<std::int32_t>{ProtocolIn::CMD_OPERATING_ACTIVITY_INFO, ProtocolIn::CMD_VIP_INFO,
                                         ProtocolIn::CMD_SERVER_AUC_MSG, ProtocolIn::CMD_WORLDBOSS_OPENSTATE,
                                         -1, ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV}));
}

}  // namespace
