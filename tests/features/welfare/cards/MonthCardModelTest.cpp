// The card state as the server sends it, the red points it raises, and the refusals of a take or
// a purchase that the player sees as tips.

#include "features/welfare/cards/MonthCardProxy.h"

#include <gtest/gtest.h>

#include "tests/features/welfare/cards/CardsFixture.h"

namespace {

using cards_test::CardsTest;
using cards_test::N;
using Names = std::vector<std::pair<std::string, int>>;

TEST_F(CardsTest, TheCardStateIsStoredAndRaisesItsRedPoints) {
    // Month card running, 29 days left, no take; the two dropped fields; week card not bought
    // with 2 takes waiting.
    Feed({0x55, 0x71, 0x01, 0x1D, 0x00, 0x05, 0x06, 0x00, 0x00, 0x02});
    EXPECT_EQ(cards->isBuyMonthCard, 1);
    EXPECT_EQ(cards->monthCardRemainingDays, 29);
    EXPECT_EQ(cards->monthCardCanTakeTime, 0);
    EXPECT_EQ(cards->isBuyWeekCard, 0);
    EXPECT_EQ(cards->weekCardRemainingDays, 0);
    EXPECT_EQ(cards->weekCardCanTakeTime, 2);
    EXPECT_FALSE(cards->MonthCardOnSale());
    EXPECT_FALSE(cards->WeekCardOnSale()) << "a take waiting counts as running";
    EXPECT_EQ(Heard(),
              (Names{{N::MONTHCARDUPDATEGETSTATE, -1}, {N::MONTHCARD_RED_POINT, 1}, {N::MALL_RED_POINT, 1}}));

    Feed({0x55, 0x71, 0x01, 0x1C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    EXPECT_TRUE(cards->WeekCardOnSale());
    EXPECT_EQ(Heard(),
              (Names{{N::MONTHCARDUPDATEGETSTATE, -1}, {N::MONTHCARD_RED_POINT, 0}, {N::MALL_RED_POINT, 0}}));
}

TEST_F(CardsTest, ACutStateMessageChangesNothing) {
    Feed({0x55, 0x71, 0x01, 0x1D, 0x01, 0x00, 0x00, 0x01, 0x06, 0x01});
    Heard();
    EXPECT_THROW(Feed({0x55, 0x71, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}), std::runtime_error);
    EXPECT_EQ(cards->isBuyMonthCard, 1);
    EXPECT_EQ(cards->weekCardCanTakeTime, 1);
    EXPECT_TRUE(Heard().empty());
    // The take's answer is read and dropped.
    Feed({0x54, 0x71, 0x01});
    EXPECT_TRUE(Heard().empty());
}

TEST_F(CardsTest, ATakeOrAPurchaseRefusedShowsItsTip) {
    struct Case {
        const char* name;
        std::int32_t monthTakes, weekTakes;
        std::function<void(MonthCardProxy&)> act;
        const char* tip;
    };
    const Case cases[] = {
        {"no month take", 0, 3, [](MonthCardProxy& c) { c.GetAward(1); }, "当前可领取月卡次数已用完"},
        {"no week take", 3, 0, [](MonthCardProxy& c) { c.GetAward(7); }, "当前可领取周卡次数已用完"},
        {"month reward waiting", 1, 0, [](MonthCardProxy& c) { c.BuyCard(1001); }, "您还有奖励未领取"},
        {"week reward waiting", 0, 1, [](MonthCardProxy& c) { c.BuyCard(1003); }, "您还有奖励未领取"},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        cards->monthCardCanTakeTime = c.monthTakes;
        cards->weekCardCanTakeTime = c.weekTakes;
        c.act(*cards);
        EXPECT_EQ(Tips(), (std::vector<std::string>{c.tip})) << c.name;
    }
}

TEST_F(CardsTest, PricesComeFromTheRechargeRowOfTheKey) {
    EXPECT_EQ(MonthCardProxy::PriceOf(1001), "30");
    EXPECT_EQ(MonthCardProxy::PriceOf(1003), "12");
    EXPECT_EQ(MonthCardProxy::PriceOf(4001), "") << "no row";
}

}  // namespace
