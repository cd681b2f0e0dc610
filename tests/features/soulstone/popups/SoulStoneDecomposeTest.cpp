// The decomposing popup on the manual clock: the quality tabs and the no-suit filter, choosing and
// letting go, the yield with its seal lines and the colour stones' range, the melting-stone switch
// as the bag's count allows, the refusals, and the request the realm receives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/soulstone/SoulStonePopupFixture.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "features/soulstone/decompose/DecomposeResultCell.h"
#include "features/soulstone/decompose/DecomposeSoulStoneCell.h"
#include "features/soulstone/decompose/DecomposeYield.h"
#include "features/soulstone/decompose/SoulStoneDecomposeMediator.h"
#include "features/soulstone/window/SoulStoneView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/UiDriver.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace soulstone_test {
namespace soul_stone_decompose_test {
namespace {

constexpr std::int32_t kColour = 105210;

bool Shown(const host::GameObject* object) { return object && object->ActiveSelf(); }

class SoulStoneDecomposeTest : public SoulStonePopupTest {
protected:
    void SetUp() override {
        SoulStonePopupTest::SetUp();
        // Stones of quality 3, 4 and 5; two affixes of suit 301 with seal A (one cost 3 and chance
        // 2550, one cost 3 and chance 4000), one of suit 302 with seal B. Each stone yields 2 to 5
        // colour stones, 520005 1 to 4.
        WriteTables(
            {{"SoulStoneSuit",
              Records(
                  R"(<R id="3001" suitid="301" suitname="青龙" partsNumber="2" partsid="1" partsname="角" rank="1" sealGetChance="2550" sealCostCount="105212|3" sealItemId="105301" battlePower="1|2|3|4"/>)"
                  R"(<R id="3002" suitid="301" suitname="青龙" partsNumber="2" partsid="2" partsname="爪" rank="1" sealGetChance="4000" sealCostCount="105212|3" sealItemId="105301" battlePower="1|2|3|4"/>)"
                  R"(<R id="3010" suitid="302" suitname="白虎" partsNumber="1" partsid="1" partsname="牙" rank="2" sealGetChance="5000" sealCostCount="105212|1" sealItemId="105302" battlePower="1|2|3|4"/>)")},
             {"SoulStone", Records(R"(<R id="520003" soulStoneResolve="2|50,3|30,5|20"/>)"
                                   R"(<R id="520004" soulStoneResolve="2|50,5|50"/>)"
                                   R"(<R id="520005" soulStoneResolve="1|50,4|50"/>)"
                                   R"(<R id="520006" soulStoneResolve="x|50"/>)")},
             {"NewItem",
              Records(
                  R"(<R id="520003" name="魂石丙" type="4" subType="1" packTab="1" lv="60" max="1" quality="3"/>)"
                  R"(<R id="520004" name="魂石丁" type="4" subType="1" packTab="1" lv="60" max="1" quality="4"/>)"
                  R"(<R id="520005" name="魂石戊" type="4" subType="2" packTab="1" lv="60" max="1" quality="5"/>)"
                  R"(<R id="520006" name="魂石己" type="4" subType="2" packTab="1" lv="60" max="1" quality="5"/>)"
                  R"(<R id="105212" name="熔炼石" type="2" subType="3" packTab="1" lv="1" max="999" quality="3"/>)"
                  R"(<R id="105210" name="彩石" type="2" subType="3" packTab="1" lv="1" max="999" quality="3"/>)"
                  R"(<R id="105301" name="青龙印" type="2" subType="45" packTab="1" lv="1" max="99" quality="2"/>)"
                  R"(<R id="105302" name="白虎印" type="2" subType="45" packTab="1" lv="1" max="99" quality="2"/>)")},
             {"SystemParam", Records(R"(<R id="272" param="3000"/><R id="277" param="105210"/>)")}});
        ASSERT_TRUE(capture->RegisterMediator(std::make_unique<SoulStoneDecomposeMediator>()));
        popup = capture->RetrieveMediator<SoulStoneDecomposeMediator>(SoulStoneDecomposeMediator::NAME);
        ASSERT_NE(popup, nullptr);
    }

