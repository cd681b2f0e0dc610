// The gem quick level-up window on the manual clock: the need of a hole's gem in level-1 gems, the
// bag gems it takes first and the chamber purchases for the rest (allowances, the shift down a
// level and the drop of what rounding up bought too much), counts that hold over recomputes, the
// request or the exchange when copper is short, and the window closing after a reply that reaches
// the top of the quick level-up or when the hole holds nothing a recipe raises.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/records/GemVO.h"
#include "core/records/ItemVO.h"
#include "features/enhance/GemAgreement.h"
#include "features/enhance/GemProxy.h"
#include "features/enhance/gems/GemBuy.h"
#include "features/enhance/gems/GemQuickUpLevelMediator.h"
#include "features/enhance/gems/GemQuickUpLevelView.h"
#include "features/enhance/gems/UseGemParts.h"
#include "features/items/model/ItemProxy.h"
#include "features/shops/CommerceViewProxy.h"
#include "login/RoleTablesFixture.h"
#include "role/ResourcePointProxy.h"

namespace gem_quick_up_level_test {
namespace {

using N = NotificationConstant;

// Opens the quick level-up window on hole 1 of slot 1 and checks how it fills the need from the
// hole, the bag and the chamber, and what it then sends. Amounts are counted in level-1 gems,
// where a gem of level L is worth 3^(L-1); raising level 2 to level 3 thus needs 9, of which the
// hole's own gem gives 3. Tests set hole, bag, allowances and copper before Open, because the
// setters change proxy data without a notification. Later changes need an update or a reply before
// the window takes them in.
constexpr std::int32_t Gem(std::int32_t kind, std::int32_t level) {
    return 600000 + 100 * (kind - 1) + level;
}

// Builds its own facade with the four proxies the tests fill and the window's mediator, and reads
// results from the mediator's counts, the view's texts and the recorded notifications.
class GemQuickUpLevelTest : public login_test::RoleTablesTest {
protected:
    void SetUp() override {
        RoleTablesTest::SetUp();
        // Four kinds of gems of levels 1 to 8, each level made of three of the one below; the
        // worths 3^(L-1); the chamber sells red gems of levels 1 to 3 (rows 11 to 13), 100 each.
        std::string items, recipes;
        // The attribute is 30 a level, so the step from level 2 to level 3 shows 60 and 90.
        for (int kind = 1; kind <= 4; ++kind)
            for (int level = 1; level <= 8; ++level) {
                items += "<R id=\"" + std::to_string(Gem(kind, level)) + "\" name=\"宝石" +
                         std::to_string(level) +
                         "\" type=\"1\" subType=\"17\" packTab=\"3\" max=\"999\" quality=\"2\" icon=\"g\" "
                         "gemType=\"" +
                         std::to_string(kind) + "\" gemLv=\"" + std::to_string(level) +
                         "\" gemPositon1=\"1\" gemAtb1=\"1|" + std::to_string(30 * level) +
                         "\" gemPositon2=\"0\" gemAtb2=\"\"/>";
                // Level 8 is made but never used up, so it has no recipe. Row 2, for example,
                // turns three of Gem(1, 2) into one Gem(1, 3).
                if (level < 8)
                    recipes += "<R id=\"" + std::to_string(100 * (kind - 1) + level) + "\" type=\"" +
                               std::to_string(kind) + "\" typeIcon=\"t\" makeItem=\"" +
                               std::to_string(Gem(kind, level + 1)) + "\" gemItem=\"" +
                               std::to_string(Gem(kind, level)) + "|3\" costItem=\"\" chance=\"100\"/>";
            }
        std::string goods;
        // The prices 1000, 3000 and 9000 follow the worths 1, 3 and 9, so an equal worth costs the
        // same whichever level is bought.
        for (int level = 1; level <= 3; ++level)
            goods += "<R id=\"1" + std::to_string(level) + "\" type=\"2\" tab=\"1\" itemId=\"" +
                     std::to_string(Gem(1, level)) + "\" resourceType=\"100002\" price=\"" +
                     std::to_string(level == 1   ? 1000
                                    : level == 2 ? 3000
                                                 : 9000) +
                     "\" oneTimeMaxNum=\"99\" limitType=\"1\" limitNum=\"100\"/>";
        Tables({"NewItem", "GemCompose", "SystemParam", "CommerceShop", "Attribute"},
               {{"NewItem", R(items)},
                {"GemCompose", R(recipes)},
                {"SystemParam",
                 R(R"(<R id="13" param="1|2|3|4|1|2|3|4"/><R id="19" param="1|3|9|27|81|243|729|2187"/>)")},
                {"CommerceShop", R(goods)},
                {"Attribute", R(R"(<R id="1" name="臂力" isPercent="0"/>)")}});
        // The first function registers the proxies and the second the mediator; the list names the
        // two notifications the tests look up with LastBody.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<GemProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<CommerceViewProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<GemQuickUpLevelMediator>());
            },
            {N::SEND_QUICKSYNTHESISGEM, N::OPEN_PE_SILVER});
        // Enough for the small purchases here, so only the exchange test runs short, after
        // lowering it.
        SetCopper(100000);
    }
    static std::string R(const std::string& rows) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><RECORDS>" + rows + "</RECORDS>";
    }
    GemQuickUpLevelMediator& Quick() {
        return *dynamic_cast<GemQuickUpLevelMediator*>(
            facade->RetrieveMediator(GemQuickUpLevelMediator::NAME));
    }
    // Null while the window is closed, which is how the tests see that it has closed.
    GemQuickUpLevelView* View() { return Quick().View(); }
    void SetCopper(std::int32_t amount) {
        facade->RetrieveProxy<ResourcePointProxy>()->SetNumById(100002, amount, amount);
    }
    // Hole 2 is open and empty and hole 3 locked; only hole 1 matters to the window.
    void SetHole1(std::int32_t value) {
        facade->RetrieveProxy<GemProxy>()->gemList[0] = GemVO{1, value, 1, 0};
    }
    void HoldGem(std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        item->index = ++cell_;
        item->itemId = itemId;
        item->num = num;
        // The same sub type as in the item rows above, which the bag gems need to carry
        // themselves.
        item->subType = 17;
        facade->RetrieveProxy<ItemProxy>()->UpateItem({item});
    }
    // Reports a count as already bought from a chamber row; each row allows 100, so 98 leaves 2.
    void Bought(std::int32_t row, std::int32_t count) {
        facade->RetrieveProxy<CommerceViewProxy>()->OnPriceList({{row, CommerceData{row, 0, count, 0}}});
    }
    // The window for hole 1 of slot 1.
    void Open() {
        Say(N::OPEN_GEM_QUICKUPLEVEL, GemQuickUpLevelVO{1, 1});
        // The window does not appear at once, so frames run until the view exists.
        ASSERT_TRUE(FramesUntil([&] { return View() != nullptr; }));
    }
    static bool Shown(const host::Component* c) { return c && c->GetGameObject().ActiveSelf(); }
    // Chosen count of each shown left cell and of each right cell (-1 when hidden).
    std::vector<std::int32_t> Used() {
        std::vector<std::int32_t> counts;
        // Hidden cells are left out, so an empty list means that nothing is offered from the bag.
        for (const UseGemParts* cell : Quick().UseCells())
            if (Shown(cell)) counts.push_back(cell->gemCount);
        return counts;
    }
    std::vector<std::int32_t> ToBuy() {
        std::vector<std::int32_t> counts;
        // Hidden cells keep their place as -1, so the position always gives the level: {6, 0, -1}
        // is six of level 1, none of level 2 and no level-3 cell.
        for (const GemBuy* cell : Quick().BuyCells()) counts.push_back(Shown(cell) ? cell->gemCount : -1);
        return counts;
    }
    // Searches from the newest backwards and gives null if the name was not heard. The pointer
    // reaches into the facade's record, so read it before causing further notifications.
    const std::any* LastBody(const std::string& name) const {
        for (auto it = facade->heard.rbegin(); it != facade->heard.rend(); ++it)
            if (it->name == name) return &it->body;
        return nullptr;
    }

    std::int32_t cell_ = 0;
};

