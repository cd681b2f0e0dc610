// The corridor screen: its tabs' levels and go buttons, the speed mode's threshold, the stage box,
// the daily reward detail with its offers, and the two reward lists.

#include <gtest/gtest.h>

#include "CorridorFixture.h"
#include "core/bus/Notify.h"
#include "features/dungeons/corridor/DailyRewardDetailView.h"
#include "features/dungeons/corridor/EndlessCorridorView.h"
#include "features/dungeons/corridor/EnsureEnterView.h"
#include "features/dungeons/panels/ArrangeRewardItemView.h"
#include "features/dungeons/panels/ArrangeRewardView.h"
#include "features/dungeons/panels/PreviewRewardItemView.h"
#include "features/dungeons/panels/PreviewRewardView.h"
#include "host/scene/Engine.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"

namespace dungeons_test {
namespace {

class EndlessCorridorScreenTest : public CorridorTest {
protected:
    // The values are set before a test opens the screen, because the view takes its texts from the
    // model. The two levels differ, so a mix-up of the tabs would show.
    void SetUp() override {
        CorridorTest::SetUp();
        Screens();
        Connect();
        Vo().m_chuangGuanNum = 4;
        Vo().m_jingSuNum = 2;
        Vo().m_jiFen = 90;
        Vo().m_exp = 1200;
        // Two offers separated by a comma, each an item id, a bar and the offer's number. The
        // names come from the NewItem table.
        Vo().m_randomReward = "3001|1,3002|2";
    }
    EndlessCorridorMeditor& Screen() { return Get<EndlessCorridorMeditor>(); }
    EndlessCorridorView& Open() {
        NotifyFacade(N::UI_ENDLESS_CORRIDOR_OPEN);
        // Steps some frames so that the screen can finish opening before a test looks at it.
        Run(0.2);
        // EXPECT rather than ASSERT, because a function that returns a reference can't use the
        // fatal form.
        EXPECT_NE(Screen().View(), nullptr);
        return *Screen().View();
    }
    // Serves both reward lists: a preview row gives its stage text, an arrange row its level
    // range, a space and its reward. The order is that of the children, and a child with neither
    // component is left out.
    std::vector<std::string> Rows(host::GameObject& content) {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            host::GameObject& row = content.GetChild(i);
            if (auto* item = row.GetComponent<PreviewRewardItemView>())
                texts.push_back(item->m_layerText->text);
            if (auto* item = row.GetComponent<ArrangeRewardItemView>())
                texts.push_back(item->m_level->text + " " + item->m_reward->text);
        }
        return texts;
    }
};

TEST_F(EndlessCorridorScreenTest, TheTabsShowTheLevelsAndTheGoButtonsChooseTheMode) {
    EndlessCorridorView& view = Open();
    EXPECT_EQ(view.m_chuangGuanLevel->text, "4");
    EXPECT_EQ(view.m_jingSuLevel->text, "2");
    // Comes from row 315 of SystemParam.
    EXPECT_EQ(Screen().JingSuNeedNum(), 5);
    // Throws away what opening the screen sent, so the loop can compare whole lists.
    Heard();
    struct Case {
        std::int32_t record;
        bool opens;
    };
    // The two sides of the threshold 5: a record of 4 is refused, and a record of 5 is already
    // enough.
    for (const Case c : {Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(c.record);
        PopTips::ResetForTests();
        // Starting from mode 1 shows both outcomes: a refusal leaves it alone, and an accepted
        // press turns it into 2.
        Vo().m_type = 1;
        Vo().m_MaxBraveCount = c.record;
        Tap(view.m_jingSuGo);
        EXPECT_EQ(Heard(), c.opens ? std::vector<std::string>{N::UI_SELECT_BLESSING_OPEN}
                                   : std::vector<std::string>{});
        EXPECT_EQ(Tips(),
                  c.opens ? std::vector<std::string>{} : std::vector<std::string>{"Parkour_xycgdcckyjxjsms"});
        EXPECT_EQ(Vo().m_type, c.opens ? 2 : 1);
    }
    // The last case left the mode at 2, so the 1 checked below must have been set by this button.
    // Stage mode has no threshold.
    Tap(view.m_chuangGuanGo);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::UI_SELECT_BLESSING_OPEN});
    EXPECT_EQ(Vo().m_type, 1);
    Tap(view.m_jingSuRange);
    // The body is read and compared before Heard() empties the capture.
    const auto* list = LastBody<std::vector<std::int32_t>>(N::OPEN_RANKBYID_TITLE);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list, (std::vector<std::int32_t>{25, 2})) << "the leaderboard of the clan 3";
    EXPECT_EQ(Heard(), std::vector<std::string>{N::OPEN_RANKBYID_TITLE});
    // Switching one toggle on is enough: the other tab's panel hides by itself.
    view.m_jingSuToggle->SetIsOn(true);
    EXPECT_FALSE(view.m_chuangGuanTran->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.m_jingSuTran->GetGameObject().ActiveSelf());
    Tap(view.m_closeBtn);
    EXPECT_EQ(Screen().View(), nullptr);
}

