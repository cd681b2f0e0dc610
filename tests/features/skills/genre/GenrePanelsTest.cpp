// The genre page's point exchange, reset dialog, skill tip and breakthrough view on a bare
// canvas over a small genre tree.

#include <any>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/SchoolSkillPo.h"
#include "core/records/UserItemVo.h"
#include "features/skills/window/genre/LvSkillGridItemView.h"
#include "features/skills/window/genre/RechargeSchoolPointsView.h"
#include "features/skills/window/genre/SkillBreachView.h"
#include "features/skills/window/genre/SkillIconTip.h"
#include "features/skills/window/genre/WhatNeedGetView.h"
#include "tests/features/skills/genre/GenreFixture.h"
#include "ui/pointer/PointerClickListener.h"

namespace genre_test {
namespace {

const SchoolSkillPo& Row(std::int32_t id) {
    const SchoolSkillPo* row = StaticDataManager::Instance().GetStaticData<SchoolSkillPo>(id);
    EXPECT_NE(row, nullptr) << id;
    static SchoolSkillPo none;
    return row ? *row : none;
}

void Click(host::Component* control) {
    ASSERT_NE(control, nullptr);
    PointerClickListener::Get(control->GetGameObject()).onClick(&control->GetGameObject());
}

using GenrePanelsTest = GenreTest;

TEST_F(GenrePanelsTest, ThePriceListAtThreePointsExchanged) {
    const std::vector<std::string> prices{"1", "1", "2", "2", "3"};
    struct Case {
        std::int32_t k, price;
    };
    // T = 3: the fourth point costs 2, the fifth 3, the sixth and later nothing.
    for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{1, 2}, Case{2, 5}, Case{3, 5}, Case{10, 5}})
        EXPECT_EQ(RechargeSchoolPointsView::PriceOfNext(prices, 3, c.k), c.price) << c.k;
    EXPECT_EQ(RechargeSchoolPointsView::PriceOf(prices, 5), 0);
    EXPECT_EQ(RechargeSchoolPointsView::PriceOf(prices, -1), 0);
    EXPECT_EQ(RechargeSchoolPointsView::PriceOf({"x"}, 0), 0);
}

TEST_F(GenrePanelsTest, TheExchangePanelCountsAndBlocks) {
    skills->genreSkillsVO.totalExchangePoint = 3;
    Bag(300002, 10);
    auto& panel = Make<RechargeSchoolPointsView>("RechargeSchoolPoints");
    panel.Show();
    EXPECT_EQ(panel.count->text, "1");
    EXPECT_EQ(panel.curRechargePoint->text, "当前已兑换3点");
    EXPECT_EQ(panel.curCount->text, "<color=#17334B>10/2</color>");
    EXPECT_EQ(panel.desc->text, "");
    EXPECT_FALSE(panel.IsBlocked());
    panel.BtnIncreaseOnClick();
    EXPECT_EQ(panel.curCount->text, "<color=#17334B>10/5</color>");
    panel.BtnDecreaseOnClick();
    panel.BtnDecreaseOnClick();
    EXPECT_EQ(panel.count->text, "1");
    // The maximum within the remaining allowance of 17, every later point free.
    panel.BtnMaxOnClick();
    EXPECT_EQ(panel.willExchangePoint, 17);
    panel.BtnIncreaseOnClick();
    EXPECT_EQ(Tips(), std::vector<std::string>{"单次输入已达最大值"});

    // Two points from the cap 20: the maximum is 2.
    skills->genreSkillsVO.totalExchangePoint = 18;
    panel.Show();
    panel.BtnMaxOnClick();
    EXPECT_EQ(panel.willExchangePoint, 2);

    // The cap reached, a later level row raises it to 30 at level 80.
    skills->genreSkillsVO.totalExchangePoint = 20;
    panel.Show();
    EXPECT_EQ(panel.desc->text, "兑换21点需要人物80级");
    EXPECT_TRUE(panel.IsBlocked());
    EXPECT_FALSE(panel.btnMake->interactable);
    EXPECT_TRUE(panel.plus->GetGameObject().ActiveSelf());
}

