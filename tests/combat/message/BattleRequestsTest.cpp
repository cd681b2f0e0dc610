// The combat requests as they leave over the loopback, frame header included.

#include <gtest/gtest.h>

#include "combat/message/BattleMessage.h"
#include "core/net/NetRoad.h"

namespace {

using Message::BattleMessage;

// Sends combat requests to a loopback server and compares the raw stream byte for byte. The
// fixture brings the server up before the client connects, each test calls the request methods,
// and ReceivedAfter waits until they have arrived. Requests share one stream, so a test expects
// them in the order sent.
class BattleRequestsTest : public NetRoad {
protected:
    void SetUp() override {
        NetRoad::SetUp();
        StartServer();
        Connect();
    }
    // The count is in requests, not bytes. A timeout fails the test but still returns what has
    // come, since gtest's ASSERT macros cannot be used in a function that returns a value.
    realm::Bytes ReceivedAfter(std::size_t count) {
        EXPECT_TRUE(server.WaitForReceived(count, kPatience));
        return server.ReceivedStream();
    }
};

TEST_F(BattleRequestsTest, APointCastCarriesTheAimAndTheCastersPositionInTruncatedCentimetres) {
    // Aimed at (-1.239, 2.5) from (1.25, -2.5) with skill 20001 and no target.
    BattleMessage::RequestAttack(-1, 20001, BattleMessage::ToCentimetres(-1.239f),
                                 BattleMessage::ToCentimetres(2.5f), BattleMessage::ToCentimetres(1.25f),
                                 BattleMessage::ToCentimetres(-2.5f));
    // The length is big-endian, the payload little-endian: 0x1A is 26, two bytes of id and six
    // 4-byte integers. -1.239 m becomes -123 (85 FF FF FF), where rounding would give -124.
    EXPECT_EQ(ReceivedAfter(1), (realm::Bytes{0x00, 0x00, 0x00, 0x1A, 0xE1, 0x47, 0xFF, 0xFF, 0xFF, 0xFF,  //
                                              0x21, 0x4E, 0x00, 0x00, 0x85, 0xFF, 0xFF, 0xFF,              //
                                              0xFA, 0x00, 0x00, 0x00, 0x7D, 0x00, 0x00, 0x00,              //
                                              0x06, 0xFF, 0xFF, 0xFF}));
}

TEST_F(BattleRequestsTest, TheCompanionCastAndTheThreeTurnsInTheirOwnShapes) {
    BattleMessage::RequestPetAttack(8001, 20002, 100, -200, 0, 0);
    BattleMessage::RequestStartChangeDir(90, 180, 45.5f, 2);
    BattleMessage::RequestEndChangeDir(180);
    BattleMessage::RequestPosChangeDir(90);
    // Angles travel as 4-byte floats and the last argument of the turn's start as one byte, so
    // that payload is 2 + 3 * 4 + 1 = 15 (0x0F) bytes.
    EXPECT_EQ(
        ReceivedAfter(4),
        (realm::Bytes{0x00, 0x00, 0x00, 0x1A, 0xF5, 0x47, 0x41, 0x1F, 0x00, 0x00, 0x22, 0x4E, 0x00, 0x00,  //
                      0x64, 0x00, 0x00, 0x00, 0x38, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                      0x00, 0x00,                                                                          //
                      0x00, 0x00, 0x00, 0x0F, 0xE7, 0x47, 0x00, 0x00, 0xB4, 0x42, 0x00, 0x00, 0x34, 0x43,  //
                      0x00, 0x00, 0x36, 0x42, 0x02,                                                        //
                      0x00, 0x00, 0x00, 0x06, 0xE8, 0x47, 0x00, 0x00, 0x34, 0x43,                          //
                      0x00, 0x00, 0x00, 0x06, 0xE9, 0x47, 0x00, 0x00, 0xB4, 0x42}));
}

}  // namespace
