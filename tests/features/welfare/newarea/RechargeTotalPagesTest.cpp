// The recharge-total pages: threshold and repeatable tiers drawn from the server's counters, the
// take sent only from an enabled button, the amount and the countdown, and a page forgotten once
// the window shows another page class.

#include <any>
#include <string>

#include "features/welfare/newarea/pages/RechargeRewardItem.h"
#include "features/welfare/newarea/pages/RechargeTotalMediators.h"
#include "features/welfare/newarea/pages/RechargeTotalPages.h"
#include "features/welfare/newarea/pages/TotalRechargeGoldMediator.h"
#include "features/welfare/newarea/pages/TotalRechargeGoldView.h"
#include "features/welfare/newarea/pages/TotalRechargeTypeGoldItemView.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "tests/features/welfare/newarea/EventPagesFixture.h"

namespace {

using namespace event_pages_test;

// Most tests follow one path: Record puts an event into the model, Show opens a page on it, and a
// further Record stands for a refresh by the server. All three mediators are registered together,
// so a test can switch from one page class to another.
class RechargeTotalPagesTest : public EventPagesTest {
protected:
    void SetUp() override {
        EventPagesTest::SetUp();
        Start([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<AccumulativeRechargeMediator>());
            f.RegisterMediator(std::make_unique<SingleOrderRechargeMediator>());
            f.RegisterMediator(std::make_unique<TotalRechargeGoldMediator>());
        });
    }
    // Picks a tier by its place under ItemParent and dereferences the component directly, so the
    // page must have drawn its tiers before this is called.
    static RechargeRewardItem& Tier(RechargeTotalPage& page, std::size_t i) {
        return *page.ItemParent->GetChild(i).GetComponent<RechargeRewardItem>();
    }
};

TEST_F(RechargeTotalPagesTest, ThresholdTiersShowTheTakeOnceEarnedAndTakenWhenTakenAsOftenAsEarned) {
    // Record's fifth argument holds what was taken and the sixth what was earned, written as
    // threshold|times. Here the tier of 100 was earned once and nothing was taken yet.
    Record(3, 1, 300, "", "", "100|1");
    AccumulativeRechargePage* page = Show<AccumulativeRechargePage>(3);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->AccumulativeMoney->text, "300");
    EXPECT_EQ(page->Desc->text, "累充标题");
    ASSERT_EQ(page->ItemParent->ChildCount(), 2u);
    RechargeRewardItem& earned = Tier(*page, 0);
    EXPECT_EQ(earned.Info->text, "累计充值<color=#49F676FF>100</color>元宝");
    EXPECT_EQ(earned.Des->text, "累充副标题");
    // Earned once and taken zero times leaves one take open, so the button stands where an
    // unreached tier shows its progress.
    EXPECT_TRUE(Shown(earned.GetRewardBtn));
    EXPECT_FALSE(Shown(earned.Count));
    EXPECT_FALSE(earned.Completed->ActiveSelf());
    RechargeRewardItem& below = Tier(*page, 1);
    // The second tier needs 500 and the total is 300, so the progress text takes the place of the
    // button.
    EXPECT_EQ(below.Count->text, "<color=#49F676FF>300</color>/<color=#8D99C3FF>500</color>");
    EXPECT_TRUE(Shown(below.Count));
    EXPECT_FALSE(Shown(below.GetRewardBtn));
    EXPECT_FALSE(Shown(below.RewardCount));
    // The tier has a single reward, so the first slot is on and the spare one is switched off.
    EXPECT_TRUE(earned.RewardList[0]->ActiveSelf());
    EXPECT_FALSE(earned.RewardList[1]->ActiveSelf());

    // The server tells the tier taken as often as reached: the refresh shows it taken.
    Record(3, 1, 300, "", "100|1", "100|1");
    // earned still refers to the cell found before the refresh, so this also relies on the refresh
    // redrawing the cells in place.
    EXPECT_TRUE(earned.Completed->ActiveSelf());
    EXPECT_EQ(earned.CompletedText->text, "已领取");
    EXPECT_FALSE(Shown(earned.GetRewardBtn));
}

