// The realm's stove desk byte for byte: the state it tells at login, the material lists it
// answers, and the requests it reads.

#include <gtest/gtest.h>

#include "realm/items/StoveDesk.h"

namespace {

using realm::Bytes;
using realm::StoveDesk;

TEST(StoveDesk, WritesTheStateAndTheMaterialListsAndReadsTheAsk) {
    // 7053: level 3, 40 experience, no reset, 5 a round, 1 opening, 105148 × 2, material phase.
    EXPECT_EQ(StoveDesk::StateMessage({}),
              (Bytes{0x8D, 0x1B, 0x03, 0x28, 0x00, 0x05, 0x01, 0xBC, 0xB5, 0x06, 0x02, 0x01}));
    // 7050: 200011 × 5 and 105148 × 2; the reset's 200099 × 9, 105311 × 3 and 105312 × 2.
    EXPECT_EQ(StoveDesk::Materials(StoveDesk::PresentMaterials()),
              (Bytes{0x8A, 0x1B, 0x02, 0xCB, 0x9A, 0x0C, 0x05, 0xBC, 0xB5, 0x06, 0x02}));
    EXPECT_EQ(
        StoveDesk::Materials(StoveDesk::MissingMaterials()),
        (Bytes{0x8A, 0x1B, 0x03, 0xA3, 0x9B, 0x0C, 0x09, 0xDF, 0xB6, 0x06, 0x03, 0xE0, 0xB6, 0x06, 0x02}));
    EXPECT_EQ(StoveDesk::ParseAsk({0x8A, 0x1B, 0, 0, 0, 0, 0x01}), 1);
    EXPECT_EQ(StoveDesk::ParseAsk({0x8A, 0x1B, 0, 0, 0, 0}), std::nullopt);        // cut short
    EXPECT_EQ(StoveDesk::ParseAsk({0x8B, 0x1B, 0, 0, 0, 0, 0x01}), std::nullopt);  // the feed, 7051
}

TEST(StoveDesk, WritesTheRewardsTheFeedAndTheMarketsBoothAndReadsTheInquiry) {
    // 7052: two rewards, the second won.
    EXPECT_EQ(StoveDesk::RewardMessage({{105148, 1}, {100002, 500}}, 1),
              (Bytes{0x8C, 0x1B, 0x02, 0xBC, 0xB5, 0x06, 0x01, 0xA2, 0x8D, 0x06, 0xF4, 0x03, 0x01}));
    EXPECT_EQ(StoveDesk::Rewards().size(), 8u);
    // 7051: level 4, 10 experience, two unused zeros.
    EXPECT_EQ(StoveDesk::ExpMessage(4, 10), (Bytes{0x8B, 0x1B, 0x04, 0x0A, 0x00, 0x00}));
    // 8039: two entries of item, currency 100003 and count.
    const Bytes inquiry{0x67, 0x1F, 0x02, 0x00, 0x5F, 0x9B, 0x01, 0x00, 0xA3, 0x86, 0x01, 0x00, 0x03, 0x00,
                        0x00, 0x00, 0x60, 0x9B, 0x01, 0x00, 0xA3, 0x86, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00};
    const auto entries = StoveDesk::ParseInquiry(inquiry);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].itemId, 105311);
    EXPECT_EQ((*entries)[0].currency, 100003);
    EXPECT_EQ((*entries)[1].count, 2);
    EXPECT_EQ(StoveDesk::ParseInquiry(Bytes(inquiry.begin(), inquiry.end() - 1)), std::nullopt);
    // The smelting stone has a booth of one good, three at 30 silver ingots; the ash none.
    const Bytes answer = StoveDesk::InquiryAnswer(*entries);
    const Bytes booth{
        0x67, 0x1F, 0x02, 0x00,                                      // two entries
        0xDF, 0xB6, 0x06, 0x01,                                      // 105311, a booth
        0xE3, 0x84, 0x1E, 0x00, 0x00, 0x00, 0x00, 0x00,              // role 2000099
        0x0F, 0x00, 0xE6, 0x91, 0x8A, 0xE4, 0xB8, 0xBB, 0xE7, 0x9A,  // "摊主的小摊"
        0x84, 0xE5, 0xB0, 0x8F, 0xE6, 0x91, 0x8A,                    //
        0x01, 0x00, 0x00, 0x00, 0x00, 0x08, 0x01, 0x00,              // status, close, room, 1 good
        0x01, 0xDF, 0xB6, 0x06, 0x03, 0xA3, 0x8D, 0x06, 0x1E, 0x00,  // idx, item, 3, 100003, 30, 0
        0x00, 0x00, 0x00, 0x00,                                      // no item record
        0xE0, 0xB6, 0x06, 0x00};                                     // 105312, none
    EXPECT_EQ(answer, booth);
}

}  // namespace
