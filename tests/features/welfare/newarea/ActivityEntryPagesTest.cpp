// The fund, consumption and functional pages: entry states from the server's record, what an
// entry still lacks, the takes by each page's key, the fund's purchase against its currency, and
// pages forgotten once the window shows another page class.

#include <string>

#include "features/welfare/newarea/pages/ActivityEntryItems.h"
#include "features/welfare/newarea/pages/ActivityEntryMediators.h"
#include "features/welfare/newarea/pages/ActivityEntryPages.h"
#include "features/welfare/newarea/pages/RechargeTotalMediators.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "tests/features/welfare/newarea/EventPagesFixture.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace {

using namespace event_pages_test;

// Registers the three page mediators under test plus the recharge one, which serves only the last
// test as the page of another class.
class ActivityEntryPagesTest : public EventPagesTest {
protected:
    void SetUp() override {
        EventPagesTest::SetUp();
        Start([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<ActivityFundMediator>());
            f.RegisterMediator(std::make_unique<ActivityConsumeMediator>());
            f.RegisterMediator(std::make_unique<ActivityFunctionalMediator>());
            f.RegisterMediator(std::make_unique<AccumulativeRechargeMediator>());
        });
    }
    // The drawn cell of the entry with that key.
    ActivityEntryItem& Cell(ActivityEntryPage& page, const std::string& key) {
        // Two frames let the list lay out its cells after a record or notification. A cell is then
        // found by its object name, such as Entry101, and inactive ones are passed over.
        Frames(2);
        for (DynamicInfinityItem* item : page.List->Items())
            if (item->GetGameObject().ActiveSelf() && item->GetGameObject().Name() == "Entry" + key)
                return *dynamic_cast<ActivityEntryItem*>(item);
        // A function returning a reference cannot use ASSERT, so the failure is recorded and the
        // first cell returned to let the test finish. This needs a list with at least one cell.
        ADD_FAILURE() << "no cell of entry " << key;
        return *dynamic_cast<ActivityEntryItem*>(page.List->Items().front());
    }
    static void Points(std::int32_t jade) { ResourcePointProxy::Current()->SetNumById(100005, jade, jade); }
};