TEST_F(RechargeTotalPagesTest, RepeatableTiersCountTheTakesAndEnableTheButtonOnlyBelowTheEarned) {
    struct Case {
        const char* taken;
        const char* earned;
        const char* takes;
        bool button;
        bool enabled;
        const char* completed;
    };
    // With a limit of three takes: one taken of one earned shows a disabled button, one taken of
    // two earned enables it, and three of three replaces both button and count with the completed
    // text. A null text means that the widget must be hidden.
    const Case cases[] = {
        {"50|1", "50|1", "领取次数(<color=#49F676FF>1</color>/3)", true, false, nullptr},
        {"50|1", "50|2", "领取次数(<color=#49F676FF>1</color>/3)", true, true, nullptr},
        {"50|3", "50|3", nullptr, false, false, "已完成"},
    };
    Record(4, 3, 0, "", "", "");
    SingleOrderRechargePage* page = Show<SingleOrderRechargePage>(4);
    ASSERT_NE(page, nullptr);
    // The cases run on one open page, so each refresh must also undo what the case before it
    // switched on or off.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.earned);
        Record(4, 3, 70, "", c.taken, c.earned);
        RechargeRewardItem& tier = Tier(*page, 0);
        EXPECT_FALSE(Shown(tier.Count));
        EXPECT_EQ(Shown(tier.GetRewardBtn), c.button);
        // Whether the button can be pressed is compared only in the cases that show it.
        if (c.button) {
            EXPECT_EQ(tier.GetRewardBtn->interactable, c.enabled);
        }
        EXPECT_EQ(Shown(tier.RewardCount), c.takes != nullptr);
        if (c.takes) {
            EXPECT_EQ(tier.RewardCount->text, c.takes);
        }
        EXPECT_EQ(tier.Completed->ActiveSelf(), c.completed != nullptr);
        if (c.completed) {
            EXPECT_EQ(tier.CompletedText->text, c.completed);
        }
    }
}

TEST_F(RechargeTotalPagesTest, OnlyAnEnabledTakeSendsTheTierAndTheChargeButtonOpensTheRechargeTab) {
    // One take of one earned leaves the button visible but disabled, so the tap below must send
    // nothing.
    Record(4, 3, 0, "", "50|1", "50|1");
    SingleOrderRechargePage* single = Show<SingleOrderRechargePage>(4);
    ASSERT_NE(single, nullptr);
    Tap(Tier(*single, 0).GetRewardBtn);
    EXPECT_EQ(Count(17502), 0u);

    Record(3, 1, 300, "", "", "100|1");
    AccumulativeRechargePage* page = Show<AccumulativeRechargePage>(3);
    ASSERT_NE(page, nullptr);
    Tap(Tier(*page, 0).GetRewardBtn);
    // The first four bytes are the length, high byte first: 0x12 is 18, two for the command and
    // sixteen for four numbers. The rest has the low byte first: 0x445E is 17502, then kind 1, row
    // 3, threshold 0x64, which is 100, and 1.
    EXPECT_TRUE(Arrives({0x00, 0x00, 0x00, 0x12, 0x5E, 0x44, 0x01, 0x00, 0x00, 0x00, 0x03,
                         0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
    // Nothing changes until the server tells the event again.
    EXPECT_TRUE(Shown(Tier(*page, 0).GetRewardBtn));

    Tap(page->RechargeBtn);
    // The comparison is with the whole list, so the take before it must not have raised a recorded
    // notification either.
    ASSERT_EQ(facade->Names(), std::vector<std::string>{N::COMMERCETOTALVIEW_OPEN});
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard.back().body), 4);
}

TEST_F(RechargeTotalPagesTest, TheSingleOrderAmountWaitsForARefreshAndAnotherPageClassEndsTheRefreshes) {
    Record(4, 3, 70, "", "", "");
    SingleOrderRechargePage* page = Show<SingleOrderRechargePage>(4);
    ASSERT_NE(page, nullptr);
    // A marker text is written into the field. If it survives the page being shown again, showing
    // did not write the amount; the next Record then replaces it with 90.
    page->AccumulativeMoney->text = "screen";
    Say(N::SHOW_NEWAREAACTIVITYPAGE, PageEnterData{Row(4), page});
    EXPECT_EQ(page->AccumulativeMoney->text, "screen");
    Record(4, 3, 90, "", "", "");
    EXPECT_EQ(page->AccumulativeMoney->text, "90");

    Record(3, 1, 300, "", "", "");
    Show<AccumulativeRechargePage>(3);
    Record(4, 3, 120, "", "", "");
    // The 120 arrives after the other page class was shown, so the old page keeps the 90 it had.
    EXPECT_EQ(page->AccumulativeMoney->text, "90");
}

TEST_F(RechargeTotalPagesTest, TheCountdownReadsTheRecordThePageWasShownWith) {
    // The last argument is the time left in seconds. Ninety seconds are one minute thirty, so the
    // check only looks for a 1 and leaves the layout of the text open.
    Record(3, 1, 0, "", "", "", 90);
    AccumulativeRechargePage* page = Show<AccumulativeRechargePage>(3);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->Time->text.find("1"), std::string::npos) << page->Time->text;
    // A newer record with a later end replaces the model's; the page keeps counting its own.
    Record(3, 1, 0, "", "", "", 100000);
    // One hundred steps of one second go past the first record's 90 seconds but stay far below the
    // newer record's 100000, so the two ends cannot be confused.
    for (int i = 0; i < 100; ++i) Frame(1);
    EXPECT_EQ(page->Time->text, "hdsjyg");
}

