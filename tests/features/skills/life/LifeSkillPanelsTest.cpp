// The life-skill page, its upgrade, making and strengthening panels on a bare canvas: the list and
// its modes, the upgrade panel's sections, drawn states and refusals, the book digits, and the
// making panel's checks.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "features/skills/window/life/LiefSkillGridItemView.h"
#include "features/skills/window/life/OutputItemView.h"
#include "features/skills/window/life/SkillEffectView.h"
#include "features/skills/window/life/SkillUpgradeView.h"
#include "features/skills/window/life/StrengthenBodyView.h"
#include "host/log/UserLines.h"
#include "host/widgets/RectTransform.h"
#include "tests/features/skills/life/LifeSkillFixture.h"
#include "util/kit/KitLite.h"

namespace life_test {
namespace {

// A null widget counts as hidden. Only the object's own flag is read, so a widget inside a hidden
// panel still counts as shown; tests of a whole panel must ask about the panel itself.
bool Shown(const host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }

// No test here calls Connect, so requests are recognised by the line the client writes for the
// user log, collected in lines.
class LifeSkillPanelsTest : public LifeSkillTest {
protected:
    void SetUp() override {
        LifeSkillTest::SetUp();
        // The sink holds a pointer to this fixture, so it has to be removed before the fixture
        // goes; TearDown does that before anything else.
        host::UserLines::SetSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        host::UserLines::ResetForTests();
        LifeSkillTest::TearDown();
    }
    // The page in upgrade mode on cooking.
    SkillUpgradeView& UpgradeOnCooking(LifeSkillsView& page) {
        // Relies on cooking being the selected kind, as it is on a fresh page. The check is an
        // EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
        page.ShowSkillUpgradeTabView();
        EXPECT_EQ(page.skillUpgradeView->tab, 4);
        return *page.skillUpgradeView;
    }
    // Compares whole lines, so a changed wording makes a count of 0 pass without proving anything.
    // The expected texts must follow the client's exactly.
    std::size_t Said(const std::string& text) const {
        std::size_t count = 0;
        for (const std::string& line : lines) count += line == text ? 1 : 0;
        return count;
    }
    std::vector<std::string> lines;
};

TEST_F(LifeSkillPanelsTest, TheListHoldsOneCellPerKindInTableOrderWithCookingMade) {
    LifeSkillsView& page = Page();
    std::vector<std::int32_t> kinds;
    for (LiefSkillGridItemView* cell : page.Cells()) kinds.push_back(cell->tab);
    // The recipe rows run 5, 4, 4, 1, 2, 6, 7. A kind gets its cell at its first row and the
    // second cooking row adds none, which leaves six.
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{5, 4, 1, 2, 6, 7}));
    LiefSkillGridItemView& cooking = *page.liefSkillGridItemViewDic.at(4);
    // Cooking is selected on opening although its cell is the second, so the choice does not
    // simply follow the list's order.
    EXPECT_TRUE(cooking.toggle->IsOn());
    EXPECT_EQ(cooking.txtName->text, "烹饪");
    EXPECT_EQ(cooking.txtLv->text, "3级");
    EXPECT_FALSE(page.liefSkillGridItemViewDic.at(5)->toggle->IsOn());
    EXPECT_TRUE(Shown(page.effectPanel));
    EXPECT_FALSE(Shown(page.upgradePanel));
    EXPECT_EQ(page.skillEffectView->tab, 4);
    EXPECT_EQ(page.skillEffectView->txtDesc->text, "烹饪");
    // Built once: a second call adds nothing.
    page.UpdateView();
    EXPECT_EQ(page.content->GetGameObject().ChildCount(), 6u);
    // A refresh rewrites the levels.
    Skill(4).lv = 4;
    // Writing the level alone leaves the old text on the cell; this hook is what makes the page
    // read the model again.
    SkillWindowHooks::skillViewVoUpdate.Raise();
    EXPECT_EQ(cooking.txtLv->text, "4级");
}