TEST_F(GenrePanelsTest, AMaximumOfNothingAffordableBlocksTheExchange) {
    skills->genreSkillsVO.totalExchangePoint = 3;
    Bag(300002, 1);
    auto& panel = Make<RechargeSchoolPointsView>("RechargeSchoolPoints");
    panel.Show();
    EXPECT_EQ(panel.curCount->text, "<color=red>1/2</color>");
    EXPECT_TRUE(panel.IsBlocked());
    panel.BtnIncreaseOnClick();
    EXPECT_EQ(Tips(), std::vector<std::string>{"无法兑换更多"});
    // Not even one point affordable: the count falls to 0, and 0 costs nothing, but the exchange
    // stays blocked and a tap sends nothing.
    panel.BtnMaxOnClick();
    EXPECT_EQ(panel.count->text, "0");
    EXPECT_TRUE(panel.IsBlocked());
    EXPECT_FALSE(panel.btnMake->interactable);
    Connect();
    Click(panel.btnMake);
    EXPECT_TRUE(panel.IsShown());
    // An affordable count goes out and hides the panel; the next showing starts at 1 again.
    Bag(300002, 9, 1);
    panel.Show();
    panel.BtnIncreaseOnClick();
    Click(panel.btnMake);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_EQ(Received(1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0xB6, 0x0F, 0x02, 0x00, 0x00, 0x00}}));
    panel.Show();
    EXPECT_EQ(panel.count->text, "1");
}

