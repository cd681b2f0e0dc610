// The enhancement requests as the realm's server receives them, pinned byte for byte, sent by the
// commands from their notifications.

#include <gtest/gtest.h>

#include <vector>

#include "EnhanceFixture.h"
#include "core/net/ProtocolIn.h"
#include "features/enhance/GemAgreement.h"
#include "features/enhance/StrengthenViewProxy.h"

namespace enhance_test {
namespace {

// Sends the strengthening, stage and gem notifications, plus one direct proxy call, over a live
// connection and compares what the server received with literal frames. A frame is a four-byte
// length, high byte first, then a two-byte command id, low byte first, then the body; the length
// counts id and body. Connect comes before the first notification, since the requests need a
// server to arrive at. Both tests also send bodies of the wrong kind and then count frames, so a
// refused body that still produced a request would show up.
TEST_F(EnhanceTest, TheStrengtheningAndStageRequestsGoOutAsTheirBytes) {
    Connect();
    capture->SendNotification(N::STRENGTHEN_CMD_EQUIP_SLOT_ENHANCE, std::int32_t{3});
    // Length 6 is two bytes of id plus a four-byte slot: 0x69 0x1B reads as 0x1B69, 7017, and slot
    // 3 follows low byte first.
    EXPECT_EQ(Requests(ProtocolIn::CMD_EQUIP_SLOT_ENHANCE, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x69, 0x1B, 0x03, 0x00, 0x00, 0x00}}));
    strengthen->RequestOneKeyReinforce();
    EXPECT_EQ(Requests(ProtocolIn::CMD_EQUIP_ONKEY_REINFORCE, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x73, 0x1B}}));
    capture->SendNotification(N::ADVANCED_CMD_STAGE_ACTIVE, std::int32_t{1});
    // The wash takes its stage from a list, while activating and saving take a bare number.
    capture->SendNotification(N::ADVANCED_CMD_STAGE_WASH, std::vector<std::int32_t>{2});
    capture->SendNotification(N::ADVANCED_CMD_STAGE_WASH_SAVE, std::int32_t{2});
    // The stage shrinks from a 32-bit number to one byte, hence length 3 where the slot request
    // has 6.
    EXPECT_EQ(Requests(ProtocolIn::CMD_STAGE_ACTIVE, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x03, 0x81, 0x3E, 0x01}}));
    EXPECT_EQ(Requests(ProtocolIn::CMD_STAGE_WASH, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x03, 0x82, 0x3E, 0x02}}));
    EXPECT_EQ(Requests(ProtocolIn::CMD_STAGE_WASH_SAVE, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x03, 0x83, 0x3E, 0x02}}));
    // A body without a slot or stage sends nothing.
    capture->SendNotification(N::STRENGTHEN_CMD_EQUIP_SLOT_ENHANCE, std::string("3"));
    capture->SendNotification(N::ADVANCED_CMD_STAGE_ACTIVE);
    // A valid request sent after the refused bodies: once it has arrived as the second one,
    // anything they had sent would be ahead of it and spoil the counts.
    capture->SendNotification(N::STRENGTHEN_CMD_EQUIP_SLOT_ENHANCE, std::int32_t{4});
    EXPECT_EQ(Requests(ProtocolIn::CMD_EQUIP_SLOT_ENHANCE, 2).size(), 2u);
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_STAGE_ACTIVE).size(), 1u);
}

TEST_F(EnhanceTest, TheGemRequestsGoOutAsTheirBytes) {
    Connect();
    capture->SendNotification(N::SEND_SETGEM, GemAgreement{2, 3, 600001});
    capture->SendNotification(N::SEND_REMOVEGEM, GemAgreement{2, 3, 0});
    capture->SendNotification(N::SEND_SYNTHESISGEM, std::vector<std::int32_t>{7});
    capture->SendNotification(N::SEND_GEMUNLOCK, GemAgreement{8, 1, 0});
    // Slot and hole take one byte each and the gem four: 600001 is 0x000927C1, sent as C1 27 09
    // 00.
    EXPECT_EQ(Requests(ProtocolIn::CMD_GEM_INSERT, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x08, 0x94, 0x1B, 0x02, 0x03, 0xC1, 0x27, 0x09, 0x00}}));
    // Removing sends no gem id, so the agreement's third number is dropped and the length is 4.
    EXPECT_EQ(Requests(ProtocolIn::CMD_GEM_REMOVE, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x04, 0x95, 0x1B, 0x02, 0x03}}));
    EXPECT_EQ(Requests(ProtocolIn::CMD_GEM_COMPOSE, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x96, 0x1B, 0x07, 0x00, 0x00, 0x00}}));
    EXPECT_EQ(Requests(ProtocolIn::CMD_GEM_IDX_UNLOCK, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x04, 0x98, 0x1B, 0x08, 0x01}}));

    // A quick compose with neither used nor bought gems: the two counts 0, the target, slot, hole.
    SendGemQuickSysnthesisData none;
    none.targetItemID = 600002;
    capture->SendNotification(N::SEND_QUICKSYNTHESISGEM, none);
    // One used (600001 × 3) and one bought (600002 × 1), raising slot 1's hole 2.
    SendGemQuickSysnthesisData both;
    both.useGemsize = 1;
    both.UseGemList = {{600001, 3}};
    both.buyGemsize = 1;
    both.BuyGemList = {{600002, 1}};
    both.targetItemID = 600003;
    both.equipSlotIdx = 1;
    both.gemIdx = 2;
    capture->SendNotification(N::SEND_QUICKSYNTHESISGEM, both);
    // A body of another kind is refused.
    capture->SendNotification(N::SEND_QUICKSYNTHESISGEM, GemAgreement{1, 2, 3});
    capture->SendNotification(N::SEND_SETGEM, std::string("x"));
    const std::vector<realm::Bytes> quick = Requests(ProtocolIn::CMD_GEM_QUICK_COMPOSE, 2);
    ASSERT_EQ(quick.size(), 2u);
    // Length 12: id 2, two empty counts of 2 each, target 4, slot 1, hole 1.
    EXPECT_EQ(quick[0], (realm::Bytes{0x00, 0x00, 0x00, 0x0C, 0x97, 0x1B, 0x00, 0x00, 0x00, 0x00, 0xC2, 0x27, 0x09,
                                      0x00, 0x00, 0x00}));
    // Each count stands directly before its own list, and an entry is a four-byte id with a
    // two-byte number, so the length is 2 + 2 + 6 + 2 + 6 + 4 + 1 + 1 = 24.
    EXPECT_EQ(quick[1], (realm::Bytes{0x00, 0x00, 0x00, 0x18, 0x97, 0x1B, 0x01, 0x00, 0xC1, 0x27, 0x09, 0x00, 0x03,
                                      0x00, 0x01, 0x00, 0xC2, 0x27, 0x09, 0x00, 0x01, 0x00, 0xC3, 0x27, 0x09, 0x00,
                                      0x01, 0x02}));
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_GEM_INSERT).size(), 1u);
}

}  // namespace
}  // namespace enhance_test