TEST_F(LifeSkillPanelsTest, StrengtheningShowsItsPanelWhenMakingAndTheUpgradePanelWhenUpgrading) {
    LifeSkillsView& page = Page();
    page.ShowStrengthenTabView();
    EXPECT_TRUE(page.liefSkillGridItemViewDic.at(7)->toggle->IsOn());
    EXPECT_FALSE(Shown(page.effectPanel));
    EXPECT_TRUE(Shown(page.strengthenPanel));
    // Strengthening is at level 1, and the table gives 50 health per level: 50 now and 100 at
    // level 2.
    EXPECT_EQ(page.strengthenBodyView->txtCur->text, "50");
    EXPECT_EQ(page.strengthenBodyView->txtNext->text, "100");

    page.ShowSkillUpgradeTabView();
    EXPECT_FALSE(Shown(page.strengthenPanel));
    EXPECT_TRUE(Shown(page.upgradePanel));
    SkillUpgradeView& panel = *page.skillUpgradeView;
    EXPECT_EQ(panel.tab, 7);
    EXPECT_EQ(panel.txtDesc->text, "提高技能等级可提高人物血量");
    // Even with a full bar strengthening has no breakthrough.
    Skill(7).exp = 100;
    // The bar is now at 100 of 100, which for cooking would bring up the breakthrough section.
    SkillWindowHooks::skillViewVoUpdate.Raise();
    EXPECT_TRUE(Shown(panel.normal));
    EXPECT_FALSE(Shown(panel.breakthrough));

    // The last level row: the next figure is hidden.
    Skill(7).lv = 30;
    // Level 30 gives 30 times 50, so 1500. There is no row 31, so the next figure has no value and
    // its text is hidden rather than left at an old number.
    page.strengthenBodyView->UpdateView(7);
    EXPECT_EQ(page.strengthenBodyView->txtCur->text, "1500");
    EXPECT_FALSE(page.strengthenBodyView->nextAddHp.has_value());
    EXPECT_FALSE(Shown(page.strengthenBodyView->txtNext));
}

TEST_F(LifeSkillPanelsTest, AnItemTwoKindsMakeSelectsTheLaterKind) {
    LifeSkillsView& page = Page();
    page.ShowSkillUpgradeTabView();
    // Recipe rows 4 and 5 both make 400500, for kinds 1 and 2, and the later row decides. The call
    // also leaves the upgrade mode that was switched on just before.
    page.ShowLifeSkillTabViewByOutputItem(400500);
    // This flag is static and survives the page, which is why the fixture resets LifeSkillsView
    // before each test.
    EXPECT_TRUE(LifeSkillsView::isShowSkillEffectView);
    EXPECT_TRUE(page.liefSkillGridItemViewDic.at(2)->toggle->IsOn());
    EXPECT_FALSE(page.liefSkillGridItemViewDic.at(1)->toggle->IsOn());
    EXPECT_TRUE(Shown(page.effectPanel));
    EXPECT_EQ(page.skillEffectView->tab, 2);
}

TEST_F(LifeSkillPanelsTest, TheUpgradePanelShowsTheBreakthroughOnceTheBarIsFull) {
    LifeSkillsView& page = Page();
    SkillUpgradeView& panel = UpgradeOnCooking(page);
    EXPECT_EQ(panel.txtLv->text, "技能等级      3");
    // The cap comes from the role's level row: role level 30 allows life-skill level 10.
    EXPECT_EQ(panel.txtCap->text, "（等级上限10级）");
    EXPECT_EQ(panel.txtExp->text, "20/100");
    EXPECT_FLOAT_EQ(panel.imgProgress->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta().x,
                    63.8f);
    // At level 3 the recipe from level 1 is already open, so the hint names the next one to come,
    // 7002 from level 5.
    EXPECT_EQ(panel.txtDesc->text, "提升至5级可解锁红烧肉");
    // The cost is read from level row 3 even while the bar is at 20 of 100; it is the full bar
    // that decides which section is shown.
    EXPECT_EQ(panel.breakThroughStr, "460201|2");
    EXPECT_TRUE(Shown(panel.normal));
    EXPECT_FALSE(Shown(panel.breakthrough));
    EXPECT_EQ(panel.txtPriceContribution->text, "10");
    EXPECT_EQ(panel.txtPriceExperience->text, "20");
    EXPECT_EQ(panel.txtPriceCopper->text, "500");
    EXPECT_EQ(panel.txtBookCaption->text, "技能书升级\n（次数：1 / 2）");

    // The shared rows are now sorted by level: the making panel follows that order.
    std::vector<std::int32_t> order;
    for (const LifeSkillsPo& row : *panel.outputItems) order.push_back(row.itemId);
    // In the table 7002 stands before 7001, so this order can only come from sorting by level.
    EXPECT_EQ(order, (std::vector<std::int32_t>{7001, 7002}));
    page.skillEffectToggle->SetIsOn(true);
    // With tab at 0 the next call is a change of kind and not a repeat of cooking, so the cells
    // are laid out from the sorted rows.
    page.skillEffectView->tab = 0;
    page.skillEffectView->UpdateView(4, panel.outputItems);
    ASSERT_EQ(page.skillEffectView->outputItemViewList.size(), 2u);
    EXPECT_EQ(page.skillEffectView->outputItemViewList[0]->lifeSkillsPo->itemId, 7001);
    // Back to upgrade mode, so that the refresh below is checked on the panel in use.
    page.skillUpgradeToggle->SetIsOn(true);

    Skill(4).exp = 100;
    SkillWindowHooks::skillViewVoUpdate.Raise();
    EXPECT_FALSE(Shown(panel.normal));
    EXPECT_TRUE(Shown(panel.breakthrough));
}

