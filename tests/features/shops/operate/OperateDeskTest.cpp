// What the realm's event desk writes, byte for byte, and what the client reads of it.

#include <gtest/gtest.h>

#include "OperateFixture.h"
#include "realm/shops/OperateDesk.h"

namespace operate_test {
namespace {

using realm::OperateDesk;

// A purchase event 4 at server second 100 ending 10 s later: row 41 three times, row 42 once and
// taken.
std::vector<OperateDesk::Event> Purchases() {
    return {{4,
             "抢购|p|q",
             "/b",
             {{41, "100004|60", 1, 3, "x", "d"}, {42, "100004|30", 2, 1, "y", "e"}},
             0,
             {{42, 1}},
             10}};
}

TEST_F(OperateTest, TheDeskWritesTheProgressAndTheClaimAnswerAsTheClientReadsThem) {
    EXPECT_EQ(OperateDesk::Awarded(7, 300, 1), (realm::Bytes{0xE2, 0x4C, 0x07, 0xAC, 0x02, 0x01}));
    const realm::Bytes progress = OperateDesk::Progress(Purchases(), 100);
    EXPECT_EQ(progress, (realm::Bytes{0xE1, 0x4C, 0x01, 0x00, 0x04, 0x64, 0x6E, 0xFE, 0x1C, 0x00,
                                      0x00, 0x00, 0x00, 0x00, 0x04, 0x00, '4',  '2',  '|',  '1',
                                      0x04, 0x00, '4',  '1',  '|',  '1',  0x00, 0x00}));
    const realm::Bytes list = OperateDesk::List(Purchases(), 100, "http://h");
    Feed(&Message::OperateMessage::dynoperatingActivityList, realm::Bytes(list.begin() + 2, list.end()));
    Feed(&Message::OperateMessage::dynoperatingActivityInfo,
         realm::Bytes(progress.begin() + 2, progress.end()));
    ASSERT_NE(model->getOperateListData(4), nullptr);
    EXPECT_EQ(model->getOperateListData(4)->aGearBanner, "http://h/b");
    EXPECT_EQ(model->getOperateListData(4)->endTime, 110);
    EXPECT_EQ(Row(4, 41).state, OperateActivityState::MEET_CONDITION);
    EXPECT_EQ(Row(4, 41).leftTime, 3);
    EXPECT_EQ(Row(4, 42).state, OperateActivityState::FINISHED);
}

}  // namespace
}  // namespace operate_test
