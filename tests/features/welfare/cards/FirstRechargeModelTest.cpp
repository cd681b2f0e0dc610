// The first-recharge model: the states the server sends, the page and day the window opens on,
// the entry's visibility, the yuan still to pay and the per-login reset.

#include "features/welfare/cards/FirstRechargeProxy.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "core/model/DataModelManager.h"
#include "features/welfare/cards/CardsDump.h"
#include "features/welfare/cards/RewardCells.h"
#include "tests/features/welfare/cards/CardsFixture.h"

namespace {

using cards_test::CardsTest;
using cards_test::N;

// 29010 with the paid yuan and (id, state) pairs.
std::vector<std::uint8_t> Awards(std::int32_t paid,
                                 const std::vector<std::pair<std::uint8_t, std::int32_t>>& states) {
    // The command id goes low byte first: 0x52 0x71 is 0x7152, or 29010.
    std::vector<std::uint8_t> bytes{0x52, 0x71};
    // Low byte first again, so 648 (0x288) becomes 88 02 00 00. A state of -1 gives four 0xFF
    // bytes below in the same way.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(paid >> (8 * i)));
    // The count is two bytes wide on the wire, but its high byte is fixed at 0 here, so the helper
    // holds for at most 255 pairs.
    bytes.push_back(static_cast<std::uint8_t>(states.size()));
    bytes.push_back(0);
    for (const auto& [id, state] : states) {
        bytes.push_back(id);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(state >> (8 * i)));
    }
    return bytes;
}

TEST_F(CardsTest, TheAwardStatesKeepWhatTheMessageDoesNotName) {
    // States lists the thresholds 1, 2 and 3, then the days 11, 12 and 13, then row 21 of the
    // other clan. Before any message each is -1, not earned.
    EXPECT_EQ(States(), (std::vector<std::int32_t>{-1, -1, -1, -1, -1, -1, -1}));
    // Paid 6: threshold 1 and day 1 ready, in the literal bytes of the wire.
    Feed({0x52, 0x71, 0x06, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x00,
          0x00, 0x00});
    EXPECT_EQ(first->payAddMoney, 6);
    EXPECT_EQ(States(), (std::vector<std::int32_t>{0, -1, -1, 0, -1, -1, -1}));
    // Two entries in one message still raise a single notification.
    ASSERT_EQ(capture->Heard().size(), 1u);
    EXPECT_EQ(capture->Heard()[0].Name(), N::FIRSTRECHARGEVIEWUPDATE);
    Feed(Awards(6, {{11, 1}}));
    EXPECT_EQ(States(), (std::vector<std::int32_t>{0, -1, -1, 1, -1, -1, -1}))
        << "threshold 1 left as it was";
    // Cut inside the second entry: nothing is stored.
    std::vector<std::uint8_t> cut = Awards(98, {{1, 1}, {2, 0}});
    // The last byte belongs to the state of id 2, while the entry of id 1 and the paid total are
    // whole. That neither is stored shows that the message is read to its end before the model
    // changes.
    cut.pop_back();
    EXPECT_THROW(Feed(cut), std::runtime_error);
    EXPECT_EQ(first->payAddMoney, 6);
    EXPECT_EQ(States(), (std::vector<std::int32_t>{0, -1, -1, 1, -1, -1, -1}));
    // An id of no row changes nothing.
    Feed(Awards(6, {{99, 1}}));
    EXPECT_EQ(States(), (std::vector<std::int32_t>{0, -1, -1, 1, -1, -1, -1}));

    DataModelManager::ResetDataModel();
    EXPECT_EQ(first->payAddMoney, 0);
    EXPECT_EQ(States(), (std::vector<std::int32_t>{-1, -1, -1, -1, -1, -1, -1})) << "back to not earned";
}

TEST_F(CardsTest, TheWindowOpensOnTheDayTheRewardsReached) {
    struct Case {
        std::int32_t day1, day2, day3;
        std::int32_t uiType;
        bool showNextDay;
        std::int32_t canUse;
    };
    const Case cases[] = {
        {-1, -1, -1, 1, true, 1},  // nothing paid: day 1
        {0, -1, -1, 1, true, 1},   // day 1 ready
        {1, 0, -1, 2, true, 2},    // day 1 taken, day 2 ready
        {1, 1, 0, 3, true, 3},     // days 1 and 2 taken, day 3 ready
        {1, 1, 1, 0, false, 1},    // all taken: the cumulative page
        {0, 0, 1, 1, true, 1},     // day 3 taken first: back to the first day not taken
    };
    for (const Case& c : cases) {
        // Each case names all three days because a day left out would keep its state from the case
        // before. Row 21 is sent as taken throughout and must not move the page, as it belongs to
        // clan 2.
        Feed(Awards(6, {{11, c.day1}, {12, c.day2}, {13, c.day3}, {21, 1}}));
        EXPECT_EQ(first->getUIType(), c.uiType) << c.day1 << c.day2 << c.day3;
        EXPECT_EQ(first->getShowNextDay(), c.showNextDay) << c.day1 << c.day2 << c.day3;
        // With every day taken the page is 0, yet the usable day falls back to 1 and not to 0.
        EXPECT_EQ(first->getCanUseType(), c.canUse) << c.day1 << c.day2 << c.day3;
    }
    EXPECT_EQ(first->getThreeDayReward().size(), 3u) << "clan 1 only";
    // The cumulative list holds the three threshold rows, which have no day.
    EXPECT_EQ(first->getCRechargeList().size(), 3u);
}