TEST_F(LifeSkillPanelsTest, TheBreakthroughIsDrawnByItemsAndRoleLevel) {
    struct Case {
        std::int32_t owned, roleLevel;
        bool liftsCap;
        const char* needText;  // nullptr: hidden
        const char* count;
        bool usable, addShown;
    };
    // With liftsCap the first role level that allows more than 3 is 12. Two items at role level 30
    // meet both needs, one item fails on the count, and three items at role level 11 fail on the
    // level alone. The add sign follows the item count only, so the third case does not show it.
    const Case cases[] = {
        {2, 30, true, "需要人物等级12级", "2/2", true, false},
        {1, 30, true, "需要人物等级12级", "<color=red>1</color>/2", false, true},
        {3, 11, true, "需要人物等级<color=red>12</color>级", "3/2", false, false},
        // No level row lifts the cap above 3: the level is hidden, the button drawn unusable.
        {2, 30, false, nullptr, "2/2", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " at " + std::to_string(c.roleLevel));
        // The tables differ between cases, so they are written before the panel is created and
        // reads them.
        WriteLifeTables(true, c.liftsCap);
        items->parcel_itemList.clear();
        Bag(460201, c.owned);
        role->roleBaseInfo().level = c.roleLevel;
        Skill(4).exp = 100;
        host::GameObject& object = host::GameObject::Create("Panel");
        auto& panel = object.AddComponent<SkillUpgradeView>();
        // The panel stands alone without a page, and an empty recipe list is enough because only
        // the breakthrough section is examined.
        panel.UpdateView(4, std::make_shared<std::vector<LifeSkillsPo>>());
        ASSERT_TRUE(Shown(panel.breakthrough));
        EXPECT_EQ(Shown(panel.txtNeedLv), c.needText != nullptr);
        if (c.needText) {
            EXPECT_EQ(panel.txtNeedLv->text, c.needText);
        }
        EXPECT_EQ(panel.txtBreakCount->text, c.count);
        EXPECT_EQ(panel.breakDrawnUsable, c.usable);
        EXPECT_EQ(Shown(panel.imgBreakAdd), c.addShown);
        // Every tap asks the server, whatever the drawing.
        lines.clear();
        panel.BtnBeakout();
        EXPECT_EQ(Said("skills: break through life skill 4"), 1u);
        host::Engine::Destroy(object);
        // One frame lets the engine deal with the destroyed panel before the next case creates
        // another.
        Frame();
    }
}

