// The operations events read from the server's two pushes, and every row's state and times left.

#include <gtest/gtest.h>

#include <sstream>
#include "OperateFixture.h"

#include "core/wire/WireErrors.h"
#include "features/shops/ShopsDump.h"

namespace operate_test {
namespace {

using State = OperateActivityState;
using Type = OperateActivityType;

// Written out by hand so that the layout is checked without the encoder. Counts and text lengths
// take two bytes, low byte first; the other numbers are packed seven bits to a byte, so 0xAC 0x02
// is 44 + 2 * 128 = 300 and 0x90 0x03 is 16 + 3 * 128 = 400.
TEST_F(OperateTest, TheListReadsFromItsBytesAndOnlyTellsWhetherEventsRun) {
    // One event 7 from 100 to 300, closing at 400, "a|b|c", banner "u", with one row: gear 2,
    // "100", order 1, times 3, item "5|1", title "t".
    Feed(&Message::OperateMessage::dynoperatingActivityList,
         {0x01, 0x00, 0x07, 0x64, 0xAC, 0x02, 0x90, 0x03, 0x05, 0x00, 'a',  '|',
          'b',  '|',  'c',  0x01, 0x00, 'u',  0x01, 0x00, 0x02, 0x03, 0x00, '1',
          '0',  '0',  0x01, 0x03, 0x03, 0x00, '5',  '|',  '1',  0x01, 0x00, 't'});
    ASSERT_EQ(model->operateList.size(), 1u);
    const OperateListData& event = *model->operateList.front();
    EXPECT_EQ(event.activityId, 7);
    EXPECT_EQ(event.startTime, 100);
    EXPECT_EQ(event.endTime, 300);
    EXPECT_EQ(event.closeTime, 400);
    EXPECT_EQ(event.name, "a|b|c");
    EXPECT_EQ(event.aGearBanner, "u");
    // The bytes carry no kind; it follows from the id 7.
    EXPECT_EQ(event.activityType, Type::CONSUME);
    ASSERT_EQ(event.rewardList.size(), 1u);
    const OperateListRewardData& row = *event.rewardList.front();
    // The row's bytes hold no event id either, so the row takes it from the event around it.
    EXPECT_EQ(row.activityId, 7);
    EXPECT_EQ(row.gearId, 2);
    EXPECT_EQ(row.aGearReward, "100");
    EXPECT_EQ(row.aGearOrder, 1);
    EXPECT_EQ(row.times, 3);
    EXPECT_EQ(row.item, "5|1");
    EXPECT_EQ(row.desc, "t");
    // No state before the first progress message, and no update raised.
    EXPECT_EQ(row.state, State::NONE);
    EXPECT_EQ(row.leftTime, 0);
    EXPECT_TRUE(model->isInOperateActivity);
    EXPECT_EQ(Updates(), 0u);

    // A count of 0 is a valid list. It replaces the earlier one instead of adding to it, and so
    // also ends the running flag.
    Feed(&Message::OperateMessage::dynoperatingActivityList, {0x00, 0x00});
    EXPECT_TRUE(model->operateList.empty());
    EXPECT_FALSE(model->isInOperateActivity);
}

TEST_F(OperateTest, AMessageCutShortChangesNothing) {
    List(Events());
    const std::vector<std::uint8_t> whole = Body(Message::OperateListRecord{{Events().front()}});
    // Each cut ends at another place: 1 is inside the two-byte event count, 3 comes right after
    // the id, and 8 comes after the three times (1 + 2 + 2 bytes), where the name's length should
    // follow.
    for (std::size_t cut : {std::size_t{1}, std::size_t{3}, std::size_t{8}}) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(Feed(&Message::OperateMessage::dynoperatingActivityList,
                          std::vector<std::uint8_t>(whole.begin(), whole.begin() + cut)),
                     WireFormatError);
        // Still the four events from before: the new list may take their place only after the
        // whole message has been read.
        EXPECT_EQ(model->operateList.size(), 4u);
    }
    const std::vector<std::uint8_t> info =
        Body(Message::OperateInfoListRecord{{Progress(7, 500, "100", "", "")}});
    // Just the last byte is missing, so event 7 and its 500 can already be read when the error
    // comes. That dicParam0 stays empty shows that nothing is stored on the way.
    EXPECT_THROW(Feed(&Message::OperateMessage::dynoperatingActivityInfo,
                      std::vector<std::uint8_t>(info.begin(), info.end() - 1)),
                 WireFormatError);
    EXPECT_TRUE(model->dicParam0.empty());
    EXPECT_EQ(Updates(), 0u);
}

TEST_F(OperateTest, ProgressGivesEveryRowItsStateAndTimesLeft) {
    List(Events());
    bag[200011] = 4;
    // The kinds key their texts differently. Spending lists the thresholds already taken, purchase
    // names gear ids with the times used, and recharge names thresholds again, so "6|1" belongs to
    // row 11 and "30|1" to row 13. For purchase row 41 that leaves 3 - 1 = 2 times.
    Info({Progress(7, 500, "100,300", "", ""), Progress(4, 0, "", "41|1,42|1", "41|0"),
          Progress(9, 0, "", "", ""), Progress(1, 36, "", "6|1", "30|1")});
    // One message with four events raises one update, not one for each event.
    EXPECT_EQ(Updates(), 1u);
    struct Case {
        std::int32_t event, gear;
        State state;
        std::int32_t left;
    };
    const Case cases[] = {
        {7, 71, State::FINISHED, 0},        // spent 500, 100 taken
        {7, 73, State::FINISHED, 0},        // 300 taken
        {7, 75, State::MEET_CONDITION, 1},  // 500 reached, not taken
        {7, 79, State::NONE, 1},            // 1000 not reached
        {4, 41, State::MEET_CONDITION, 2},  // bought once of three, buyable now
        {4, 42, State::FINISHED, 0},        // its one time used
        {9, 91, State::NONE, 3},            // needs 5, the bag holds 4
        {1, 11, State::FINISHED, 0},        // 6 taken
        {1, 13, State::MEET_CONDITION, 1},  // 30 can be taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.event) + "/" + std::to_string(c.gear));
        EXPECT_EQ(Row(c.event, c.gear).state, c.state);
        EXPECT_EQ(Row(c.event, c.gear).leftTime, c.left);
    }
    EXPECT_EQ(model->getParam0(7), 500);
    // An event without progress reads as 0 rather than failing.
    EXPECT_EQ(model->getParam0(2), 0);
    EXPECT_EQ(model->DYNOPERATING_ACTIVITY_CONSUME_DAY_Value, 500);
    // The spending event's Param4 is not read.
    EXPECT_TRUE(model->operateInfoParam4State[7].empty());

    // The exchange needs 5 of the item, so exactly 5 is enough. This progress names event 9 alone,
    // and the dump below shows that the other events keep what they had.
    bag[200011] = 5;
    Info({Progress(9, 0, "", "", "")});
    EXPECT_EQ(Row(9, 91).state, State::MEET_CONDITION);

    std::ostringstream dump;
    ShopsDump::Write(dump, *capture);
    EXPECT_EQ(dump.str(),
              "operate events=4 entry=1\n"
              "operate event 7 param0=500 rows: 71=FINISHED/0 73=FINISHED/0 75=MEET_CONDITION/1 79=NONE/1\n"
              "operate event 4 param0=0 rows: 41=MEET_CONDITION/2 42=FINISHED/0\n"
              "operate event 9 param0=0 rows: 91=MEET_CONDITION/3\n"
              "operate event 1 param0=36 rows: 11=FINISHED/0 13=MEET_CONDITION/1\n"
              "exchange: none\n");
}

TEST_F(OperateTest, ProgressTextsOnlyAddUntilAnEmptyTextClears) {
    List(Events());
    // All 3 of row 41's times are used, which leaves 3 - 3 = 0.
    Info({Progress(4, 0, "", "41|3", "")});
    EXPECT_EQ(Row(4, 41).state, State::FINISHED);
    EXPECT_EQ(Row(4, 41).leftTime, 0);
    // A later text without gear 41 keeps its count.
    Info({Progress(4, 0, "", "42|1", "41|0")});
    // The fourth text now lists gear 41, as it does for a row that can be bought, but the 3 used
    // times weigh more and the row stays FINISHED.
    EXPECT_EQ(model->getOperateRewardTime(4, 41), 3);
    EXPECT_EQ(Row(4, 41).state, State::FINISHED);
    // An empty text forgets every count; a key that is no number counts as 0.
    Info({Progress(4, 0, "", "", "41|0,x|2")});
    // With the counts forgotten the row has 3 - 0 = 3 times again, and its entry in the fourth
    // text makes it buyable even though the number there is 0.
    EXPECT_EQ(Row(4, 41).leftTime, 3);
    EXPECT_EQ(Row(4, 41).state, State::MEET_CONDITION);
    EXPECT_EQ(model->operateInfoParam4State[4].count(0), 1u);
    // A list that arrives later waits for the next progress with no state.
    List(Events());
    // The new list brings new rows, and these are not worked out from the progress already stored.
    EXPECT_EQ(Row(4, 41).state, State::NONE);
    EXPECT_EQ(Row(4, 41).leftTime, 0);
}

TEST_F(OperateTest, KindsAndTheResetForTheNextRole) {
    struct Case {
        std::int32_t id;
        Type type;
        bool buying, exchanging;
    };
    // Ids 0 and 11 lie just outside the ids 1 to 10 and must fall through to NONE. The recharge
    // event 1 is NONE as well, so its type alone does not tell it from an unknown id.
    const Case cases[] = {{1, Type::NONE, false, false},          {2, Type::NONE, false, false},
                          {3, Type::CONSUME, false, false},       {4, Type::LIMIT_TIME_BUY, true, false},
                          {5, Type::LIMIT_TIME_BUY, true, false}, {6, Type::NONE, false, false},
                          {7, Type::CONSUME, false, false},       {8, Type::NONE, false, false},
                          {9, Type::EXCHANGE, false, true},       {10, Type::EXCHANGE, false, true},
                          {11, Type::NONE, false, false},         {0, Type::NONE, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(OperateProxy::getActivityType(c.id), c.type);
        EXPECT_EQ(OperateProxy::isLimitTimeBuyActivity(c.id), c.buying);
        EXPECT_EQ(OperateProxy::isExchangeActivity(c.id), c.exchanging);
    }
    List(Events());
    // Event 3 is not in the list, yet its progress is still taken in. Events 3 and 7 are both
    // CONSUME but fill separate totals, 80 for the cumulative one and 500 for the daily one.
    Info({Progress(3, 80, "", "", ""), Progress(7, 500, "100", "", "")});
    EXPECT_EQ(model->DYNOPERATING_ACTIVITY_CONSUME_CUMULATE_Value, 80);
    // The proxy stays registered and is used again by the next role, so each store has to be
    // emptied by hand; a total left over would show the former role's spending.
    model->Reset();
    EXPECT_FALSE(model->isInOperateActivity);
    EXPECT_TRUE(model->operateList.empty());
    EXPECT_TRUE(model->operateInfos.empty());
    EXPECT_TRUE(model->dicParam0.empty());
    EXPECT_TRUE(model->operateInfoParam3State.empty());
    EXPECT_EQ(model->DYNOPERATING_ACTIVITY_CONSUME_CUMULATE_Value, 0);
    EXPECT_EQ(model->DYNOPERATING_ACTIVITY_CONSUME_DAY_Value, 0);
}

}  // namespace
}  // namespace operate_test