TEST_F(GenrePanelsTest, TheResetDialogIsFreeOnceThenAsksForItsItem) {
    Connect();
    auto& dialog = Make<WhatNeedGetView>("WhatNeedGetView");
    // Never reset: the free text, no item, and the reset goes out without a look at the bag.
    dialog.Show(1);
    EXPECT_TRUE(dialog.freeText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(dialog.itemGroup->GetGameObject().ActiveSelf());
    EXPECT_EQ(
        dialog.freeText->text,
        "<color=black>每个流派终生只能免费重置1次！之后重置需要消耗</color><color=#62dd82>洗点丹</color>"
        "<color=black>，确定重置吗？</color>");
    dialog.BtnOkOnClick();
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
    // Reset once before, without the item: the tip, nothing sent.
    skills->genreSkillsVO.resetTimes = std::vector<GenreSkillsVO::ResetEntry>{{1, 1}};
    dialog.Show(1);
    EXPECT_TRUE(dialog.itemAdd->GetGameObject().ActiveSelf());
    dialog.BtnOkOnClick();
    EXPECT_EQ(Tips(), std::vector<std::string>{"道具不足，无法重置"});
    // With the item: no add mark, the reset of genre 1's first skill goes out.
    Bag(300003, 1);
    dialog.Show(1);
    EXPECT_TRUE(dialog.itemGroup->GetGameObject().ActiveSelf());
    EXPECT_FALSE(dialog.itemAdd->GetGameObject().ActiveSelf());
    dialog.BtnOkOnClick();
    const realm::Bytes reset{0x00, 0x00, 0x00, 0x07, 0xB5, 0x0F, 0x4D, 0x04, 0x00, 0x00, 0x00};
    EXPECT_EQ(Received(2), (std::vector<realm::Bytes>{reset, reset}));
}

TEST_F(GenrePanelsTest, TheActivationRuleAndItsReasons) {
    role->roleBaseInfo().level = 40;
    struct Case {
        std::vector<GenreSkillsVO::SkillEntry> entries;
        std::int32_t skill;
        bool activated;
        std::string reasons;
    };
    const Case cases[] = {
        {{}, 1101, true, ""},
        // Prior points asked: only skills of a strictly lower required level count.
        {{{1101, 2, 0, 0}}, 1102, false, "需要前1层投入3流派点\n"},
        {{{1101, 3, 0, 0}}, 1102, true, ""},
        {{{1101, 3, 0, 0}, {1104, 3, 0, 0}}, 1103, false, "需要t2升至满级\n"},
        {{{1102, 3, 0, 0}}, 1103, true, ""},
        {{{1102, 2, 0, 0}}, 1103, false, "需要t2升至满级\n"},
        // A prior skill but no prior points: never activated.
        {{{1101, 3, 0, 0}}, 1104, false, ""},
    };
    for (const Case& c : cases) {
        Entries(c.entries);
        const LvSkillGridItemView::Activation a = LvSkillGridItemView::Evaluate(Row(c.skill));
        EXPECT_EQ(a.activated, c.activated) << c.skill;
        EXPECT_EQ(a.needLv + a.needPoint + a.needSkill, c.reasons) << c.skill;
    }
    role->roleBaseInfo().level = 39;
    EXPECT_EQ(LvSkillGridItemView::Evaluate(Row(1201)).needLv, "需要人物达到40级\n");
}

TEST_F(GenrePanelsTest, TheTipWordsTheChanceInBothOrders) {
    role->roleBaseInfo().level = 40;
    Bag(300001, 1);
    auto& tip = Make<SkillIconTip>("SkillIconTip");
    // Five attempts on cost row 71 ("0|500,3|2000"): the first entry reached gives 500.
    Entries({{1102, 3, 0, 0}, {1103, 1, 0, 5}});
    tip.UpdateView(Row(1103));
    EXPECT_EQ(tip.breachDes->text, "当前有<color=#a647ff>较低概率</color>直接突破");
    EXPECT_EQ(tip.progressValue->text, "125/100");
    EXPECT_EQ(tip.prompt->text, "当前等级上限10 > <color=#00ff00>11</color>");
    EXPECT_EQ(tip.cost->text, "消耗：<color=#ca0f31>1</color>/2");
    EXPECT_EQ(tip.needBreachItemCount, 1);
    // One made: cost row 72 lists the same entries the other way round, 2000.
    Entries({{1102, 3, 0, 0}, {1103, 1, 1, 5}});
    tip.UpdateView(Row(1103));
    EXPECT_EQ(tip.breachDes->text, "当前有<color=#a647ff>较高概率</color>直接突破");
    EXPECT_TRUE(tip.have->GetGameObject().ActiveSelf());
    // Two made of breakLv 2: no breakthrough left.
    Entries({{1102, 3, 0, 0}, {1103, 1, 2, 0}});
    tip.UpdateView(Row(1103));
    EXPECT_TRUE(tip.noHave->GetGameObject().ActiveSelf());
    struct Case {
        std::int32_t chance;
        const char* words;
    };
    for (const Case c :
         {Case{999, "较低概率"}, Case{1000, "较高概率"}, Case{5000, "很高概率"}, Case{8000, "极高概率"}})
        EXPECT_EQ(SkillIconTip::ChanceText(c.chance),
                  std::string("当前有<color=#a647ff>") + c.words + "</color>直接突破")
            << c.chance;
    EXPECT_EQ(SkillIconTip::ChanceText(10000), "当前<color=#a647ff>百分百</color>可直接突破");
}

TEST_F(GenrePanelsTest, TheTipRaisesASkillAndPaysABreakthrough) {
    role->roleBaseInfo().level = 40;
    Connect();
    auto& tip = Make<SkillIconTip>("SkillIconTip");
    Entries({{1101, 1, 0, 0}});
    tip.UpdateView(Row(1101));
    EXPECT_EQ(tip.skillDesc->text, "伤害20");
    EXPECT_EQ(tip.lvText->text, "1/3级");
    EXPECT_EQ(tip.btnUpgradeText->text, "升级（需要1点）");
    EXPECT_EQ(tip.ownPoint->text, "我的点数：9");
    tip.SkillUpgrade();
    EXPECT_EQ(
        Received(1),
        (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x07, 0xB5, 0x0F, 0x4D, 0x04, 0x00, 0x00, 0x01}}));
    // Too few points: the tip, nothing sent.
    skills->genreSkillsVO.allPoint = 1;
    tip.SkillUpgrade();
    EXPECT_EQ(Tips(), std::vector<std::string>{"流派点数量不足"});
    // Enough breakthrough items: the item model uses two of bag cell 4.
    Bag(300001, 3, 4);
    Entries({{1102, 3, 0, 0}, {1103, 1, 0, 0}});
    skills->genreSkillsVO.allPoint = 10;
    tip.UpdateView(Row(1103));
    capture->ClearHeard();
    tip.BtnBreachOnClick();
    ASSERT_EQ(capture->Heard().size(), 1u);
    const auto use = std::any_cast<UserItemVo>(capture->Heard()[0].Body());
    EXPECT_EQ(use.itemID, 300001);
    EXPECT_EQ(use.index, 4);
    EXPECT_EQ(use.userCount, 2);
}