    SoulStoneDecomposeView& Open() {
        Say(N::OPEN_SOULSTONE_DECOMPOSE);
        for (int i = 0; i < 10 && !popup->View(); ++i) Frame();
        EXPECT_NE(popup->View(), nullptr);
        return *popup->View();
    }
    std::vector<std::int32_t> Listed() const {
        std::vector<std::int32_t> indexes;
        for (const ItemVOPtr& stone : popup->SoulStoneList) indexes.push_back(stone->index);
        return indexes;
    }
    // The shown stone rows' bag indexes, and which of them wear the chosen mark.
    std::vector<std::pair<std::int32_t, bool>> Rows() const {
        std::vector<std::pair<std::int32_t, bool>> rows;
        for (DecomposeSoulStoneCell* row : popup->StoneRows())
            if (row->GetGameObject().ActiveSelf())
                rows.emplace_back(row->obj->index, row->chooseItem->GetGameObject().ActiveSelf());
        return rows;
    }
    // The shown yield rows as the player reads them.
    std::vector<std::string> Yield() const {
        std::vector<std::string> lines;
        for (DecomposeResultCell* row : popup->YieldRows())
            if (row->GetGameObject().ActiveSelf())
                lines.push_back(row->Name->text + " " + row->Count->text + " " + row->Probability->text);
        return lines;
    }
    // A tap on the stone icon of the row showing the bag index.
    void TapStone(std::int32_t index) {
        for (DecomposeSoulStoneCell* row : popup->StoneRows())
            if (row->GetGameObject().ActiveSelf() && row->obj->index == index) {
                host::GameObject& icon = row->soulStoneItem->SoulStoneBtn->GetGameObject();
                PointerClickListener::Get(icon).onClick(&icon);
                return;
            }
        ADD_FAILURE() << "no row shows bag " << index;
    }
    void TapMark(std::int32_t index) {
        for (DecomposeSoulStoneCell* row : popup->StoneRows())
            if (row->GetGameObject().ActiveSelf() && row->obj->index == index) return Click(row->chooseItem);
        ADD_FAILURE() << "no row shows bag " << index;
    }

    SoulStoneDecomposeMediator* popup = nullptr;
};

TEST_F(SoulStoneDecomposeTest, TheTabsListBagStonesByQualityAndTheFilterLetsAffixedStonesIn) {
    Bag(1, 520003);                // quality 3: never listed
    Bag(2, 520004);                // quality 4
    Bag(3, 520005);                // quality 5
    Bag(4, 520005, 1, {0, 3001});  // quality 5 with an affix
    Bag(5, kColour, 10);
    SoulStoneDecomposeView& view = Open();
    EXPECT_EQ(popup->type, 0);
    EXPECT_TRUE(view.ToggleList[0]->IsOn());
    EXPECT_TRUE(view.ChooseSuitSoulStoneToggle->IsOn());
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(view.ChooseNum->text, "已选择:0/1");
    EXPECT_TRUE(Shown(view.NonChoose));
    EXPECT_FALSE(Shown(view.NoneProp));
    EXPECT_TRUE(Yield().empty());

    struct Case {
        int tab;
        std::vector<std::int32_t> listed;
    };
    for (const Case& c : {Case{1, {3}}, Case{2, {2}}, Case{0, {2, 3}}}) {
        SCOPED_TRACE(c.tab);
        Flip(view.ToggleList[static_cast<std::size_t>(c.tab)], true);
        EXPECT_EQ(popup->type, c.tab);
        EXPECT_EQ(Listed(), c.listed);
        EXPECT_EQ(Rows().size(), c.listed.size());
    }

    // The filter off lists the affixed stone too and forgets the choice.
    TapStone(2);
    ASSERT_EQ(popup->TempDecomposeList.size(), 1u);
    Flip(view.ChooseSuitSoulStoneToggle, false);
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_TRUE(popup->TempDecomposeList.empty());
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::int32_t, bool>>{{2, false}, {3, false}, {4, false}}));

