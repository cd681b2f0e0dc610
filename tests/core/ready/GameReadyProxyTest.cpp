#include <gtest/gtest.h>

#include <vector>

#include "core/net/NetMgr.h"
#include "core/ready/GameReadyProxy.h"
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

}  // namespace
