// The event model's entries, counters and states as the pages read them.

#include "tests/features/welfare/newarea/NewAreaFixture.h"

namespace newarea_test {
namespace {

TEST_F(NewAreaTest, ARowBecomesOneEntryPerThresholdWithItsRewardsAndTitle) {
    const std::vector<ItemDataPo> entries = NewAreaProxy::analysisData(Row(3));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].index, 0);
    EXPECT_EQ(entries[0].par1, "100");
    // The entry's own threshold fills the {0} of the row's singleDes.
    EXPECT_EQ(entries[0].singleDes, "累计充值100元宝");
    ASSERT_EQ(entries[0].rewardList.size(), 2u);
    EXPECT_EQ(entries[0].rewardList[0].po->id, 100003);
    EXPECT_EQ(entries[0].rewardList[0].count, 200);
    EXPECT_EQ(entries[0].rewardList[1].po->id, 200011);
    EXPECT_EQ(entries[0].rewardList[1].count, 2);
    ASSERT_EQ(entries[1].rewardList.size(), 1u);
    EXPECT_EQ(entries[1].rewardList[0].count, 100);
    EXPECT_TRUE(entries[2].rewardList.empty()) << "no reward group for the third";
    // Row 3 has an empty par2, and its entries still exist because par1 alone sets their number.
    EXPECT_EQ(entries[2].par2, "");

    const std::vector<ItemDataPo> functional = NewAreaProxy::analysisData(Row(10));
    ASSERT_EQ(functional.size(), 2u);
    EXPECT_EQ(functional[1].par2, "202");
    EXPECT_TRUE(NewAreaProxy::analysisData(Row(12)).empty()) << "an empty par1 has no entries";

    // A reward id without its count, or one that is no number, is left out.
    const StartSLabelPo broken = StartSLabelPo::XmlParse(
        R"(<RECORDS><R id="1" par1="1|2" reward="100003|x,100005|100003" rewardNum="5|6,7"/></RECORDS>)")[0];
    // In the first group 100003 gets 5, and "x" is dropped together with its count 6. In the
    // second 100005 gets 7, and 100003 is dropped because no count is left for it.
    const std::vector<ItemDataPo> cut = NewAreaProxy::analysisData(broken);
    ASSERT_EQ(cut.size(), 2u);
    ASSERT_EQ(cut[0].rewardList.size(), 1u);
    ASSERT_EQ(cut[1].rewardList.size(), 1u);
    EXPECT_EQ(cut[1].rewardList[0].count, 7);
}

TEST_F(NewAreaTest, TheCountersFollowTheServersPairs) {
    // Param3 fills par1 and Param4 fills par2 of the counter stored under the threshold. The
    // closing 9|9 names no threshold and would void the result if it were read, but reading stops
    // at the third pair, one for each entry.
    Feed(Events({{3, 1, kNow + 10, 600, "", "100|1", "100|1,500|2,1000|0,9|9"}}));
    const std::vector<ItemDataPo> entries = NewAreaProxy::analysisData(Row(3));
    const auto counters = NewAreaProxy::analysisVO(*events->GetActivityByActivityId(1), entries);
    ASSERT_TRUE(counters.has_value()) << "a fourth pair past the three entries is not read";
    EXPECT_EQ(counters->at("100").par1, "1");
    EXPECT_EQ(counters->at("100").par2, "1");
    // Param3 has no pair for 500, so its par1 stays at "0".
    EXPECT_EQ(counters->at("500").par1, "0");
    EXPECT_EQ(counters->at("500").par2, "2");
    EXPECT_EQ(counters->at("1000").par2, "0");

    // A pair naming no entry ends the refresh; a piece that is no integer pair is skipped.
    Feed(Events({{3, 1, kNow + 10, 0, "", "300|1", ""}}));
    // An empty result differs from counters that are all zero: 300 is not among 100, 500 and 1000,
    // so the caller gets nothing to show.
    EXPECT_FALSE(NewAreaProxy::analysisVO(*events->GetActivityByActivityId(1), entries).has_value());
    // "abc" has no bar and "500|x" has no number, yet 100|3 after them is still read. A Param4 of
    // blanks gives no pairs and no failure.
    Feed(Events({{3, 1, kNow + 10, 0, "", "abc,500|x,100|3", "  "}}));
    const auto skipped = NewAreaProxy::analysisVO(*events->GetActivityByActivityId(1), entries);
    ASSERT_TRUE(skipped.has_value());
    EXPECT_EQ(skipped->at("500").par1, "0");
    EXPECT_EQ(skipped->at("100").par1, "3");
}