// The result is the first role level whose row allows more than the given life-skill level. Row 3
// allows 1, row 12 allows 4 and row 30 allows 10, so 3 leads to 12 and 4 to 30. From 10 upwards no
// row allows more, and 0 stands for none.
TEST_F(LifeSkillPanelsTest, TheBreakthroughSearchEndsAtTheLastLevelRow) {
    EXPECT_EQ(SkillUpgradeView::BreakthroughRoleLevel(0), 3);
    EXPECT_EQ(SkillUpgradeView::BreakthroughRoleLevel(3), 12);
    EXPECT_EQ(SkillUpgradeView::BreakthroughRoleLevel(4), 30);
    EXPECT_EQ(SkillUpgradeView::BreakthroughRoleLevel(10), 0);
    EXPECT_EQ(SkillUpgradeView::BreakthroughRoleLevel(40), 0);
}

TEST_F(LifeSkillPanelsTest, StudiesAreRefusedOrExchangedByTheirPrices) {
    struct Case {
        const char* name;
        std::int32_t lv, exp, times;
        std::int32_t contribution, experience, copper;
        const char* tip;        // nullptr: none
        std::int32_t exchange;  // the copper the exchange is opened for, 0 for none
        bool sent;
    };
    // One study costs 10 contribution, 20 experience and 500 copper, ten cost 100, 200 and 5000.
    // At the cap of 10 a single study still passes while the bar is not full, but ten are refused
    // even at 0 experience. Missing contribution or experience gives a tip; missing copper opens
    // the exchange for just the shortfall, so 4999 against 5000 asks for 1.
    const Case cases[] = {
        {"once at the cap below the role row's experience", 10, 50, 1, 100, 1000, 5000, nullptr, 0, true},
        {"once at the cap with a full bar", 10, 100, 1, 100, 1000, 5000, "角色等级不足", 0, false},
        {"ten at the cap", 10, 0, 10, 100, 1000, 50000, "角色等级不足", 0, false},
        {"ten one below the cap", 9, 0, 10, 100, 1000, 5000, nullptr, 0, true},
        {"training experience short", 3, 20, 1, 100, 19, 5000, "历练不足，升级失败", 0, false},
        {"guild contribution short", 3, 20, 1, 9, 1000, 5000, "帮贡不足，升级失败", 0, false},
        {"ten times the contribution short", 3, 20, 10, 99, 1000, 50000, "帮贡不足，升级失败", 0, false},
        {"exactly enough copper", 3, 20, 1, 100, 1000, 500, nullptr, 0, true},
        {"one copper short", 3, 20, 1, 100, 1000, 499, nullptr, 1, false},
        {"one copper short of ten", 3, 20, 10, 100, 1000, 4999, nullptr, 1, false},
    };
    LifeSkillsView& page = Page();
    SkillUpgradeView& panel = UpgradeOnCooking(page);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skill(4).lv = c.lv;
        Skill(4).exp = c.exp;
        Points(c.contribution, c.experience, c.copper, 50);
        // Level, experience and points were written straight into the models, so the panel has to
        // be drawn again before the tap.
        panel.UpdateView(4, panel.outputItems);
        // Tips, notifications and log lines pile up over the cases; clearing all three ties each
        // check below to its own tap.
        PopTips::ResetForTests();
        capture->ClearHeard();
        lines.clear();
        if (c.times == 1)
            panel.BtnStudyOneTime();
        else
            panel.BtnStudyTenTimes();
        EXPECT_EQ(Tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        const std::string sent =
            "skills: study life skill 4 " + std::to_string(c.times) + (c.times == 1 ? " time" : " times");
        EXPECT_EQ(Said(sent), c.sent ? 1u : 0u);
        const host::Notification* exchange = Last(N::OPEN_PE_SILVER);
        // Has to be fatal: if an expected exchange is missing, the body checks below would be
        // skipped without a word.
        ASSERT_EQ(exchange != nullptr, c.exchange != 0);
        if (exchange) {
            // The body is a list of two: the missing copper and a function. The casts need the
            // exact types and throw on others. The function is only checked for being set and is
            // not called.
            const auto& body = std::any_cast<const std::vector<std::any>&>(exchange->Body());
            ASSERT_EQ(body.size(), 2u);
            EXPECT_EQ(std::any_cast<std::int32_t>(body[0]), c.exchange);
            EXPECT_TRUE(std::any_cast<std::function<void()>>(body[1]));
        }
    }
}