TEST_F(EndlessCorridorScreenTest, WithoutTheThresholdSpeedModeAlwaysOpens) {
    // Row 315 is gone with the old table, so the threshold reads as 0 and even a record of 0 meets
    // it.
    Rewrite({{"SystemParam", Records(R"(<R id="140" param="30|60|40"/>)")}});
    Vo().m_MaxBraveCount = 0;
    Tap(Open().m_jingSuGo);
    EXPECT_EQ(Screen().JingSuNeedNum(), 0);
    // Only the last name is checked, since the names from opening the screen are still in the
    // list.
    EXPECT_EQ(Heard().back(), N::UI_SELECT_BLESSING_OPEN);
}

TEST_F(EndlessCorridorScreenTest, TheStageBoxWaitsForTheFirstPassThenAsksTheServer) {
    // The number is the stage the player stands at, so 1 means that none has been passed and 2 is
    // the first value that lets the box through.
    Vo().m_chuangGuanNum = 1;
    EndlessCorridorView& view = Open();
    Tap(view.m_chuangGuanBox);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"还未通关过一次"}));
    Vo().m_chuangGuanNum = 2;
    Tap(view.m_chuangGuanBox);
    // The press sends a request without a body and doesn't open the detail itself; that happens on
    // UI_DAILY_REWARD_OPEN.
    EXPECT_EQ(Requests(19510, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x36, 0x4C}}));
}

TEST_F(EndlessCorridorScreenTest, TheDailyDetailShowsBothOffersAndClaimsTheTickedOne) {
    Open();
    NotifyFacade(N::UI_DAILY_REWARD_OPEN);
    DailyRewardDetailView* detail = Screen().Detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->GetGameObject().ActiveSelf());
    EXPECT_EQ(detail->m_jiFenText->text, "90");
    EXPECT_EQ(detail->m_expText->text, "1200");
    EXPECT_EQ(detail->m_cost1Text->text, "30");
    EXPECT_EQ(detail->m_cost2Text->text, "60");
    EXPECT_EQ(detail->m_reward1Name->text, "回廊宝匣");
    EXPECT_EQ(detail->m_reward2Name->text, "回廊秘卷");
    // The current reward is an item id, not the number of the offer.
    EXPECT_EQ(Vo().m_currentRewardId, 3001) << "offer 1 unless the second toggle starts on";
    detail->m_check2Toggle->SetIsOn(true);
    EXPECT_EQ(Vo().m_currentRewardId, 3002);
    // An exchange refills the detail; the ticked toggle keeps its offer.
    Vo().m_randomReward = "3002|1,3001|2";
    NotifyFacade(N::UI_DAILY_REWARD_UPDATE);
    EXPECT_EQ(detail->m_reward1Name->text, "回廊秘卷");
    // The second toggle is still on, and the second offer is now 3001, so the selection follows
    // the toggle's place and not the item chosen earlier.
    EXPECT_EQ(Vo().m_currentRewardId, 3001);
    Tap(detail->m_getRewardBtn.Get());
    // The body is the chosen item id in four bytes, lowest first: 3001 is 0x0BB9, sent as B9 0B 00
    // 00. With the two command bytes the length is 6.
    EXPECT_EQ(Requests(19509, 1), (std::vector<realm::Bytes>{{0, 0, 0, 6, 0x35, 0x4C, 0xB9, 0x0B, 0, 0}}));
    Tap(detail->m_changeBtn.Get());
    // An exchange names no item; the command stands alone.
    EXPECT_EQ(Requests(19508, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x34, 0x4C}}));
    NotifyFacade(N::UI_ENDLESS_CORRIDOR_DAILY_REWARD_CLOSE);
    // Closing the detail only hides it, so the pointer is still good here. It must not be used
    // once the whole screen closes.
    EXPECT_FALSE(detail->GetGameObject().ActiveSelf());
    // A refill that comes after the screen closed finds no detail.
    NotifyFacade(N::UI_ENDLESS_CORRIDOR_CLOSE);
    // Gives the screen time to finish closing before the late notifications arrive.
    Run(1);
    NotifyFacade(N::UI_DAILY_REWARD_UPDATE);
    NotifyFacade(N::UI_DAILY_REWARD_OPEN);
    // Neither notification may bring the detail back without its screen.
    EXPECT_EQ(Screen().Detail(), nullptr);
}