TEST_F(NewAreaTest, TheFundStatesAndLoginDays) {
    const std::vector<ItemDataPo> entries = NewAreaProxy::analysisData(Row(8));
    EXPECT_EQ(events->getActivityFundStateList(entries), (std::vector<std::int32_t>{0, 0, 0, 0}))
        << "no record: nothing open";
    EXPECT_EQ(events->getTotalActiveFundLoginInDays(), 0);

    // Params lists the days already taken and Param3 those open to take. So 101 and 102 give 1,
    // 103 gives 2, and 104, which is in neither, gives 0.
    Feed(Events({{8, 8, kNow + 10, 1, "103", "101,102"}}));
    EXPECT_EQ(events->getActivityFundStateList(entries), (std::vector<std::int32_t>{1, 1, 2, 0}));
    // The argument is a position in the list built by the call above, not a day's number. A
    // position past its end gives 0.
    EXPECT_EQ(events->getActivityFundState(2), 2);
    EXPECT_EQ(events->getActivityFundState(9), 0);
    // The login days are the sizes of both lists together: one taken and two open make 3.
    EXPECT_EQ(events->getTotalActiveFundLoginInDays(), 3);
    // Whether the fund is bought depends on Param0, which is 1 here and 0 in the next reply.
    EXPECT_TRUE(events->isBuyInvestFund());
    EXPECT_FALSE(events->isGetAllActivityFund(Row(8)));

    Feed(Events({{8, 8, kNow + 10, 0, "", ""}}));
    EXPECT_EQ(events->getTotalActiveFundLoginInDays(), 0);
    EXPECT_FALSE(events->isBuyInvestFund());

    // Pieces that are no integer are skipped and do not count as days.
    Feed(Events({{8, 8, kNow + 10, 0, "103,x", "101,,1o2"}}));
    // "x", the empty piece and "1o2" drop out, which leaves 103 as taken and 101 as open, two days
    // in total.
    EXPECT_EQ(events->getActivityFundStateList(entries), (std::vector<std::int32_t>{1, 0, 2, 0}));
    EXPECT_EQ(events->getTotalActiveFundLoginInDays(), 2);

    Feed(Events({{8, 8, kNow + 10, 1, "101,102,103,104", ""}}));
    EXPECT_TRUE(events->isGetAllActivityFund(Row(8)));
}

// FundActivity() returns a reference, so it needs something to refer to when kind 8 is absent. It
// then gives a blank record of that kind without adding it to the held ones; once a real record
// arrives, the reference is to that one.
TEST_F(NewAreaTest, ADailyFundTabWithoutTheLoginFundReadsAnEmptyRecord) {
    Feed(Events({{5, 5}}));
    const NewAreaActivitySVO& empty = events->FundActivity();
    EXPECT_EQ(empty.ActivityId, 8);
    EXPECT_EQ(empty.Param0, 0);
    EXPECT_TRUE(empty.Params.empty());
    EXPECT_FALSE(events->ContainActivityByActivityId(8)) << "it is not held";
    Feed(Events({{8, 8, kNow + 10, 1}}));
    EXPECT_EQ(&events->FundActivity(), events->GetActivityByActivityId(8));
}