TEST_F(GemQuickUpLevelTest, ALevelTwoHoleNeedsNineAndAnEmptyBagBuysSix) {
    SetHole1(Gem(1, 2));
    Open();
    // The target is level 3, worth 3 × 3 = 9.
    EXPECT_EQ(Quick().NeedGemCount, 9);
    EXPECT_EQ(Quick().CanUseGemCount, 3) << "the hole's own gem counts";
    EXPECT_EQ(Quick().PreBuyGemCount, 6);
    EXPECT_EQ(Used(), (std::vector<std::int32_t>{}));
    EXPECT_EQ(ToBuy(), (std::vector<std::int32_t>{6, 0, -1})) << "no level-3 cell for a level-3 gem";
    // Six level-1 gems at 1000 each.
    EXPECT_EQ(Quick().PreBuyPrice, 6000);
    // Both numbers have the same colour because the planned 9 meets the need of 9.
    EXPECT_EQ(View()->CountText->text, "<color=#1c2832>9</color>/<color=#1c2832>9</color>");
    EXPECT_EQ(View()->PriceText1->text, "<color=#1c2832>6000</color>");
    EXPECT_EQ(View()->TargetLevelText->text, "3");
    EXPECT_EQ(View()->NowAttrText->text, "60");
    EXPECT_EQ(View()->TargetAttrText->text, "90");
    // The first circle shows the hole's own 3 of 9, the second the total with the purchases.
    EXPECT_FLOAT_EQ(View()->Circles->fillAmount, 3.0f / 9.0f);
    EXPECT_FLOAT_EQ(View()->Circles2->fillAmount, 1.0f);
}