TEST_F(LifeSkillPanelsTest, TheBookCountIsDrawnWithDigitImages) {
    struct Case {
        std::int32_t owned;
        std::vector<const char*> digits;  // ones, tens, hundreds; nullptr: hidden
        bool addShown;
    };
    // The digits are listed from the ones upwards, so 12 reads 2, 1. Leading places are hidden,
    // yet the zero inside 305 is drawn. A count of 0 shows no digit at all, only the add sign.
    const Case cases[] = {
        {12, {"2", "1", nullptr}, false},
        {7, {"7", nullptr, nullptr}, false},
        {305, {"5", "0", "3"}, false},
        {0, {nullptr, nullptr, nullptr}, true},
    };
    LifeSkillsView& page = Page();
    SkillUpgradeView& panel = UpgradeOnCooking(page);
    host::Image* const images[] = {panel.imgNum1, panel.imgNum2, panel.imgNum3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        items->parcel_itemList.clear();
        // For 0 no entry is added, so the case covers an empty bag and not an item with a count of
        // 0.
        if (c.owned > 0) Bag(460101, c.owned);
        panel.UpdateView(4, panel.outputItems);
        EXPECT_EQ(Shown(panel.imgBookAdd), c.addShown);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Shown(images[i]), c.digits[i] != nullptr) << i;
            if (c.digits[i]) {
                EXPECT_EQ(images[i]->sprite.name, c.digits[i]) << i;
            }
        }
    }
    // Four digits leave the images as they were.
    items->parcel_itemList.clear();
    // Drawing 12 first gives the images a known state. If 1000 were drawn, its ones digit would
    // turn the first image into 0, so an unchanged 2 shows that nothing was written.
    Bag(460101, 12);
    panel.UpdateView(4, panel.outputItems);
    items->parcel_itemList.clear();
    Bag(460101, 1000);
    panel.UpdateView(4, panel.outputItems);
    EXPECT_EQ(panel.imgNum1->sprite.name, "2");
    EXPECT_EQ(panel.imgNum2->sprite.name, "1");
    EXPECT_FALSE(Shown(panel.imgNum3));
}

TEST_F(LifeSkillPanelsTest, SkillBooksAreUsedUpToTheDailyLimit) {
    LifeSkillsView& page = Page();
    SkillUpgradeView& panel = UpgradeOnCooking(page);
    // No book: the quick purchase is offered, nothing is used.
    panel.BtnUseOnClick();
    EXPECT_EQ(Said("skills: use a skill book on life skill 4"), 0u);
    Bag(460101, 3);
    panel.UpdateView(4, panel.outputItems);
    // Cooking starts with one of two books used today, so this tap is still allowed.
    panel.BtnUseOnClick();
    EXPECT_EQ(Said("skills: use a skill book on life skill 4"), 1u);
    // No server answers here to raise the count, so the test sets it to the limit of 2 itself.
    Skill(4).expItemCount = 2;
    panel.BtnUseOnClick();
    // The list holds exactly this one tip, so the two earlier taps, without a book and with one,
    // gave none.
    EXPECT_EQ(Tips(), std::vector<std::string>{"今日使用技能书已经达到上限"});
    // Still the single line of the earlier tap, as lines is not cleared in this test: the refused
    // tap sent nothing.
    EXPECT_EQ(Said("skills: use a skill book on life skill 4"), 1u);
    panel.SkillBookOnClick();
    const host::Notification* way = Last(N::SHOW_GET_WAY_VIEW);
    ASSERT_NE(way, nullptr);
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(way->Body()), (std::vector<std::int32_t>{460101, 1}));
}