TEST_F(RechargeTotalPagesTest, TheGoldTiersOrderTakeableThenBelowThenTaken) {
    // This kind lists plain thresholds without a number of times: 100 is taken and 500 can be
    // taken. With a total of 600 the third tier, 1000, is not reached.
    Record(5, 5, 600, "", "100", "500");
    TotalRechargeGoldView* page = Show<TotalRechargeGoldView>(5);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->parent->ChildCount(), 3u);
    std::vector<std::string> order;
    // The object names keep the tier's index in the table, so reading them in child order shows
    // how the tiers were sorted: 500, then 1000, then 100.
    for (std::size_t i = 0; i < 3; ++i) order.push_back(page->parent->GetChild(i).Name());
    EXPECT_EQ(order, (std::vector<std::string>{"TierItem1", "TierItem2", "TierItem0"}));
    // dicItemView is keyed by the table index and not by the place on screen: key 1 is the tier
    // drawn first.
    auto& takeable = *page->dicItemView.at(1);
    auto& below = *page->dicItemView.at(2);
    auto& taken = *page->dicItemView.at(0);
    EXPECT_EQ(takeable.txtState->text, "领取奖励");
    EXPECT_EQ(below.txtState->text, "未完成");
    EXPECT_TRUE(Shown(below.txtProgress));
    EXPECT_EQ(below.txtProgress->text, "<color=#47F675FF>600</color>/<color=#8D99C3FF>1000</color>");
    EXPECT_EQ(below.txtDes->text, "活动期间，累计充值<color=#47F675FF>1000</color>元宝");
    EXPECT_EQ(below.txtAddition->text, "元宝备注");
    EXPECT_EQ(taken.txtState->text, "已领取");
    EXPECT_EQ(page->txtTotal->text, "已累计充值：<color=#47F675FF>600</color>");
    EXPECT_EQ(page->txtDes->text, "元宝描述");
    EXPECT_EQ(takeable.parent->ChildCount(), 1u);

    // Unlike the disabled buttons of the other pages, these two still react to a tap, but they
    // answer with a tip and send nothing.
    Tap(below.btnTakeReward);
    Tap(taken.btnTakeReward);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"累计充值未达成", "奖励已经领取"}));
    EXPECT_EQ(Count(17502), 0u);
    Tap(takeable.btnTakeReward);
    // The threshold is 0xF4, 0x01 with the low byte first, 0x01F4, which is 500: the tier that
    // could be taken.
    EXPECT_TRUE(Arrives({0x00, 0x00, 0x00, 0x12, 0x5E, 0x44, 0x05, 0x00, 0x00, 0x00, 0x05,
                         0x00, 0x00, 0x00, 0xF4, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
}

TEST_F(RechargeTotalPagesTest, TheGoldPageWithoutARecordDrawsNothingAndOpensTheRechargeTabOncePerPress) {
    TotalRechargeGoldView* page = Show<TotalRechargeGoldView>(5);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parent->ChildCount(), 0u);
    EXPECT_TRUE(Logged("the total recharge gold page draws nothing"));
    // The page is handed on three more times before a single press. If each showing added another
    // listener, the press would be heard more than once.
    for (int i = 0; i < 3; ++i) Say(N::SHOW_NEWAREAACTIVITYPAGE, PageEnterData{Row(5), page});
    Tap(page->btnCharge);
    EXPECT_EQ(facade->Names(), std::vector<std::string>{N::COMMERCETOTALVIEW_OPEN});
}

// The gold page still on screen after its mediator is gone, under the next facade: its tier and its
// recharge button call nobody, so nothing is taken and the recharge tab is not opened.
TEST_F(RechargeTotalPagesTest, TheGoldPageOfAGoneMediatorTakesAndOpensNothing) {
    // Same record as in the ordering test, so the tier with key 1 has a take that would be sent if
    // its mediator were still there.
    Record(5, 5, 600, "", "100", "500");
    TotalRechargeGoldView* page = Show<TotalRechargeGoldView>(5);
    ASSERT_NE(page, nullptr);
    auto& takeable = *page->dicItemView.at(1);
    // The mediators go with the facade that owns them, while the page and its cells are used
    // further below. The new facade gets proxies but no mediators, and it records the recharge
    // notification, so an unwanted opening would show.
    facade.reset();
    MakeFacade(
        [](login_test::ScreensFacade& f) {
            f.RegisterProxy(std::make_unique<NewAreaProxy>());
            f.RegisterProxy(std::make_unique<RoleInfoProxy>());
        },
        [](login_test::ScreensFacade&) {}, {N::COMMERCETOTALVIEW_OPEN});
    Tap(takeable.btnTakeReward);
    Tap(page->btnCharge);
    EXPECT_EQ(Count(17502), 0u);
    EXPECT_TRUE(facade->Names().empty());
}

}  // namespace