TEST_F(GemQuickUpLevelTest, BagGemsCoverTheNeedAndRecomputesKeepTheirCounts) {
    SetHole1(Gem(1, 2));
    HoldGem(Gem(1, 2), 1);
    HoldGem(Gem(1, 1), 5);
    HoldGem(Gem(1, 3), 4);  // the level to make: never offered
    HoldGem(Gem(2, 1), 9);  // another kind
    Open();
    // Higher levels go first: the hole gives 3, the level-2 gem 3 more, and three of the five
    // level-1 gems close the gap to 9.
    EXPECT_EQ(Used(), (std::vector<std::int32_t>{1, 3}));
    // Includes the hole's own 3, not just the bag's 6.
    EXPECT_EQ(Quick().PreUseGemCount, 9);
    EXPECT_EQ(Quick().PreBuyGemCount, 0);
    EXPECT_EQ(ToBuy(), (std::vector<std::int32_t>{0, 0, -1}));
    const std::int64_t first = Quick().CanUseGemCount;
    // Every recompute counts the bag afresh.
    for (int i = 0; i < 3; ++i) Say(N::UPDATE_ROELGEM_ITEM);
    // A recompute that added to the old sum instead of starting over would make this grow with
    // each round.
    EXPECT_EQ(Quick().CanUseGemCount, first);
    EXPECT_EQ(Quick().PreUseGemCount, 9);
    EXPECT_EQ(Used(), (std::vector<std::int32_t>{1, 3}));
}

TEST_F(GemQuickUpLevelTest, SmallAllowancesShiftAndDropThePurchases) {
    SetHole1(Gem(1, 2));
    Bought(11, 98);  // two level-1 gems left
    Bought(12, 90);  // ten level-2 gems left
    Open();
    // Six are missing and level 1 can give only two. Two level-2 gems are worth 2 × 3 = 6 by
    // themselves, so no level-1 purchase remains.
    EXPECT_EQ(ToBuy(), (std::vector<std::int32_t>{0, 2, -1}));
    EXPECT_EQ(Quick().PreBuyGemCount, 6);
    // The allowance still shows 2 although nothing of level 1 is bought now.
    EXPECT_EQ(Quick().BuyCells()[0]->canBuyCount, 2);
    EXPECT_EQ(Quick().BuyCells()[1]->canBuyCount, 10);
}

TEST_F(GemQuickUpLevelTest, TheCellsStepsRefuseWithTipsOrMoveTheCounts) {
    SetHole1(Gem(1, 2));
    HoldGem(Gem(1, 1), 2);
    Open();
    // With the hole's 3 and the bag's 2, four are left to buy and the need is met.
    ASSERT_EQ(Used(), (std::vector<std::int32_t>{2}));
    UseGemParts& bagCell = *Quick().UseCells()[0];
    bagCell.button->onClick.Invoke();
    GemBuy& one = *Quick().BuyCells()[0];
    one.button->onClick.Invoke();
    // The bag cell refuses because both of its gems are in use, the purchase because the need is
    // already covered.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"NowGemUse", "NowGemEnough"}));
    // One fewer from the bag leaves the purchases; the count turns red, one more buy fills it.
    bagCell.CantUse->onClick.Invoke();
    // The hole's 3 plus the one bag gem left; with the four purchases that makes 8 of 9, hence the
    // red.
    EXPECT_EQ(Quick().PreUseGemCount, 4);
    EXPECT_EQ(View()->CountText->text, "<color=#ca0f31>8</color>/<color=#1c2832>9</color>");
    one.button->onClick.Invoke();
    // Five purchases and the 4 in use make 9 again.
    EXPECT_EQ(one.gemCount, 5);
    EXPECT_EQ(Quick().PreBuyPrice, 5000);
    EXPECT_EQ(View()->CountText->text, "<color=#1c2832>9</color>/<color=#1c2832>9</color>");
}