TEST_F(EndlessCorridorScreenTest, TheListsAreBuiltOncePerScreenAndShowTheirRows) {
    Open();
    Screen().ShowPreview();
    PreviewRewardView* preview = Screen().Preview();
    ASSERT_NE(preview, nullptr);
    host::GameObject& content = *preview->m_contentTran;
    EXPECT_EQ(Rows(content), (std::vector<std::string>{"通关第1关后可获得", "通关第3关后可获得"}))
        << "the stage without extra rewards is skipped";
    PreviewRewardItemView& first = *content.GetChild(0).GetComponent<PreviewRewardItemView>();
    // Stage 1 gives 3001 and 3002, so two of the row's buttons show and the third is hidden.
    EXPECT_TRUE(first.GetRewardItemBtn(1)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(first.GetRewardItemBtn(2)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first.GetRewardItemBtn(3)->GetGameObject().ActiveSelf());
    // A number beyond the row's buttons gives null instead of failing, so callers have to check.
    EXPECT_EQ(first.GetRewardItemBtn(9), nullptr);
    EXPECT_EQ(content.GetTransform().LocalPosition().y, 177);
    Tap(preview->m_closeBtn.Get());
    EXPECT_FALSE(preview->GetGameObject().ActiveSelf());
    Screen().ShowPreview();
    EXPECT_TRUE(preview->GetGameObject().ActiveSelf());
    // The second call shows the hidden list again. Building it anew would have doubled the two
    // rows.
    EXPECT_EQ(content.ChildCount(), 2u) << "shown again, not built again";

    Screen().ShowArrange();
    ArrangeRewardView* arrange = Screen().Arrange();
    ASSERT_NE(arrange, nullptr);
    // Each entry of row 127 is first rank, last rank and reward: "4|10|金锭x50" becomes the second
    // line.
    EXPECT_EQ(Rows(*arrange->m_content), (std::vector<std::string>{"1-3 金锭x100", "4-10 金锭x50"}));
}

}  // namespace
}  // namespace dungeons_test

namespace dungeons_test {
namespace {

TEST_F(EndlessCorridorScreenTest, TheCancelCountdownRunsThirtySecondsEachTimeItShows) {
    host::GameObject& holder = host::GameObject::Create("EnsureEnter");
    EnsureEnterView& cancel = holder.AddComponent<EnsureEnterView>();
    // Half a second leaves 29.5, and the label drops the fraction, hence 29.
    Run(0.5);
    EXPECT_EQ(screen_parts::Part<host::Text>(holder, "BG/BtnCancle/Text").text, "取消(29)");
    // Together with the first half second this passes the thirty seconds, and the panel then hides
    // itself.
    Run(30);
    EXPECT_FALSE(holder.ActiveSelf());
    // Only the activation restarts the countdown; the test doesn't call the component.
    holder.SetActive(true);
    EXPECT_FLOAT_EQ(cancel.RemainTime(), EnsureEnterView::kSeconds) << "showing again starts again";
    // The holder was created by the test itself and belongs to no screen, so the test removes it.
    host::Engine::Destroy(holder);
}

}  // namespace
}  // namespace dungeons_test
