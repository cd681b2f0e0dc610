// The washing tab: the stones of quality 4 or more in the worn and bag lists, the wash's cost in
// its colours, the current and pending attributes on their bars with the compare marks, the two
// refusals and the requests, and the redraw after an answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoulStoneScreensFixture.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "features/soulstone/cells/SoulStoneItemCell.h"
#include "features/soulstone/clear/SoulStoneClearMediator.h"
#include "features/soulstone/clear/SoulStoneClearView.h"
#include "host/log/UserLines.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/tips/PopTips.h"

namespace soulstone_screens_test {
namespace {

using V = SoulStoneClearView;

// Each test puts stones, material and copper into the models, opens the tab with a notification,
// and reads the outcome from the mediator's fields and the view's widgets. The view is found once
// in SetUp and kept as tab; the mediator is looked up through the facade at each use.
class SoulStoneClearTabTest : public SoulStoneScreensTest {
protected:
    void SetUp() override {
        SoulStoneScreensTest::SetUp();
        // Every attribute weighs 1, so a stone's power is the sum of its values times its cell's
        // factor. The property maxima of 200, 100 and 500 set the full length of the bars: an
        // attack of 100 against 200 fills half.
        UseTables({
            {"Attribute", R(R"(<R id="1" name="攻击" isPercent="0" battlePowerParam="1"/>)"
                            R"(<R id="2" name="防御" isPercent="0" battlePowerParam="1"/>)"
                            R"(<R id="3" name="暴击" isPercent="1" battlePowerParam="1"/>)")},
            {"SoulStone",
             R(R"(<R id="520001" backAtbBase="100" soulStoneRemakeCost="105214|2,100002|100"/>)"
               R"(<R id="520006" backAtbBase="100" soulStoneRemakeCost="105214|1,100002|300"/>)")},
            {"SoulStoneProperty",
             R(R"(<R id="11" atbId="1" atbValueMax="200"/><R id="12" atbId="2" atbValueMax="100"/>)"
               R"(<R id="13" atbId="3" atbValueMax="500"/>)")},
        });
        Build([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<SoulStoneClearMediator>());
        });
        tab = &Screen<SoulStoneClearView>();
    }
    SoulStoneClearMediator& Tab() {
        return *dynamic_cast<SoulStoneClearMediator*>(facade->RetrieveMediator(SoulStoneClearMediator::NAME));
    }
    // Calling it again on an open tab starts over: the worn stones are listed and the first of
    // them is chosen.
    void Open() { Say(N::OPEN_SOULSTONE_CLEAR, static_cast<BaseUIView*>(tab)); }
    // Attack 100 and defence 50, critical 250 hundredths as its extra, behind properties 11 to 13.
    ItemVOPtr Washable(std::int32_t index, std::int32_t itemId = 520001) {
        ItemVOPtr stone = Stone(index, itemId, {{1, 100}, {2, 50}}, {{3, 250}});
        // The ids stand in the order of the attributes, the two main ones first and the extra one
        // last. The record is shared, so a list set after Stone() returned still reaches the tab.
        stone->soulStoneAttrIdList = {11, 12, 13};
        return stone;
    }
    std::vector<SoulStoneItemCell*> ShownRows() const {
        std::vector<SoulStoneItemCell*> rows;
        for (std::size_t i = 0; i < tab->LeftSuitParent->ChildCount(); ++i) {
            host::GameObject& child = tab->LeftSuitParent->GetChild(i);
            // Children that are no stone rows, and rows that are hidden, are passed over, so the
            // indexes used in the tests count visible rows only.
            if (auto* row = child.GetComponent<SoulStoneItemCell>(); row && child.ActiveSelf())
                rows.push_back(row);
        }
        return rows;
    }
    static bool Shown(const host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
    static std::string Text(host::Slider* bar, std::size_t child) {
        return V::BarPart(*bar, child).GetComponent<host::Text>()->text;
    }
    static bool Part(host::Slider* bar, std::size_t child) { return V::BarPart(*bar, child).ActiveSelf(); }
    // With no tip waiting it answers an empty text, so a missing refusal fails on the comparison
    // instead of reading from an empty queue.
    static std::string LastTip() { return PopTips::waiting().empty() ? "" : PopTips::waiting().back().text; }

    SoulStoneClearView* tab = nullptr;
};

TEST_F(SoulStoneClearTabTest, ABagOfLowStonesListsNothingAndTheWashSendsNothing) {
    Stone(3, 520002, {{1, 10}});  // quality 3
    // Material and copper are held, so the lack of a chosen stone is what keeps the wash from
    // sending.
    Hold(kMaterial, 5);
    Copper(1000);
    Open();
    EXPECT_TRUE(ShownRows().empty()) << "no worn stone";
    // The second toggle switches the tab to the bag, which is type 1; the quality 3 stone lying
    // there is still not listed.
    tab->toggleList[1]->SetIsOn(true);
    EXPECT_EQ(Tab().type, 1);
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_TRUE(tab->LeftTip->ActiveSelf());
    // Without a chosen stone there is no cost to read, so the price and the count are bare zeros
    // with no colour tag.
    EXPECT_EQ(tab->Price->text, "0");
    EXPECT_EQ(tab->Num->text, "0/0");
    EXPECT_FALSE(Shown(tab->ResultBtn));
    EXPECT_FALSE(Shown(tab->AddMaterialBtn));
    EXPECT_TRUE(tab->AttrRightTip->ActiveSelf());
    EXPECT_FALSE(tab->AttrRightObj->ActiveSelf());
    EXPECT_TRUE(tab->ItemCellView->IsEmpty());
    for (host::Slider* bar : tab->AttrLeft) {
        EXPECT_EQ(bar->Value(), 0);
        EXPECT_EQ(Text(bar, V::kBarName), "");
    }
    Press(tab->ClearBtn);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SoulStoneClearTabTest, TwoMainAttributesAndOneExtraFillRowsZeroToThreeAtTheCellsFactor) {
    Levels({1});  // factor 1.3
    Washable(4001);
    Open();
    ASSERT_EQ(ShownRows().size(), 1u);
    EXPECT_EQ(Tab().chooseItemVO->index, 4001);
    EXPECT_EQ(Tab().backAtbBase, 100);
    // Row 0 holds the power; the attributes begin at row 1, the main ones before the extra one.
    host::Slider* const* bars = tab->AttrLeft.data();
    EXPECT_EQ(Text(bars[0], V::kBarName), "战斗力");
    EXPECT_EQ(Text(bars[0], V::kBarValue), "520") << "1.3 × (100 + 50 + 250)";
    EXPECT_EQ(bars[0]->Value(), 0);
    EXPECT_EQ(Text(bars[1], V::kBarName), "攻击");
    EXPECT_EQ(Text(bars[1], V::kBarValue), "130");
    EXPECT_FLOAT_EQ(bars[1]->Value(), 0.5f);
    EXPECT_EQ(Text(bars[2], V::kBarValue), "65");
    EXPECT_FLOAT_EQ(bars[2]->Value(), 0.5f);
    EXPECT_EQ(Text(bars[3], V::kBarName), "暴击");
    // Percentages are kept in hundredths: 250 × 1.3 is 325, which reads 3.25%.
    EXPECT_EQ(Text(bars[3], V::kBarValue), "3.25%");
    // The 650 is the property's maximum of 500 times the factor 1.3, so the bar stands at about
    // 0.385.
    EXPECT_FLOAT_EQ(bars[3]->Value(), 250.0f / 650.0f);
    for (std::size_t r = 0; r < 4; ++r) {
        EXPECT_TRUE(Part(bars[r], V::kBarName)) << r;
        EXPECT_FALSE(Part(bars[r], V::kBarLower)) << "no marks on the left";
    }
    // Three attributes end at row 3. Rows 4 and 5 must hide all their parts, from the name to the
    // higher mark, or they would show as empty entries.
    for (std::size_t r = 4; r < 6; ++r)
        for (std::size_t child = V::kBarName; child <= V::kBarHigher; ++child)
            EXPECT_FALSE(Part(bars[r], child)) << r << " " << child;
    // Nothing pending: the plain wash button and the hint.
    EXPECT_TRUE(Shown(tab->ClearBtn));
    EXPECT_FALSE(Shown(tab->SaveBtn));
    EXPECT_TRUE(Shown(tab->info2));
}

TEST_F(SoulStoneClearTabTest, TheCostReadsInItsColoursAndTheChecksAskForOneMaterialAndThePrice) {
    Washable(4001);
    Hold(kMaterial, 1);  // the row asks for 2
    Copper(100);         // exactly the price
    Open();
    // One of the two needed materials turns the count red, while a price that is met exactly keeps
    // the dark colour.
    EXPECT_EQ(tab->Num->text, "<color=#ca0f31>1</color>/2");
    EXPECT_EQ(tab->Price->text, "<color=#17334b>100</color>");
    EXPECT_FALSE(Shown(tab->AddMaterialBtn));
    EXPECT_EQ(tab->ItemCellView->itemPo ? tab->ItemCellView->itemPo->id : 0, kMaterial);
    // One held material is enough for the request, though the row asks for two. The expected bytes
    // are a big-endian length of 6, then in little-endian order the command 0x1BC5 (7109) and the
    // stone's index 0x0FA1 (4001).
    Press(tab->ClearBtn);
    EXPECT_EQ(Sent(),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0xC5, 0x1B, 0xA1, 0x0F, 0x00, 0x00}}));

    // One copper below the price is the smallest possible shortage; it turns the price red and the
    // press ends in a tip.
    Copper(99);
    Open();
    EXPECT_EQ(tab->Price->text, "<color=#ca0f31>100</color>");
    Press(tab->ClearBtn);
    EXPECT_EQ(LastTip(), "铜钱不足");
    // The material has to leave both lists before the notification makes the tab count again.
    // Copper is still 99 at the next press, so the material tip also proves that the material is
    // checked before the price.
    Items().parcel_itemList.clear();
    Items().m_itemList.clear();
    Say(N::UPDATE_PARCEL_ITEM);
    EXPECT_TRUE(Shown(tab->AddMaterialBtn));
    Press(tab->ClearBtn);
    EXPECT_EQ(LastTip(), "材料不足");
    EXPECT_TRUE(Sent().empty());
    Press(tab->AddMaterialBtn);
    ASSERT_NE(Last<std::vector<std::int32_t>>(N::SHOW_GET_WAY_VIEW), nullptr);
    EXPECT_EQ(*Last<std::vector<std::int32_t>>(N::SHOW_GET_WAY_VIEW),
              (std::vector<std::int32_t>{kMaterial, 1}));
}