TEST_F(GenrePanelsTest, TheBreakthroughViewRunsForOnePointFourSeconds) {
    Entries({{1103, 4, 1, 0}});
    auto& view = Make<SkillBreachView>("SkillBreachSucceed");
    view.GetGameObject().SetActive(false);
    view.BreachSucceed(nullptr);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    view.BreachSucceed(&Row(1103));
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_EQ(view.txt_old_level->text, "4/10");
    EXPECT_EQ(view.txt_new_level->text, "4/<color=#3cdc38>11</color>");
    // 1.3 s in: still running, the mask ignores a tap.
    for (int i = 0; i < 13; ++i) Frame(0.1);
    EXPECT_TRUE(view.isPlayAni);
    EXPECT_FALSE(view.gb_new_text->GetGameObject().ActiveSelf());
    capture->ClearHeard();
    view.MaskOnClick();
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    Frame(0.1);
    Frame(0.01);
    EXPECT_FALSE(view.isPlayAni);
    EXPECT_TRUE(view.gb_old_text->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.gb_new_text->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(view.img_bg->fillAmount, 1);
    EXPECT_FLOAT_EQ(view.gb_old->GetTransform().LocalScale().x, 1);
    // After it the mask closes the view into its start state and the navigation bar returns.
    view.MaskOnClick();
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(view.img_bg->fillAmount, 0);
    EXPECT_FLOAT_EQ(view.gb_new->GetTransform().LocalScale().x, 0.6f);
    EXPECT_FLOAT_EQ(view.img_zi->color.a, 0);
    bool navigation = false;
    for (const auto& n : capture->Heard())
        navigation = navigation || n.Name() == N::UI_SKILL_SHOW_NAVIGATION_UI;
    EXPECT_TRUE(navigation);
}

TEST(SkillIconTipText, TheDescriptionTakesEachParametersValueAtTheLevelAndAValueIsNotFilledAgain) {
    struct Case {
        const char* descrip;
        const char* parameters;
        std::int32_t level;
        const char* description;
    } cases[] = {
        {"伤害{0}，冷却{1}", "5|10,3|4", 1, "伤害10，冷却4"},
        {"伤害{0}，冷却{1}", "5|10,3|4", 9, "伤害10，冷却4"},  // past the values: the last
        {"{0}与{0}", "5|10", 0, "5与5"},
        {"{0}", "5|10", -1, "5"},
        {"{1}", "5", 0, "{1}"},
        {"伤害{0}", "", 0, "伤害{0}"},
        {"{0}和{1}", "{1}|x,乙", 0, "{1}和乙"},  // a value is put in as it is
    };
    for (const Case& c : cases) {
        SchoolSkillPo row;
        row.descrip = c.descrip;
        row.descriptionParam = c.parameters;
        EXPECT_EQ(SkillIconTip::DescriptionOf(row, c.level), c.description) << c.descrip;
    }
}

}  // namespace
}  // namespace genre_test