    // Quality 4 alone with no such stone: the notice, no row.
    items->DeleteItem(2);
    Flip(view.ToggleList[2], true);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Shown(view.NoneProp));
    EXPECT_TRUE(Rows().empty());

    // Every opening starts again on the first tab with the filter on.
    Click(view.CloseBtn);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    Open();
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->type, 0);
    EXPECT_TRUE(view.ChooseSuitSoulStoneToggle->IsOn());
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{3}));
}

TEST_F(SoulStoneDecomposeTest, PlainStonesYieldOneColourLineAtFullChanceAndAStoneIsChosenOnce) {
    Bag(1, 520004);
    Bag(2, 520005);
    Bag(3, 520004);
    SoulStoneDecomposeView& view = Open();
    TapStone(1);
    EXPECT_EQ(view.ChooseNum->text, "已选择:1");
    EXPECT_FALSE(Shown(view.NonChoose));
    EXPECT_EQ(Yield(), (std::vector<std::string>{"彩石 数量：2-5 100%"}));
    TapStone(2);
    TapStone(3);
    // A second tap on a chosen stone (as a mark-less layout lets it through) adds nothing.
    TapStone(3);
    EXPECT_EQ(popup->TempDecomposeList.size(), 3u);
    EXPECT_EQ(view.ChooseNum->text, "已选择:3");
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::int32_t, bool>>{{1, true}, {2, true}, {3, true}}));
    EXPECT_EQ(Yield(), (std::vector<std::string>{"彩石 数量：5-14 100%"}));
    EXPECT_EQ(view.CostMeltingStoneNum->text, "<color=#17334b>0</color>/0");
    EXPECT_FALSE(view.UseMeltingStoneToggle->IsOn());

    // The mark lets a stone go; with none left the hint is back and the yield empty.
    TapMark(2);
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::int32_t, bool>>{{1, true}, {2, false}, {3, true}}));
    EXPECT_EQ(Yield(), (std::vector<std::string>{"彩石 数量：4-10 100%"}));
    TapMark(1);
    TapMark(3);
    EXPECT_EQ(view.ChooseNum->text, "已选择:0");
    EXPECT_TRUE(Shown(view.NonChoose));
    EXPECT_TRUE(Yield().empty());
}

TEST_F(SoulStoneDecomposeTest, TheSpendSwitchFollowsTheMeltingStonesHeldAgainstTheAffixesCost) {
    // Two stones whose affixes name the same seal, each costing 3 melting stones.
    Bag(1, 520005, 1, {3001, 0});
    Bag(2, 520005, 1, {0, 3002});
    Bag(3, 520005, 1, {3010});
    ItemVOPtr melting = Bag(9, SoulStoneDecomposeMediator::kMeltingStone, 4);
    SoulStoneDecomposeView& view = Open();
    Flip(view.ChooseSuitSoulStoneToggle, false);
    TapStone(1);
    TapStone(2);
    EXPECT_EQ(view.CostMeltingStoneNum->text, "<color=#ca0f31>4</color>/6");
    EXPECT_FALSE(view.UseMeltingStoneToggle->IsOn());
    EXPECT_FALSE(popup->useMeltingStone);
    EXPECT_TRUE(Shown(&view.GetMeltingStoneBtn->GetGameObject()));
    // One seal line of count 2 with the chance of the last affix counted, then the range.
    EXPECT_EQ(Yield(), (std::vector<std::string>{"青龙印 数量：2 40%", "彩石 数量：2-8 100%"}));
    // Switched on by hand with too few: off again at once.
    Flip(view.UseMeltingStoneToggle, true);
    EXPECT_FALSE(view.UseMeltingStoneToggle->IsOn());
    EXPECT_FALSE(popup->useMeltingStone);

    // With 6 held the switch turns itself on and every seal is certain.
    melting->num = 6;
    TapStone(3);
    EXPECT_EQ(view.CostMeltingStoneNum->text, "<color=#ca0f31>6</color>/7");
    TapMark(3);
    EXPECT_EQ(view.CostMeltingStoneNum->text, "<color=#17334b>6</color>/6");
    EXPECT_TRUE(view.UseMeltingStoneToggle->IsOn());
    EXPECT_TRUE(popup->useMeltingStone);
    EXPECT_FALSE(Shown(&view.GetMeltingStoneBtn->GetGameObject()));
    EXPECT_EQ(Yield(), (std::vector<std::string>{"青龙印 数量：2 100%", "彩石 数量：2-8 100%"}));
    // Off by hand: the table chances again, and the switch stays off on the next choice.
    Flip(view.UseMeltingStoneToggle, false);
    EXPECT_EQ(Yield(), (std::vector<std::string>{"青龙印 数量：2 40%", "彩石 数量：2-8 100%"}));

    // The way to get more.
    Click(view.GetMeltingStoneBtn);
    ASSERT_NE(Last<std::vector<std::int32_t>>(N::SHOW_GET_WAY_VIEW), nullptr);
    EXPECT_EQ(*Last<std::vector<std::int32_t>>(N::SHOW_GET_WAY_VIEW), (std::vector<std::int32_t>{105212, 1}));
}