TEST_F(SoulStoneClearTabTest, APendingResultComparesAndSavingItShowsTheWashButtonAgain) {
    Levels({1});
    Washable(4001);
    Washable(4006, 520006);
    Hold(kMaterial, 5);
    Copper(1000);
    Open();
    ASSERT_EQ(ShownRows().size(), 2u);
    // The second stone takes the choice here, so the answer for 4001 below has to move it back.
    ShownRows()[1]->OnClick();
    EXPECT_EQ(Tab().chooseItemVO->index, 4006);
    EXPECT_TRUE(ShownRows()[1]->Select->ActiveSelf());
    EXPECT_FALSE(ShownRows()[0]->Select->ActiveSelf());

    // The server's roll arrives in a new record of the stone, then the answer.
    ItemVOPtr washed = Washable(4001);
    // Against the current 100, 50 and 250 this roll is better, worse and equal, which covers all
    // three states of the marks. At factor 1.3 it reads 156 over 130 and 52 under 65, and the
    // power is 1.3 × 410 = 533 over 520.
    washed->soulStoneClearAttrList = {{1, 120}, {2, 40}};
    washed->soulStoneClearHAttrList = {{3, 250}};
    // The new record must be in the item model before the answer is raised, because the answer
    // carries only the index and the redraw fetches the stone by it.
    Items().UpateItem({washed});
    Say(N::SOULSTONE_CLEAR_SUC, std::int32_t{4001});
    EXPECT_EQ(Tab().type, 0);
    // Pointers are compared: the tab must let go of the record it drew before and hold the new
    // one.
    EXPECT_EQ(Tab().chooseItemVO, washed);
    EXPECT_FALSE(Shown(tab->ClearBtn));
    EXPECT_TRUE(Shown(tab->ClearBtn2));
    EXPECT_TRUE(Shown(tab->SaveBtn));
    EXPECT_TRUE(tab->AttrRightObj->ActiveSelf());
    EXPECT_FALSE(tab->AttrRightTip->ActiveSelf());
    host::Slider* const* right = tab->AttrRight.data();
    EXPECT_EQ(Text(right[0], V::kBarValue), "533");
    EXPECT_FALSE(Part(right[0], V::kBarLower));
    EXPECT_TRUE(Part(right[0], V::kBarHigher));
    EXPECT_EQ(Text(right[1], V::kBarValue), "156");
    EXPECT_TRUE(Part(right[1], V::kBarHigher));
    EXPECT_TRUE(Part(right[2], V::kBarLower));
    EXPECT_FALSE(Part(right[3], V::kBarLower));
    EXPECT_FALSE(Part(right[3], V::kBarHigher));
    EXPECT_EQ(Text(tab->AttrLeft[1], V::kBarValue), "130") << "the left keeps the current attributes";

    // Washing again asks at once; saving sends the stone's index.
    Press(tab->ClearBtn2);
    Press(tab->SaveBtn);
    EXPECT_EQ(Sent(),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0xC5, 0x1B, 0xA1, 0x0F, 0x00, 0x00},
                                         {0x00, 0x00, 0x00, 0x06, 0xC6, 0x1B, 0xA1, 0x0F, 0x00, 0x00}}));
    // The saved record has the rolled values as its current attributes and no pending lists, and
    // that absence brings back the plain wash button.
    ItemVOPtr saved = Stone(4001, 520001, {{1, 120}, {2, 40}}, {{3, 250}});
    saved->soulStoneAttrIdList = {11, 12, 13};
    std::vector<std::string> lines;
    // SetSink returns the sink it replaces. That one must be put back before the test ends, since
    // the sink set here writes into a local vector.
    const host::UserLines::Sink before =
        host::UserLines::SetSink([&lines](const std::string& line) { lines.push_back(line); });
    Say(N::SOULSTONE_CLEAR_SUC, std::int32_t{4001});
    host::UserLines::SetSink(before);
    EXPECT_EQ(lines, (std::vector<std::string>{"soulstone: stone 4001 wash saved, power 533"}));
    EXPECT_TRUE(Shown(tab->ClearBtn));
    EXPECT_FALSE(Shown(tab->ClearBtn2));
    EXPECT_FALSE(Shown(tab->SaveBtn));
    EXPECT_FALSE(tab->AttrRightObj->ActiveSelf());
    EXPECT_EQ(Text(tab->AttrLeft[1], V::kBarValue), "156");
}