TEST_F(CardsTest, TheEntryShowsUntilEveryRewardIsTaken) {
    EXPECT_TRUE(first->IsShowFirstRecharge());
    // This takes everything that counts for clan 1 except threshold 3, so one open reward is
    // enough to keep the entry.
    Feed(Awards(648, {{11, 1}, {12, 1}, {13, 1}, {1, 1}, {2, 1}}));
    EXPECT_TRUE(first->IsShowFirstRecharge()) << "threshold 3 not taken";
    // States merge over earlier messages, so naming id 3 alone completes the set. Row 21 is still
    // -1 at this point and the entry hides all the same.
    Feed(Awards(648, {{3, 1}}));
    EXPECT_FALSE(first->IsShowFirstRecharge()) << "another clan's day does not count";
    // The visibility follows the current states: one day put back to 0 brings the entry back.
    Feed(Awards(648, {{13, 0}}));
    EXPECT_TRUE(first->IsShowFirstRecharge());
}

TEST_F(CardsTest, TheYuanStillToPayReachTheNextThreshold) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    // The thresholds are 6, 98 and 648. A total that equals one counts as having reached it, so 6
    // yields 98 - 6 = 92, and from 648 on nothing is left to pay. For -2147483641 the sum 6 +
    // 2147483641 is exactly the largest int32; one lower would overflow and is held at that
    // maximum.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 6}, {6, 92}, {60, 38}, {647, 1}, {648, 0}, {5000, 0},
        // A malformed total below zero: the difference does not wrap.
        {-1, 7}, {-2147483641, kMost}, {-2147483642, kMost}, {std::numeric_limits<std::int32_t>::min(), kMost}};
    for (const auto& [paid, need] : cases) {
        first->payAddMoney = paid;
        EXPECT_EQ(first->GetNeedCharge(), need) << paid;
    }
}

TEST_F(CardsTest, TheTakeAnswerTipsItsResult) {
    Feed({0x53, 0x71, 0x01, 0x00, 0x00, 0x00});
    Feed({0x53, 0x71, 0x02, 0x00, 0x00, 0x00});
    // Result 1 gives the success tip and 2 the failure tip.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"领取成功!", "领取失败!"}));
    EXPECT_EQ(States(), (std::vector<std::int32_t>{-1, -1, -1, -1, -1, -1, -1}))
        << "states come by 29010 only";
}

}  // namespace

namespace {

using cards_test::CardsTest;

TEST_F(CardsTest, TheDumpShowsTheCardsAndEveryRewardState) {
    Feed({0x55, 0x71, 0x01, 0x1D, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00});
    // Day 1 is taken and day 2 is ready, which gives page=2 in the dump. Rows that this message
    // does not name are still printed, with state -1.
    Feed(Awards(60, {{11, 1}, {12, 0}, {1, 0}}));
    std::ostringstream out;
    CardsDump::Write(out, *capture);
    EXPECT_EQ(out.str(),
              "cards month bought=1 days=29 takes=1 week bought=0 days=0 takes=0\n"
              "first recharge paid=60 page=2 entry=1\n"
              "first recharge reward 1 day=0 clan=0 state=0\n"
              "first recharge reward 11 day=1 clan=1 state=1\n"
              "first recharge reward 2 day=0 clan=0 state=-1\n"
              "first recharge reward 12 day=2 clan=1 state=0\n"
              "first recharge reward 21 day=1 clan=2 state=-1\n"
              "first recharge reward 13 day=3 clan=1 state=-1\n"
              "first recharge reward 3 day=0 clan=0 state=-1\n");
}

}  // namespace

namespace {

TEST(RewardCellsTest, APieceThatIsNoItemAndCountIsSkipped) {
    const std::vector<RewardCells::Entry> entries =
        RewardCells::Parse("200011|5,x|2,7,200021|y,200022|3|9,,8|1");
    std::vector<std::pair<std::int32_t, std::int32_t>> read;
    for (const RewardCells::Entry& e : entries) read.emplace_back(e.itemId, e.count);
    EXPECT_EQ(read,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{200011, 5}, {7, 0}, {200022, 3}, {8, 1}}));
    // An empty string gives no entries, not one entry of zeros.
    EXPECT_TRUE(RewardCells::Parse("").empty());
}

}  // namespace