TEST_F(GemQuickUpLevelTest, TheLevelUpSendsOrOffersTheExchangeForTheGap) {
    SetHole1(Gem(1, 2));
    HoldGem(Gem(1, 1), 1);
    // One thousand short: the hole gives 3 and the bag 1, so five gems at 1000 each must be
    // bought.
    SetCopper(4000);
    Open();
    ASSERT_EQ(ToBuy(), (std::vector<std::int32_t>{5, 0, -1}));
    View()->UpLevelBtn->onClick.Invoke();
    EXPECT_EQ(LastBody(N::SEND_QUICKSYNTHESISGEM), nullptr);
    const auto* prompt = std::any_cast<std::vector<std::any>>(LastBody(N::OPEN_PE_SILVER));
    ASSERT_NE(prompt, nullptr);
    ASSERT_EQ(prompt->size(), 2u);
    // The gap, 5000 - 4000, not the full price.
    EXPECT_EQ(std::any_cast<std::int32_t>((*prompt)[0]), 1000);
    EXPECT_EQ(View()->PriceText2->text, "<color=#ca0f31>50</color>");
    // The cast copies the function out of the record before calling it. Copper is still 4000, so
    // the continuation sends without checking the price again.
    std::any_cast<std::function<void()>>((*prompt)[1])();
    const auto* sent = std::any_cast<SendGemQuickSysnthesisData>(LastBody(N::SEND_QUICKSYNTHESISGEM));
    ASSERT_NE(sent, nullptr);
    ASSERT_EQ(sent->useGemsize, 1);
    EXPECT_EQ(sent->UseGemList[0].Id, Gem(1, 1));
    EXPECT_EQ(sent->UseGemList[0].num, 1);
    // The level-2 cell with count 0 is not listed; only the level-1 purchase goes out.
    ASSERT_EQ(sent->buyGemsize, 1);
    EXPECT_EQ(sent->BuyGemList[0].Id, Gem(1, 1));
    EXPECT_EQ(sent->BuyGemList[0].num, 5);
    EXPECT_EQ(sent->targetItemID, Gem(1, 3));
    EXPECT_EQ(sent->equipSlotIdx, 1);
    EXPECT_EQ(sent->gemIdx, 1);
}

TEST_F(GemQuickUpLevelTest, AShortCountOnlyTips) {
    SetHole1(Gem(1, 2));
    // Levels 1 and 2 are bought out, so the six missing gems cannot be had at any price.
    Bought(11, 100);
    Bought(12, 100);
    Open();
    EXPECT_EQ(Quick().PreBuyGemCount, 0);
    View()->UpLevelBtn->onClick.Invoke();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"GemCountNotEnough"}));
    // Copper is not what is lacking, so no exchange is offered.
    EXPECT_EQ(LastBody(N::OPEN_PE_SILVER), nullptr);
}

TEST_F(GemQuickUpLevelTest, AReplyAtLevelSixClosesAndAtLevelFiveRedraws) {
    SetHole1(Gem(1, 4));
    Open();
    // The new gem has to be in the proxy before the reply, since the window reads the hole when
    // the reply comes.
    SetHole1(Gem(1, 5));
    Say(N::GEMQUICKSYNTHESISRESULT);
    // Stops the test before the view is used if the window closed too early.
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->TargetLevelText->text, "6");
    SetHole1(Gem(1, 6));
    Say(N::GEMQUICKSYNTHESISRESULT);
    // With level 6 reached the window closes instead of offering another step.
    EXPECT_EQ(View(), nullptr);
}

TEST_F(GemQuickUpLevelTest, AHoleWithNothingARecipeRaisesClosesTheWindow) {
    SetHole1(Gem(1, 3));
    Open();
    // An empty hole has no gem for a recipe to raise, so the next update closes the window.
    SetHole1(GemVO::kEmpty);
    Say(N::UPDATE_ROELGEM_ITEM);
    EXPECT_EQ(View(), nullptr);
    // Opening it on an empty hole shows nothing either.
    Say(N::OPEN_GEM_QUICKUPLEVEL, GemQuickUpLevelVO{1, 1});
    // Opening takes frames, so a null view right after the notification would prove nothing.
    Frames(5);
    EXPECT_EQ(View(), nullptr);
}

}  // namespace
}  // namespace gem_quick_up_level_test