TEST_F(SoulStoneClearTabTest, ABagStonesAnswerListsTheBagWithoutMovingTheToggles) {
    Washable(4001);
    Washable(12, 520006);
    Hold(kMaterial, 5);
    Open();
    // Index 12 lies in the bag, so the answer alone sets the type to 1, while the first toggle
    // stays on.
    Say(N::SOULSTONE_CLEAR_SUC, std::int32_t{12});
    EXPECT_EQ(Tab().type, 1);
    ASSERT_NE(Tab().chooseItemVO, nullptr);
    EXPECT_EQ(Tab().chooseItemVO->index, 12);
    EXPECT_TRUE(tab->toggleList[0]->IsOn());
    // Reopening lists the worn stones and chooses the first again.
    Open();
    EXPECT_EQ(Tab().type, 0);
    EXPECT_EQ(Tab().chooseItemVO->index, 4001);
    // A stone with no property ids draws empty bars, logged.
    ItemVOPtr bare = Stone(4001, 520001, {{1, 100}});
    Say(N::SOULSTONE_CLEAR_SUC, std::int32_t{4001});
    EXPECT_EQ(Tab().chooseItemVO, bare);
    // Without a property id there is no maximum to measure against, so the fill is 0, yet the
    // value of 100 is still written.
    EXPECT_EQ(tab->AttrLeft[1]->Value(), 0);
    EXPECT_EQ(Text(tab->AttrLeft[1], V::kBarValue), "100");
    EXPECT_TRUE(Logged("names no property"));
}

}  // namespace
}  // namespace soulstone_screens_test