TEST_F(SoulStoneDecomposeTest, FaultyRowsDropOnlyTheirShareAndTheColourLineNeedsTheLastStonesRow) {
    // Affix 3999 has no row, stone 520006 a yield that is no number.
    struct Case {
        const char* what;
        std::vector<ItemVOPtr> chosen;
        std::vector<std::string> lines;  // item id, count or range, chance
    };
    const auto stone = [](std::int32_t itemId, std::vector<std::int32_t> affixes) {
        auto item = std::make_shared<ItemVO>();
        item->itemId = itemId;
        item->soulStoneSuitAffixList = std::move(affixes);
        return item;
    };
    const auto text = [](const DecomposeYield& yield) {
        std::vector<std::string> lines;
        for (const DecomposeResultCellVO& line : yield.lines)
            lines.push_back(std::to_string(line.itemId) + " " +
                            (yield.IsColourLine(line)
                                 ? std::to_string(line.minNum) + "-" + std::to_string(line.maxNum)
                                 : std::to_string(line.num)) +
                            " " + DecomposeResultCell::Percent(line.probability));
        return lines;
    };
    const Case cases[] = {
        {"an unknown affix", {stone(520004, {3999, 3010})}, {"105302 1 50%", "105210 2-5 100%"}},
        {"the last stone's row faulty", {stone(520004, {}), stone(520006, {3010})}, {"105302 1 50%"}},
        {"a faulty stone first", {stone(520006, {}), stone(520005, {})}, {"105210 1-4 100%"}},
        {"a stone the table lacks", {stone(520099, {3001})}, {"105301 1 25.5%"}},
        {"nothing chosen", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(text(DecomposeYield::Of(c.chosen, kColour)), c.lines);
    }
    EXPECT_EQ(DecomposeYield::Of({stone(520005, {3001, 3002, 3010})}, kColour).meltingStones, 7);
}

TEST_F(SoulStoneDecomposeTest, DecomposingSendsTheChosenBagIndexesAndTheAnswerRedrawsTheBag) {
    Connect();
    Bag(3, 520004);
    Bag(5, 520004);
    Bag(8, 520005);
    SoulStoneDecomposeView& view = Open();
    // Nothing chosen: nothing sent.
    Click(view.DecomposeBtn);
    TapStone(3);
    TapStone(8);
    Click(view.DecomposeBtn);
    EXPECT_EQ(Requests(1), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x12, 0xC4, 0x1B, 0x02, 0x00,
                                                       0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x08, 0x00,
                                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}));
    // The server removes the stones and answers; the bag is listed afresh, nothing chosen.
    items->DeleteItem(3);
    items->DeleteItem(8);
    Bag(9, SoulStoneDecomposeMediator::kMeltingStone, 2);
    Feed(&Message::SoulStoneMessage::SoulStoneDecompose, {});
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{5}));
    EXPECT_TRUE(popup->TempDecomposeList.empty());
    EXPECT_TRUE(Shown(view.NonChoose));
    EXPECT_EQ(view.ChooseNum->text, "已选择:0/1");
    ASSERT_NE(popup->itemVo, nullptr);
    EXPECT_EQ(popup->itemVo->num, 2);
    EXPECT_FALSE(Shown(&view.GetMeltingStoneBtn->GetGameObject()));
}

