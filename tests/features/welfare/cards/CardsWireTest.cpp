// The take requests on the wire, and the realm's card desk answering them over the loopback.

#include <gtest/gtest.h>

#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "realm/recharge/CardDesk.h"
#include "realm/recharge/OrderDesk.h"
#include "tests/features/welfare/cards/CardsFixture.h"

namespace {

using cards_test::CardsTest;
using realm::Bytes;
using realm::CardDesk;

TEST_F(CardsTest, ACardTakeSendsTheTakeAndThenAsksForTheState) {
    // The client must be connected before the takes, since the assertions read what reached the
    // server.
    Connect();
    cards->monthCardCanTakeTime = 1;
    cards->GetAward(7);  // no week take: refused, nothing sent
    cards->GetAward(1);
    first->SendGetReward(3);
    // Ids of all three commands are asked for together, so the result also shows their order: the
    // state request follows the card take, so the answer can reflect it.
    const auto sent = Requests(
        {ProtocolIn::CMD_GETCARD_AWARD, ProtocolIn::CMD_MONTHCARD_TYPE, ProtocolIn::CMD_PAYAWARD_AWARDTYPE},
        3);
    // A frame is a big-endian four-byte length, then a little-endian payload. 0x54 0x71 reads as
    // 0x7154, which is 29012, and the length 6 counts two id bytes and a four-byte argument. The
    // state request has no argument, hence length 2.
    EXPECT_EQ(sent, (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x06, 0x54, 0x71, 0x01, 0x00, 0x00, 0x00},
                                        {0x00, 0x00, 0x00, 0x02, 0x55, 0x71},
                                        {0x00, 0x00, 0x00, 0x06, 0x53, 0x71, 0x03, 0x00, 0x00, 0x00}}));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"当前可领取周卡次数已用完"}));
}

TEST(CardDeskTest, TheDeskWritesTheStateAndTheRewardsAsTheClientReadsThem) {
    // Month card first, then two bytes the client drops, then the three week card bytes.
    EXPECT_EQ(CardDesk::CardState({1, 29, 1}, {0, 0, 0}),
              (Bytes{0x55, 0x71, 0x01, 0x1D, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // Of each reward the id and state travel; its day and its threshold of 648 stay behind. The
    // count takes two bytes and a state of -1 becomes four 0xFF bytes.
    EXPECT_EQ(CardDesk::Rewards(6, {{3, 0, 648, 0}, {12, 2, 0, -1}}),
              (Bytes{0x52, 0x71, 0x06, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x0C, 0xFF,
                     0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(CardDesk::TakeAnswer(1), (Bytes{0x53, 0x71, 0x01, 0x00, 0x00, 0x00}));
}

TEST(CardDeskTest, ADeliveryStartsTheCardAndEarnsTheFirstRewards) {
    CardDesk desk;
    const std::vector<Bytes> told = desk.Deliver(1001, 30);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], CardDesk::CardState({1, 29, 1}, {}));
    EXPECT_EQ(desk.MonthCard(), (CardDesk::Card{1, 29, 1}));
    EXPECT_EQ(desk.Paid(), 30);
    EXPECT_EQ(desk.StateOf(1), 0) << "6 yuan reached";
    EXPECT_EQ(desk.StateOf(2), -1) << "98 not";
    EXPECT_EQ(desk.StateOf(11), 0);
    EXPECT_EQ(desk.StateOf(12), -1);
    // The total is now 30 + 70 = 100, which passes 98 and opens reward 2.
    EXPECT_EQ(desk.Deliver(5, 70).size(), 1u) << "no card: the rewards only";
    EXPECT_EQ(desk.StateOf(2), 0);
    EXPECT_EQ(desk.MonthCard(), (CardDesk::Card{1, 29, 1})) << "another product leaves the card";
}

TEST_F(CardsTest, TheDeskAnswersTakesAndTheStateOverTheLoopback) {
    CardDesk& desk = desks.Make<CardDesk>();
    desk.AttachTo(server);
    // Delivered before any client is connected, so the client has to ask for the state with
    // getData.
    desk.Deliver(1001, 6);
    Connect();
    cards->getData();
    ASSERT_TRUE(FramesUntil([&] { return cards->monthCardCanTakeTime == 1; }));
    EXPECT_EQ(cards->monthCardRemainingDays, 29);
    cards->GetAward(1);
    ASSERT_TRUE(FramesUntil([&] { return cards->monthCardCanTakeTime == 0; }));
    EXPECT_EQ(desk.CardTakes(), (std::vector<std::int32_t>{1}));

    first->SendGetReward(11);
    // Index 3 of States is reward 11, the first of the day rewards after the three thresholds.
    ASSERT_TRUE(FramesUntil([&] { return States()[3] == 1; }));
    EXPECT_EQ(States(), (std::vector<std::int32_t>{0, -1, -1, 1, 0, -1, 0})) << "day 2 earned by the take";
    EXPECT_EQ(first->payAddMoney, 6);
    first->SendGetReward(11);
    // A refused take changes no state, so the second tip is the thing to wait for.
    ASSERT_TRUE(FramesUntil([&] { return Tips().size() == 2; }));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"领取成功!", "领取失败!"})) << "taken twice";
}

}  // namespace

namespace {

TEST_F(CardsTest, AnOrderDeliveredTellsTheCardDesksStateAndLeavesItChanged) {
    CardDesk& desk = desks.Make<CardDesk>();
    realm::OrderDesk& orders = desks.Make<realm::OrderDesk>();
    desk.AttachTo(server);
    orders.AttachTo(server);
    orders.DeliverTo(desk);
    // The client orders product 7, and the card desk receives it as card 1001 with 30 yuan.
    orders.DeliverAfter(0, {{7, 1001, 30}});
    Connect();
    ByteArray order(ProtocolIn::CMD_ORDER_CREATE);
    order.WriteInt(7).WriteString("a1").WriteInt(1).WriteString("127.0.0.1");
    NetMgr::Instance().SendRequest(order);
    ASSERT_TRUE(FramesUntil([&] {
        // Step runs inside the condition so that the order desk gets a turn on each poll; without
        // it the delivery would not come.
        orders.Step();
        return cards->monthCardCanTakeTime == 1 && first->payAddMoney == 30;
    }));
    EXPECT_EQ(cards->monthCardRemainingDays, 29);
    EXPECT_EQ(States(), (std::vector<std::int32_t>{0, -1, -1, 0, -1, -1, 0}))
        << "6 yuan reached, day 1 earned";
    // The card desk's next answer holds the delivery.
    EXPECT_EQ(desk.MonthCard(), (CardDesk::Card{1, 29, 1}));
    // The client's copy is cleared first, so the wait can end only through a fresh answer from the
    // desk.
    cards->monthCardCanTakeTime = 0;
    cards->getData();
    ASSERT_TRUE(FramesUntil([&] { return cards->monthCardCanTakeTime == 1; }));
}

}  // namespace