TEST_F(ActivityEntryPagesTest, TheFundBeforePurchaseIsNotActiveAndAfterItCountsLoginDays) {
    // The 0 after the kind means the fund is not bought. The keys 101, 102, 103 and 105 come from
    // the first parameter of table row 14.
    Record(14, 8, 0, "", "", "");
    ActivityFundPage* page = Show<ActivityFundPage>(14);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Title->text, "基金标题");
    EXPECT_TRUE(Shown(page->buyBtn));
    for (const char* key : {"101", "102", "103", "105"}) {
        SCOPED_TRACE(key);
        ActivityEntryItem& cell = Cell(*page, key);
        EXPECT_EQ(cell.weiDaDao->text, "未激活");
        EXPECT_TRUE(Shown(cell.weiDaDao));
        EXPECT_FALSE(Shown(cell.txtProgress));
        EXPECT_FALSE(Shown(cell.lingQuBtn));
        EXPECT_EQ(cell.txtDes->text, "基金副标题");
    }
    // The title is the row's pattern with the key put in place of {0}.
    EXPECT_EQ(Cell(*page, "101").titleText->text, "第101天");

    // Bought, two days open and one taken: three login days.
    Record(14, 8, 1, "103", "101,102", "");
    // The page is checked after this notification, so the record must be stored before it is sent.
    Say(N::ONUPDATE_NEWAREAACTIVITIES);
    EXPECT_FALSE(Shown(page->buyBtn));
    EXPECT_TRUE(Shown(Cell(*page, "101").lingQuBtn));
    EXPECT_TRUE(Shown(Cell(*page, "102").lingQuBtn));
    EXPECT_EQ(Cell(*page, "103").weiDaDao->text, "已领取");
    EXPECT_FALSE(Shown(Cell(*page, "103").lingQuBtn));
    ActivityEntryItem& later = Cell(*page, "105");
    EXPECT_TRUE(Shown(later.txtProgress));
    // The first number is the login days, 2 open plus 1 taken, and the second is the day the entry
    // asks for.
    EXPECT_EQ(later.txtProgress->text, "<color=#49F676FF>3</color>/<color=#8D99C3FF>105</color>");
    EXPECT_FALSE(Shown(later.weiDaDao));

    Tap(Cell(*page, "101").lingQuBtn);
    // Length 18, then little-endian values: 5E 44 is command 17502, followed by kind 8, row 14,
    // key 0x65 which is 101, and 1.
    EXPECT_TRUE(Arrives({0x00, 0x00, 0x00, 0x12, 0x5E, 0x44, 0x08, 0x00, 0x00, 0x00, 0x0E,
                         0x00, 0x00, 0x00, 0x65, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
}

TEST_F(ActivityEntryPagesTest, TheFundIsBoughtWithItsCurrencyAndTheButtonWaitsForTheBoughtRecord) {
    Record(14, 8, 0, "", "", "");
    ActivityFundPage* page = Show<ActivityFundPage>(14);
    ASSERT_NE(page, nullptr);
    // Row 14 sells the fund for 300 of item 100005, so 299 is one short and 300 is just enough.
    Points(299);
    Tap(page->buyBtn);
    EXPECT_EQ(Tips(), std::vector<std::string>{"玉石不足!"});
    // Count sends a marker behind any earlier request and waits for it, so zero means nothing was
    // sent, not that it is still on its way.
    EXPECT_EQ(Count(17505), 0u);
    Points(300);
    Tap(page->buyBtn);
    // Command 17505 with kind 8 as its only value; neither the price nor the row goes along.
    EXPECT_TRUE(Arrives({0x00, 0x00, 0x00, 0x06, 0x61, 0x44, 0x08, 0x00, 0x00, 0x00}));
    // A refresh with the old record in place must keep the button: it goes by the record's bought
    // flag, not by the request having been sent.
    Say(N::ONUPDATE_NEWAREAACTIVITIES);
    EXPECT_TRUE(Shown(page->buyBtn));
    Record(14, 8, 1, "", "", "");
    Say(N::ONUPDATE_NEWAREAACTIVITIES);
    EXPECT_FALSE(Shown(page->buyBtn));
}

TEST_F(ActivityEntryPagesTest, ConsumptionEntriesFollowTheTotalAndTakeByThreshold) {
    // Here the number after the kind is the total spent and "100" the threshold already taken. A
    // total of 500 reaches the 500 entry exactly, which counts as met.
    Record(12, 9, 500, "100", "", "");
    ActivityConsumePage* page = Show<ActivityConsumePage>(12);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Title->text, "消费标题");
    EXPECT_EQ(page->AccumulativeConsume->text, "500");
    EXPECT_EQ(Cell(*page, "100").weiDaDao->text, "已领取");
    EXPECT_TRUE(Shown(Cell(*page, "500").lingQuBtn));
    ActivityEntryItem& far = Cell(*page, "1000");
    EXPECT_EQ(far.txtProgress->text, "<color=#49F676FF>500</color>/<color=#8D99C3FF>1000</color>");
    EXPECT_TRUE(Shown(far.txtProgress));
    EXPECT_FALSE(Shown(far.weiDaDao));
    // The remaining time depends on the clock, so only its presence is checked.
    EXPECT_FALSE(page->TimeText->text.empty());

    Tap(Cell(*page, "500").lingQuBtn);
    // The key is the threshold itself: F4 01 is 0x01F4, or 500, after kind 9 and row 12.
    EXPECT_TRUE(Arrives({0x00, 0x00, 0x00, 0x12, 0x5E, 0x44, 0x09, 0x00, 0x00, 0x00, 0x0C,
                         0x00, 0x00, 0x00, 0xF4, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
    Tap(page->RechargeBtn);
    // The recharge button only announces the notification; it must be the single one noted by the
    // facade.
    EXPECT_EQ(facade->Names(), std::vector<std::string>{N::COMMERCETOTALVIEW_OPEN});
}

TEST_F(ActivityEntryPagesTest, FunctionalEntriesAreKeyedByTheirSecondPart) {
    // Both entries of row 13 have 1 as their first part, so only the second part, 7 or 8, tells
    // them apart. Entry 7 is recorded as taken and 8 as open.
    Record(13, 10, 0, "7", "8", "");
    ActivityFunctionalPage* page = Show<ActivityFunctionalPage>(13);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Cell(*page, "7").weiDaDao->text, "已领取");
    EXPECT_TRUE(Shown(Cell(*page, "8").lingQuBtn));
    Tap(Cell(*page, "8").lingQuBtn);
    EXPECT_TRUE(Arrives({0x00, 0x00, 0x00, 0x12, 0x5E, 0x44, 0x0A, 0x00, 0x00, 0x00, 0x0D,
                         0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
    // Entry 8 is now neither taken nor open, so it falls back to the unmet text.
    Record(13, 10, 0, "7", "", "");
    Say(N::ONUPDATE_NEWAREAACTIVITIES);
    EXPECT_EQ(Cell(*page, "8").weiDaDao->text, "未达成");
}

TEST_F(ActivityEntryPagesTest, AnotherPageClassEndsTheRefreshes) {
    Record(12, 9, 500, "", "", "");
    ActivityConsumePage* page = Show<ActivityConsumePage>(12);
    ASSERT_NE(page, nullptr);
    Record(3, 1, 0, "", "", "");
    Show<AccumulativeRechargePage>(3);
    // The new total of 900 would show if the consumption page were still refreshed. It keeps the
    // 500 drawn when it was opened.
    Record(12, 9, 900, "", "", "");
    Say(N::ONUPDATE_NEWAREAACTIVITIES);
    EXPECT_EQ(page->AccumulativeConsume->text, "500");
}

}  // namespace