TEST_F(SoulStoneDecomposeTest, SpendingMeltingStonesTheBagNoLongerHoldsIsRefusedWithItsTip) {
    Connect();
    Bag(3, 520005, 1, {3010});
    ItemVOPtr melting = Bag(9, SoulStoneDecomposeMediator::kMeltingStone, 1);
    SoulStoneDecomposeView& view = Open();
    Flip(view.ChooseSuitSoulStoneToggle, false);
    TapStone(3);
    ASSERT_TRUE(popup->useMeltingStone);
    // The bag's stack went away after the switch turned on.
    items->DeleteItem(9);
    popup->itemVo = nullptr;
    Click(view.DecomposeBtn);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"熔炼石不足！"}));
    EXPECT_EQ(popup->TempDecomposeList.size(), 1u);
    // Spending none, it goes.
    Flip(view.UseMeltingStoneToggle, false);
    Click(view.DecomposeBtn);
    EXPECT_EQ(Requests(1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x0E, 0xC4, 0x1B, 0x01, 0x00, 0x00, 0x00, 0x03,
                                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}));
    (void)melting;
}

TEST_F(SoulStoneDecomposeTest, ThePopupSitsInTheSoulStoneWindowsPopupLayerAndStaysLoadedWhenClosed) {
    UIViewLoader::RegisterView<SoulStoneView>(SoulStoneView::kAssetName);
    auto* window = dynamic_cast<SoulStoneView*>(
        UIManager::ShowUI(SoulStoneView::kPath, CanvasLayerOption::Game, false, false, false));
    ASSERT_NE(window, nullptr);
    window->DeclareWidgets();
    SoulStoneDecomposeView& view = Open();
    EXPECT_EQ(view.GetGameObject().Parent(), &window->childUIParent->GetGameObject());
    Click(view.CloseBtn);
    Open();
    EXPECT_EQ(popup->View(), &view);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
}

TEST_F(SoulStoneDecomposeTest, APlayersTapsReachTheTabsTheRowsAndTheDecomposeButton) {
    Connect();
    Bag(3, 520004);
    Bag(8, 520005);
    Open();
    Frame();
    const std::string bg = "UIRoot/CanvasLayers/Game/SoulStoneDecomposeView/Bg/";
    EXPECT_TRUE(host::UiDriver::Click(bg + "ToggleGroup/Toggle2").reached);
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{8}));
    EXPECT_TRUE(host::UiDriver::Click(bg + "ToggleGroup/Toggle1").reached);
    const std::string rows = bg + "LeftScrollView/Viewport/Content/";
    EXPECT_TRUE(host::UiDriver::Click(rows + "DecomposeSoulStoneCell_3/SoulStoneItem").reached);
    EXPECT_TRUE(host::UiDriver::Click(rows + "DecomposeSoulStoneCell_8/SoulStoneItem").reached);
    EXPECT_EQ(popup->TempDecomposeList.size(), 2u);
    EXPECT_TRUE(host::UiDriver::Click(bg + "DecomposeBtn").reached);
    EXPECT_EQ(Requests(1), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x12, 0xC4, 0x1B, 0x02, 0x00,
                                                       0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x08, 0x00,
                                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}));
}

}  // namespace
}  // namespace soul_stone_decompose_test
}  // namespace soulstone_test