TEST_F(LifeSkillPanelsTest, MakingChecksLevelAndEnergy) {
    struct Case {
        const char* name;
        std::int32_t kind, lv, energy;
        const char* tip;
        bool usable, costRed;
    };
    // Making costs 5 energy in each level row, and having exactly 5 is enough. Inscription's only
    // recipe needs level 2, so at level 1 making is refused although 50 energy is plenty; the cost
    // stays uncoloured because only missing energy turns it red.
    const Case cases[] = {
        {"energy exactly the cost", 4, 3, 5, nullptr, true, false},
        {"energy one short", 4, 3, 4, "精力不足，无法制造", false, true},
        {"every recipe above the level", 6, 1, 50, "生活技能等级不足，无法制造", false, false},
    };
    LifeSkillsView& page = Page();
    SkillEffectView& panel = *page.skillEffectView;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skill(c.kind).lv = c.lv;
        Points(100, 1000, 5000, c.energy);
        page.liefSkillGridItemViewDic.at(c.kind)->toggle->SetIsOn(true);
        ASSERT_EQ(panel.tab, c.kind);
        // Setting the toggle changes nothing when the kind is already selected, as with cooking in
        // the first two cases. This call makes the new energy and level appear in any case.
        panel.UpdateView(c.kind, panel.outputItems);
        EXPECT_EQ(panel.makeDrawnUsable, c.usable);
        EXPECT_EQ(panel.txtOwnEnergy->text, "精力：" + std::to_string(c.energy));
        EXPECT_EQ(panel.txtCostEnergy->text, c.costRed ? "消耗精力：<color=red>5</color>" : "消耗精力：5");
        if (c.kind == 6) {
            for (OutputItemView* cell : panel.outputItemViewList) EXPECT_TRUE(Shown(cell->lockImg));
        }
        PopTips::ResetForTests();
        lines.clear();
        panel.BtnMakeOnClick();
        EXPECT_EQ(Tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        // The line names the kind by its text and not by its number, unlike the study and
        // breakthrough lines.
        EXPECT_EQ(Said("skills: make with life skill " + SkillEffectView::TabName(c.kind)), c.tip ? 0u : 1u);
    }
}

TEST_F(LifeSkillPanelsTest, TheMakingEffectPlaysOnlyOnTheProductsCell) {
    LifeSkillsView& page = Page();
    SkillEffectView& panel = *page.skillEffectView;
    // The two cells are cooking's, 7002 and 7001. Item 200011 is made by medicine and has no cell
    // here, so its callback must stay without effect.
    ASSERT_EQ(panel.outputItemViewList.size(), 2u);
    SkillRootMediator::onLifeSkillOutputCallback.Raise(200011);
    EXPECT_EQ(Said("skills: the making effect JN_zhizuo plays on the cell of item 200011"), 0u);
    SkillRootMediator::onLifeSkillOutputCallback.Raise(7001);
    EXPECT_EQ(Said("skills: the making effect JN_zhizuo plays on the cell of item 7001"), 1u);
}

TEST_F(LifeSkillPanelsTest, TheEnergyButtonOpensTheBagTheShopOrNothing) {
    LifeSkillsView& page = Page();
    SkillEffectView& panel = *page.skillEffectView;
    // The bag is empty at this point, so the button falls back to the shop, which sells the energy
    // item.
    panel.BtnAddResPointOnClick();
    const host::Notification* shop = Last(N::SHOPVIEW_QUICK_BUG);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(shop->Body()),
              (std::vector<std::int32_t>{3, 460301, 1}));
    Bag(460301, 2);
    // The shop row is still there, so this shows that an item in the bag goes before the shop.
    panel.BtnAddResPointOnClick();
    EXPECT_EQ(Heard(N::PARCEL_TAB_OPEN), 1u);
    // Without a shop row and without the item nothing opens.
    items->parcel_itemList.clear();
    // The page is not built again, so the button must look up the shop row when it is tapped.
    WriteLifeTables(false);
    // The shop and the bag were both opened above; without clearing, the two zero counts below
    // could not hold.
    capture->ClearHeard();
    panel.BtnAddResPointOnClick();
    EXPECT_EQ(Heard(N::SHOPVIEW_QUICK_BUG), 0u);
    EXPECT_EQ(Heard(N::PARCEL_TAB_OPEN), 0u);
    panel.BtnSpriteOnClick();
    const host::Notification* elf = Last(N::ELFVIEW_OPEN);
    ASSERT_NE(elf, nullptr);
    const auto& body = std::any_cast<const std::vector<std::any>&>(elf->Body());
    EXPECT_EQ(std::any_cast<std::int32_t>(body[0]), 1);
    // The body carries the name of the kind being made, here cooking, which is still selected from
    // the page's opening.
    EXPECT_EQ(std::any_cast<std::string>(body[1]), "烹饪");
}

}  // namespace
}  // namespace life_test
