// The set-up tab on the manual clock: the cells' locks by the role's level and their clicks, the
// panel of a cell (worn stone first, then the bag stones best first, with the red point), an empty
// cell, the level frames, redraws, the recommended suits and the buttons to the other screens.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "SoulStoneWindowFixture.h"
#include "features/soulstone/cells/SoulStoneCell.h"
#include "features/soulstone/cells/SoulStoneOperationItem.h"
#include "features/soulstone/suits/SuitContent.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"

namespace soulstone_window_test {
namespace soul_stone_set_up_test {
namespace {

void Press(host::Button* button) {
    ASSERT_NE(button, nullptr);
    PointerClickListener::Get(button->GetGameObject()).onClick(&button->GetGameObject());
}

class SoulStoneSetUpTest : public SoulStoneWindowTest {
protected:
    bool PanelShown() { return SetUpView().SoulStoneEquipBg->GetGameObject().ActiveSelf(); }
    SoulStoneCell& Cell(int number) { return *SetUpView().cells[static_cast<std::size_t>(number - 1)]; }
    void Choose(int number) { Press(SetUpView().SoulStoneCellBtnList[static_cast<std::size_t>(number - 1)]); }
};

TEST_F(SoulStoneSetUpTest, CellsOpenByTheRoleLevel) {
    struct Case {
        std::int32_t level;
        int firstLocked;  // 17: none
        bool text, text2;
    };
    for (const Case& c : {Case{67, 6, true, true}, Case{68, 11, false, true}, Case{70, 17, false, false}}) {
        SCOPED_TRACE(c.level);
        Role().level = c.level;
        Open(0, N::OPEN_SOULSTONE_SETUP);
        for (int cell = 1; cell <= 16; ++cell)
            EXPECT_EQ(Cell(cell).Lock->ActiveSelf(), cell >= c.firstLocked) << "cell " << cell;
        EXPECT_EQ(SetUpView().Text->GetGameObject().ActiveSelf(), c.text);
        EXPECT_EQ(SetUpView().Text2->GetGameObject().ActiveSelf(), c.text2);
        // A locked cell keeps the panel closed; an open one opens it.
        EXPECT_FALSE(PanelShown());
        if (c.firstLocked <= 16) {
            Choose(c.firstLocked);
            EXPECT_FALSE(PanelShown());
            EXPECT_EQ(SetUpTab().nowSelectSoulStoneIndex, c.firstLocked);
        }
        Choose(c.firstLocked - 1);
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(SetUpTab().nowSelectSoulStoneIndex, c.firstLocked - 1);
    }
}

TEST_F(SoulStoneSetUpTest, ThePanelListsTheWornStoneThenTheBagsBestFirst) {
    Role().level = 60;
    // An empty cell with a stone in the bag lights its dot; a locked one never does.
    Hold({Stone(4001, 520001, 50), Stone(3, 520002, 45), Stone(4, 520002, 60), Stone(5, 520006, 10)});
    CellLevels({0, 0, 0, 0, 0, 0});
    Open(0, N::OPEN_SOULSTONE_SETUP);
    SoulStoneCell& first = Cell(1);
    ASSERT_NE(first.RedPoint, nullptr) << "the fixture's cells have their red point";
    EXPECT_TRUE(first.RedPoint->ActiveSelf());
    EXPECT_TRUE(first.Quality->GetGameObject().ActiveSelf());
    EXPECT_EQ(first.Quality->sprite.name, "SoulStone_Icon_Bg_Yellow");
    EXPECT_FALSE(Cell(2).Quality->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Cell(2).RedPoint->ActiveSelf());
    EXPECT_FALSE(Cell(6).RedPoint->ActiveSelf());

    Choose(1);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(SetUpView().SoulStoneCellInfo->text, "1号绝学格     0级");
    EXPECT_FALSE(SetUpView().NoSoulStone->GetGameObject().ActiveSelf());
    const std::vector<SoulStoneOperationItem*> rows = SetUpTab().StoneRows();
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::string> powers;
    std::vector<int> types;
    for (SoulStoneOperationItem* row : rows) {
        powers.push_back(row->SoulStonePower->text);
        types.push_back(row->type);
    }
    EXPECT_EQ(powers, (std::vector<std::string>{"100", "120", "90"}));
    EXPECT_EQ(types, (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(rows[0]->Itemvo->index, 4001);

    // The entrance: 25 below, back at height 0 and fully visible after 0.4 s.
    host::GameObject& panel = SetUpView().SoulStoneEquipBg->GetGameObject();
    EXPECT_FLOAT_EQ(SetUpView().SoulStoneEquipAlpha->alpha, 0.0f);
    Frames(20);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(SetUpView().SoulStoneEquipAlpha->alpha, 1.0f);

    // The cell's stones change: the next redraw shows the panel anew, and it stays open.
    Items().Reset();
    Hold({Stone(4001, 520001, 50)});
    Say(N::UPDATE_SOULSTONE_SETUP);
    EXPECT_TRUE(PanelShown());
    ASSERT_EQ(SetUpTab().StoneRows().size(), 1u);
    EXPECT_FALSE(Cell(1).RedPoint->ActiveSelf());
    Press(SetUpView().CloseSoulStoneEquipView);
    EXPECT_FALSE(PanelShown());
}

TEST_F(SoulStoneSetUpTest, AnEmptyCellSaysSoAndARedrawBeforeAChoiceLeavesThePanelAlone) {
    Open(0, N::OPEN_SOULSTONE_SETUP);
    Say(N::UPDATE_SOULSTONE_SETUP);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(SetUpTab().nowSelectSoulStoneIndex, 0);
    Choose(2);
    EXPECT_TRUE(SetUpView().NoSoulStone->GetGameObject().ActiveSelf());
    EXPECT_EQ(SetUpView().NoSoulStone->text, "soulStoneName2");
    EXPECT_TRUE(SetUpTab().StoneRows().empty());
    // Opening the tab again closes the panel; a reset forgets the cell.
    Open(0, N::OPEN_SOULSTONE_SETUP);
    EXPECT_FALSE(PanelShown());
    SetUpTab().Reset();
    EXPECT_EQ(SetUpTab().nowSelectSoulStoneIndex, 0);
}

TEST_F(SoulStoneSetUpTest, LevelFramesAgainstTheHighestLevelPerCell) {
    // 160 upgrade steps over sixteen cells: ten a cell.
    CellLevels({10, 9, 0, 11});
    Open(0, N::OPEN_SOULSTONE_SETUP);
    struct Case {
        int cell;
        bool shown;
        const char* sprite;
    };
    for (const Case& c : {Case{1, true, "SoulStone_Fream_Bg2"}, Case{2, true, "SoulStone_Fream_Bg1"},
                          Case{3, false, ""}, Case{4, true, "SoulStone_Fream_Bg2"}}) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(Cell(c.cell).frame->GetGameObject().ActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Cell(c.cell).frame->sprite.name, c.sprite);
        }
    }
    // No cells to share the steps: no maximum, so any level shows the full frame.
    Cell(2).RefreshBgFrame(&Model(), 2, 0);
    EXPECT_EQ(Cell(2).frame->sprite.name, "SoulStone_Fream_Bg2");
}

TEST_F(SoulStoneSetUpTest, RecommendedSuitsAndTheButtonsToOtherScreens) {
    Hold({Stone(4001, 520001, 50)});
    Items().getEquip_SoulStoneList()[0]->soulStoneSuitAffixList = {3001, 3003};
    Open(0, N::OPEN_SOULSTONE_SETUP);
    const std::vector<SuitContent*> suits = SetUpTab().SuitRows();
    ASSERT_EQ(suits.size(), 1u);
    EXPECT_EQ(suits[0]->suitId, 301);
    EXPECT_EQ(suits[0]->SuitCount->text, "2/3");
    EXPECT_TRUE(suits[0]->LockIcon->GetGameObject().ActiveSelf());
    // A redraw reuses the row.
    Say(N::UPDATE_SOULSTONE_SETUP);
    EXPECT_EQ(SetUpTab().SuitRows(), suits);

    Choose(3);
    SoulStoneSetUpView& view = SetUpView();
    Press(view.Btn_Make);
    const auto* make = Last<std::vector<std::any>>(N::OPEN_SOULSTONE_SOMEONE_TAB);
    ASSERT_TRUE(make && make->size() == 2);
    EXPECT_EQ(std::any_cast<std::int32_t>((*make)[0]), 4);
    EXPECT_EQ(std::any_cast<std::int32_t>((*make)[1]), 3);
    Press(view.Btn_Stall);
    const auto* stall = Last<std::vector<std::int32_t>>(N::STALL_OPEN_AND_SEARCH_TYPE);
    ASSERT_NE(stall, nullptr);
    EXPECT_EQ(*stall, (std::vector<std::int32_t>{16, 3, 0, 0, 0, -1}));
    const std::pair<host::Button*, const char*> plain[] = {
        {view.Btn_Attribute, N::OPEN_SOULSTONE_ATTRIBUTE}, {view.Btn_Stage, N::OPEN_SOULSTONE_UPSTAGE},
        {view.Btn_Pokedex, N::OPEN_SOULSTONE_POKEDEX},     {view.Btn_Transfer, N::OPEN_SOULSTONE_TRANSFER},
        {view.Btn_Decompose, N::OPEN_SOULSTONE_DECOMPOSE}, {view.Btn_Sprite, N::ELFVIEW_OPEN},
    };
    for (const auto& [button, name] : plain) {
        SCOPED_TRACE(name);
        const int before = Count(name);
        Press(button);
        EXPECT_EQ(Count(name), before + 1);
        ASSERT_FALSE(facade->heard.empty());
        EXPECT_EQ(facade->heard.back().name, name);
        EXPECT_FALSE(facade->heard.back().body.has_value());
    }
    // The make button reopens the open window on the making tab.
    Frames(5);
    ASSERT_TRUE(FramesUntil([&] { return Count(N::OPEN_SOULSTONE_MAKE) == 1; }));
    EXPECT_EQ(Window().curTabIndex, 4);
}

}  // namespace
}  // namespace soul_stone_set_up_test
}  // namespace soulstone_window_test