TEST_F(NewAreaTest, TheConsumptionAndFunctionalStates) {
    // For consumption Param0 is the amount spent: 100 is listed in Params as taken (2), 500 is
    // reached exactly (1) and 1000 is not (0).
    Feed(Events({{9, 9, kNow + 10, 500, "100"}, {10, 10, kNow + 10, 0, "202", "201"}}));
    EXPECT_EQ(events->getActivityConsumeStateList(NewAreaProxy::analysisData(Row(9))),
              (std::vector<std::int32_t>{2, 1, 0}));
    EXPECT_EQ(events->getTotalConsume(), 500);
    // Both entries of row 10 have par1 "1", so only par2 can tell them apart: 201 is in Param3 and
    // open, 202 is in Params and taken.
    EXPECT_EQ(events->getActivityFunctionalStateList(NewAreaProxy::analysisData(Row(10))),
              (std::vector<std::int32_t>{1, 2}))
        << "keyed by par2";
    EXPECT_EQ(events->getActivityFunctionalState(1), 2);
    EXPECT_EQ(events->getActivityConsumeState(0), 2) << "each list kept apart";
    EXPECT_FALSE(events->isGetAllActivityConsume(Row(9)));
    EXPECT_FALSE(events->isGetAllActivityFunctionReward(Row(10)));

    Feed(Events({{9, 9, kNow + 10, 9999, "100,500,1000"}, {10, 10, kNow + 10, 0, "201,202", ""}}));
    EXPECT_TRUE(events->isGetAllActivityConsume(Row(9)));
    EXPECT_TRUE(events->isGetAllActivityFunctionReward(Row(10)));
    // With no entries there is none left to take, so callers cannot read a true result as proof
    // that a reward was given.
    EXPECT_TRUE(events->isGetAllActivityFund(Row(12))) << "a row without entries counts as all taken";
}

// The thresholds are "1" and "11", and the record searches its texts for them without splitting at
// commas. A match in Param3 means 2 and one in Param4 means 1, unlike the fund, where Params means
// 2 and Param3 means 1.
TEST_F(NewAreaTest, TheGoldStateIsASubstringTest) {
    Feed(Events({{5, 5, kNow + 10, 0, "", "11", ""}}));
    const NewAreaActivitySVO* gold = events->GetActivityByActivityId(5);
    EXPECT_EQ(gold->getState(0), 2) << "1 occurs inside 11";
    EXPECT_EQ(gold->getState(1), 2);
    EXPECT_EQ(gold->getState(2), 0) << "no such entry";
    Feed(Events({{5, 5, kNow + 10, 0, "", "", "11"}}));
    // This match is by substring as well: the text holds "11", yet entry 0 with threshold "1"
    // reads as open.
    EXPECT_EQ(events->GetActivityByActivityId(5)->getState(0), 1);
    Feed(Events({{5, 5, kNow + 10, 0, "", "", ""}}));
    EXPECT_EQ(events->GetActivityByActivityId(5)->getState(1), 0);
}

TEST_F(NewAreaTest, ADrawNeedsItsRecordItsPriceRowAndJadeWithSilverAtThePrice) {
    struct Case {
        const char* what;
        bool record;
        std::int32_t used;
        std::int32_t jade;
        std::int32_t silver;
        bool can;
    };
    // The price row is the used count plus one. Jade and silver are added up: 60 + 39 = 99 misses
    // the first price of 100 and 60 + 40 meets it; 100 + 99 = 199 misses the second price of 200.
    // After two draws row 3 would be needed, and the table ends at 2.
    const Case cases[] = {
        {"no luck-draw record", false, 0, 500, 500, false},
        {"one less than the price", true, 0, 60, 39, false},
        {"exactly the price", true, 0, 60, 40, true},
        {"the second draw's price", true, 1, 100, 99, false},
        {"the second draw at its price", true, 1, 200, 0, true},
        {"no row for a third draw", true, 2, 5000, 5000, false},
    };
    for (const Case& c : cases) {
        // Drops the previous case's luck-draw record. Without this, a case that sends no record
        // would be judged on an older one.
        DataModelManager::ResetDataModel();
        if (c.record) Feed(Events({{12, 12, kNow + 10, c.used}}));
        Points(c.jade, c.silver);
        EXPECT_EQ(events->CanDraw(), c.can) << c.what;
    }
}

TEST_F(NewAreaTest, TheTitleAndSubtitleOfARow) {
    struct Case {
        const char* des;
        const char* title;
        const char* sub;
    };
    // The text is split at the bar into title and subtitle. A part that is "0" reads as empty, and
    // so does a second part that is absent.
    const Case cases[] = {
        {"", "", ""},           {"标题", "标题", ""},   {"标题|说明", "标题", "说明"},
        {"0|说明", "", "说明"}, {"标题|0", "标题", ""},
    };
    for (const Case& c : cases) {
        StartSLabelPo row;
        row.des = c.des;
        EXPECT_EQ(row.getTittleDes(), c.title) << c.des;
        EXPECT_EQ(row.getSubDes(), c.sub) << c.des;
    }
}

}  // namespace
}  // namespace newarea_test
