/*
 * Checks the exact bytes that requests put on the socket, and that a request made without a
 * connection neither throws nor reaches the server.
 */
#include <gtest/gtest.h>

#include "NetRoad.h"
#include "core/wire/ByteArray.h"

namespace {

class SendRequest : public NetRoad {
protected:
    void SetUp() override {
        NetRoad::SetUp();
        StartServer();
    }
};

TEST_F(SendRequest, AChainedRequestGoesOutFramedOnTheLoopback) {
    Connect();
    NetMgr::Instance().SendRequest(ByteArray::Create(5000).WriteInt(-1));
    NetMgr::Instance().SendRequest(ByteArray(1004).WriteString("组队").WriteRawVarint32(150));

    ASSERT_TRUE(server.WaitUntil([](const auto& received) { return received.size() >= 2; }, kPatience));
    // The big-endian length counts id and body but not itself: 2 + 4 = 6, then 2 + 2 + 6 + 2 = 12.
    // Ids and the text's byte count are little-endian.
    EXPECT_EQ(server.ReceivedStream(),
              (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0x88, 0x13, 0xFF, 0xFF, 0xFF, 0xFF,  //
                            0x00, 0x00, 0x00, 0x0C, 0xEC, 0x03, 0x06, 0x00, 0xE7, 0xBB,
                            0x84, 0xE9, 0x98, 0x9F, 0x96, 0x01}));
}

TEST_F(SendRequest, WithoutAConnectionNothingIsSent) {
    EXPECT_NO_THROW(NetMgr::Instance().SendRequest(ByteArray(18205)));
    EXPECT_TRUE(server.ReceivedStream().empty());
}

}  // namespace
