/*
 * Drives the equipment list panel, and the button bar beside an item tip, through notifications,
 * then reads back the drawn host objects. The fixture writes the item tables, builds a facade with
 * the real proxies and mediators, and records chosen notifications. A test fills ItemProxy, opens
 * a slot, waits some frames for the panel and its rows, then taps controls and checks rows, tips
 * and recorded bodies. A tapped wear or take-off button is checked by the notification it raises,
 * so a piece changes cells here when the test itself updates ItemProxy. The bar tests reuse this
 * fixture but hand an item record straight to the tip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "../tips/ItemTipsFixture.h"
#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "features/items/equipment/EquipBtnExpansionMediator.h"
#include "features/items/equipment/EquipBtnExpansionView.h"
#include "features/items/equipment/EquipListItem.h"
#include "features/items/equipment/EquipmentListMediator.h"
#include "features/items/equipment/EquipmentListView.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

using N = NotificationConstant;
using item_tips_test::ItemTipsTest;

// Weapons of qualities 1 to 4, one of another clan, one out of reach, one that can be locked;
// a helmet for a slot with nothing worn.
constexpr const char* kItems =
    R"(<R id="9999" name="" type="0" subType="0" career="0" lv="0" quality="0" icon="" descrip="" canLock="0"/>)"
    R"(<R id="1" name="铁剑" type="2" subType="1" career="0" lv="1" quality="1" icon="i2"/>)"
    R"(<R id="2" name="银剑" type="2" subType="1" career="1" lv="10" quality="2" icon="i2" canLock="1"/>)"
    R"(<R id="3" name="玄铁剑" type="2" subType="1" career="0" lv="20" quality="3" icon="i2"/>)"
    R"(<R id="4" name="神剑" type="2" subType="1" career="0" lv="60" quality="4" icon="i2"/>)"
    R"(<R id="5" name="峨眉刺" type="2" subType="1" career="2" lv="1" quality="4" icon="i2"/>)"
    R"(<R id="6" name="铁盔" type="2" subType="4" career="0" lv="1" quality="2" icon="i2"/>)";

class EquipmentListTest : public ItemTipsTest {
protected:
    // The tables must be written before a test calls Piece, which reads the NewItem row. BodiesOf
    // is asked just for names in the list given last to MakeFacade, so a test on a further
    // notification has to add its name there.
    void SetUp() override {
        ItemTipsTest::SetUp();
        WriteTables({{"NewItem", kItems},
                     {"Attribute", R"(<R id="1" name="攻击" isPercent="0" battlePowerParam="1|1"/>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<PowerProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<PropTipCenterMediator>());
                f.RegisterMediator(std::make_unique<EquipmentListMediator>());
                f.RegisterMediator(std::make_unique<EquipBtnExpansionMediator>());
            },
            {N::SEND_ITEM_EQUIP, N::SEND_ITEM_UNEQUIP, N::EQUIPMENT_TIPS_OPEN, N::EQUIPMENT_LIST_CLOSE,
             N::EQUIPMAKEVIEW_OPEN, N::MAKEVIEW_CURTYPE});
        // Clan 1 and level 40 decide the stocked cases: careers 0 and 1 are listed, career 2 is
        // left out, the level-60 sword cannot be worn, and the make button is shown because 40 is
        // at least 35.
        RoleInfoProxy::Current()->roleBaseInfo().clan = 1;
        RoleInfoProxy::Current()->roleBaseInfo().level = 40;
    }
    // Builds one record for cell `index`; 3001 is the worn weapon cell, small numbers are bag
    // cells. The id needs a row in kItems, as the sub type, and with it the slot that lists the
    // piece, comes from there.
    static ItemVOPtr Piece(std::int32_t index, std::int32_t itemId, std::int32_t attack,
                           std::int32_t locked = 0) {
        auto piece = std::make_shared<ItemVO>();
        piece->index = index;
        piece->itemId = itemId;
        piece->num = 1;
        piece->type = 2;
        piece->packTab = 1;
        piece->locked = locked;
        piece->subType = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId)->subType;
        // Attribute 1 is the one row of the Attribute table above, so the attack value alone sets
        // how the pieces rank by power.
        piece->equipmentAttrList = {{1, attack, 0}};
        return piece;
    }
    static ItemProxy& Items() { return *ItemProxy::Current(); }
    static EquipmentListMediator& List() {
        return *GameFacadeOf()->RetrieveMediator<EquipmentListMediator>(EquipmentListMediator::NAME);
    }
    static EquipBtnExpansionMediator& Bar() {
        return *GameFacadeOf()->RetrieveMediator<EquipBtnExpansionMediator>(EquipBtnExpansionMediator::NAME);
    }
    static host::Facade* GameFacadeOf() { return host::Facade::Current(); }
    // Worn weapon of power 100 in 3001; bag: weaker, stronger, equal, out of reach, other clan.
    void Stock() {
        // Cell 4 asks for level 60 of a level-40 role, and cell 5 is career 2 against clan 1. Its
        // power of 900 would put it ahead of the rest of the bag if the clan were not checked.
        Items().UpateItem({Piece(3001, 3, 100), Piece(1, 1, 50), Piece(2, 2, 200), Piece(3, 3, 100),
                           Piece(4, 4, 300), Piece(5, 5, 900)});
    }
    // Suits a slot that has something to list: with an empty slot and no panel yet, the view never
    // appears and the wait fails. A failed ASSERT leaves just this helper, not the test, so
    // callers check the row count before indexing.
    void Open(std::int32_t slot) {
        Say(N::EQUIPMENT_LIST_OPEN, slot);
        ASSERT_TRUE(FramesUntil([] {
            EquipmentListView* view = List().View();
            return view && view->GetGameObject().ActiveInHierarchy();
        }));
        // The panel being active does not yet mean its rows are drawn; the extra frames give the
        // list time to fill before Rows reads it.
        Frames(3);
    }
    // The drawn rows, in list order.
    static std::vector<EquipListItem*> Rows() {
        std::vector<EquipListItem*> rows;
        EquipmentListView* view = List().View();
        if (!view || !view->m_dynList) return rows;
        for (DynamicInfinityItem* item : view->m_dynList->Items())
            if (auto* row = dynamic_cast<EquipListItem*>(item); row && row->DRect()) rows.push_back(row);
        std::sort(rows.begin(), rows.end(),
                  [](EquipListItem* a, EquipListItem* b) { return a->DRect()->Index < b->DRect()->Index; });
        return rows;
    }
    static std::int32_t IdOf(const EquipListItem* row) { return row->GetData<EquipInfoVO>()->itemVo->itemId; }
    static std::string Marks(const EquipListItem* row) {
        if (row->m_FightCUp->GetGameObject().ActiveSelf()) return "up";
        if (row->m_FightCDown->GetGameObject().ActiveSelf()) return "down";
        return "";
    }
    // Calls the click handler directly, without looking at whether the control is active. The make
    // button test relies on this when it taps the button at level 34, where it is hidden.
    static void Tap(host::GameObject& control) {
        PointerClickListener* listener = control.GetComponent<PointerClickListener>();
        ASSERT_TRUE(listener && listener->onClick) << control.Path();
        listener->onClick(&control);
    }
    // Bodies come back in the order the notifications were heard, so [0] is the first one raised;
    // the result is empty if the name was never heard.
    std::vector<std::any> BodiesOf(const std::string& name) const {
        std::vector<std::any> bodies;
        for (const auto& heard : facade->heard)
            if (heard.name == name) bodies.push_back(heard.body);
        return bodies;
    }
};

TEST_F(EquipmentListTest, TheWornRowComesFirstThenTheBagByPowerWithMarksAgainstTheWornPiece) {
    Stock();
    // Asks the mediator for the list before a panel exists, so the order and the power values are
    // checked apart from the drawing.
    const auto rows = List().getEquipList(1);
    std::vector<std::int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->itemVo->index);
    // Cell 5 is another clan's and never listed; cells 3 and 3001 have equal power.
    ASSERT_EQ(ids.size(), 5u);
    // The worn piece leads whatever its power: cell 4 has 300 against its 100 and still comes
    // second. The bag then falls from 300 through 200 and 100 to 50.
    EXPECT_EQ(ids[0], 3001);
    EXPECT_EQ(ids[1], 4);
    EXPECT_EQ(ids[2], 2);
    EXPECT_EQ(ids[3], 3);
    EXPECT_EQ(ids[4], 1);
    EXPECT_TRUE(rows[0]->IsWare);
    // A bag row carries the worn piece's power as curPower, here 100, the figure its own power is
    // held against.
    EXPECT_EQ(rows[2]->curPower, rows[0]->power);

    Open(1);
    const std::vector<EquipListItem*> drawn = Rows();
    ASSERT_EQ(drawn.size(), 5u);
    struct Expect {
        std::int32_t itemId;
        std::string mark;
        bool button;
        std::string label;
    };
    // Expected rows against the worn 100: 300 and 200 are up, the equal 100 has no mark, 50 is
    // down. The level-60 sword is listed and marked but gets no button, while the worn row's
    // button takes the piece off.
    const std::vector<Expect> expected{
        {3, "", true, LocalizationText::GetText("Btn_UnEquipTxt")},
        {4, "up", false, ""},
        {2, "up", true, LocalizationText::GetText("Btn_EquipTxt")},
        {3, "", true, LocalizationText::GetText("Btn_EquipTxt")},
        {1, "down", true, LocalizationText::GetText("Btn_EquipTxt")},
    };
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(IdOf(drawn[i]), expected[i].itemId);
        EXPECT_EQ(Marks(drawn[i]), expected[i].mark);
        EXPECT_EQ(drawn[i]->m_BtnEquip->GetGameObject().ActiveSelf(), expected[i].button);
        if (expected[i].button) {
            EXPECT_EQ(
                drawn[i]->m_BtnEquip->GetGameObject().FindChild("Text")->GetComponent<host::Text>()->text,
                expected[i].label);
        }
    }
    EXPECT_EQ(drawn[1]->m_NeedLV->text, "60级");
    // The name takes its quality's colour, except that the quality 1 sword is drawn in plain
    // black.
    EXPECT_EQ(drawn[0]->m_equipName->text, "<color=#" + NewItemPo::GetQualityHexColor(3) + ">玄铁剑</color>");
    EXPECT_EQ(drawn[4]->m_equipName->text, "<color=#000000>铁剑</color>");
    EXPECT_EQ(drawn[0]->m_FightingCapacity->text,
              LocalizationText::GetText("FightingCapacity") +
                  std::to_string(drawn[0]->GetData<EquipInfoVO>()->power));
    // The worn piece's tip opens at the panel's anchor without a compare pane.
    ASSERT_TRUE(Opened());
    EXPECT_FALSE(Tip().comparedItemVo);
}

TEST_F(EquipmentListTest, WithNothingWornEveryPieceIsMarkedUpAndNoTipOpens) {
    // Powers 50 and 70 with cell 3001 empty: item 3 is drawn first for its 70, and both count as
    // better than nothing.
    Items().UpateItem({Piece(1, 1, 50), Piece(2, 3, 70)});
    Open(1);
    const std::vector<EquipListItem*> drawn = Rows();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(IdOf(drawn[0]), 3);
    EXPECT_EQ(Marks(drawn[0]), "up");
    EXPECT_EQ(Marks(drawn[1]), "up");
    EXPECT_FALSE(List().WornRecord());
    // The frames give a tip time to come up, so that its absence afterwards means something.
    Frames(5);
    EXPECT_FALSE(PropTip::IsActivated());
}

TEST_F(EquipmentListTest, TheMakeButtonShowsFromLevel35AndLeadsToMakingThatSlot) {
    Stock();
    // 34 and 35 sit on either side of the limit. The button and the label stand in for each other,
    // so exactly one of them is active at each level.
    for (const std::int32_t level : {34, 35}) {
        SCOPED_TRACE(level);
        RoleInfoProxy::Current()->roleBaseInfo().level = level;
        Open(1);
        EquipmentListView* view = List().View();
        EXPECT_EQ(view->m_EquipMakeBtn->GetGameObject().ActiveSelf(), level >= 35);
        EXPECT_EQ(view->m_EquipMakeLabel->GetGameObject().ActiveSelf(), level < 35);
        Tap(view->m_EquipMakeBtn->GetGameObject());
        // Tapping the make button also closes the panel, so the next round opens a new one.
        // Waiting here keeps Open from finding the old view still active.
        ASSERT_TRUE(FramesUntil([] { return !List().View(); }));
    }
    ASSERT_EQ(BodiesOf(N::MAKEVIEW_CURTYPE).size(), 2u);
    // The make window is told slot 1, the one the list was showing, while its open notification
    // carries 0. Once the panel has closed, the shown slot is back to 0 as well.
    EXPECT_EQ(std::any_cast<std::int32_t>(BodiesOf(N::MAKEVIEW_CURTYPE)[0]), 1);
    EXPECT_EQ(std::any_cast<std::int32_t>(BodiesOf(N::EQUIPMAKEVIEW_OPEN)[0]), 0);
    EXPECT_EQ(List().ShowEquipType(), 0);
}

TEST_F(EquipmentListTest, RowButtonsWearTakeOffAndOpenTheTipWithSideButtons) {
    Stock();
    Open(1);
    const std::vector<EquipListItem*> drawn = Rows();
    ASSERT_EQ(drawn.size(), 5u);
    // Rows 0, 2 and 3 are cells 3001, 2 and 3. The worn row's button asks to take off and a bag
    // row's to wear, and both send the cell index, not the item id: 3001 holds item 3.
    Tap(drawn[0]->m_BtnEquip->GetGameObject());
    Tap(drawn[2]->m_BtnEquip->GetGameObject());
    Tap(drawn[3]->m_ItemTips->GetGameObject());
    ASSERT_EQ(BodiesOf(N::SEND_ITEM_UNEQUIP).size(), 1u);
    EXPECT_EQ(std::any_cast<std::int32_t>(BodiesOf(N::SEND_ITEM_UNEQUIP)[0]), 3001);
    ASSERT_EQ(BodiesOf(N::SEND_ITEM_EQUIP).size(), 1u);
    EXPECT_EQ(std::any_cast<std::int32_t>(BodiesOf(N::SEND_ITEM_EQUIP)[0]), 2);
    ASSERT_EQ(BodiesOf(N::EQUIPMENT_TIPS_OPEN).size(), 1u);
    EXPECT_EQ(std::any_cast<ItemVOPtr>(BodiesOf(N::EQUIPMENT_TIPS_OPEN)[0])->index, 3);
}

TEST_F(EquipmentListTest, EquipChecksRefuseAnotherClanAndTooLowALevelWithTheirTips) {
    Stock();
    Open(1);
    EquipListItem* row = Rows().at(2);
    // The role changes after the rows are drawn, so the check has to read clan and level at the
    // moment of the click. Item 2 needs clan 1 and level 10; clan 2 at level 5 fails both, and
    // both tips must appear, so the first failure does not end the check.
    RoleInfoProxy::Current()->roleBaseInfo().clan = 2;
    RoleInfoProxy::Current()->roleBaseInfo().level = 5;
    EXPECT_FALSE(row->DoEquipCheck());
    const std::vector<std::string> tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "装备职业不同"), tips.end());
    EXPECT_NE(std::find(tips.begin(), tips.end(), "人物等级不足。不能装备该装备"), tips.end());
    Tap(row->m_BtnEquip->GetGameObject());
    EXPECT_TRUE(BodiesOf(N::SEND_ITEM_EQUIP).empty());
}

TEST_F(EquipmentListTest, WearingRebuildsTheListAndReopensTheWornTip) {
    Items().UpateItem({Piece(2, 2, 200)});
    Open(1);
    ASSERT_EQ(Rows().size(), 1u);
    // The server moves the piece to its worn cell: the last bag piece of the slot is worn now.
    Items().UpateItem({Piece(3001, 2, 200)});
    // The worn record is added before the bag one is deleted, so slot 1 is never empty in between,
    // and both changes land before the next frame runs.
    Items().DeleteItem(2);
    Frames(3);
    const std::vector<EquipListItem*> drawn = Rows();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(drawn[0]->m_IsWear);
    ASSERT_TRUE(List().WornRecord());
    EXPECT_EQ(List().WornRecord()->index, 3001);
    ASSERT_TRUE(Opened());
    EXPECT_FALSE(Tip().comparedItemVo);
}

TEST_F(EquipmentListTest, ABagCellOpensTheCompareTipAndTheWornCellItsOwn) {
    Stock();
    Open(1);
    const std::vector<EquipListItem*> drawn = Rows();
    ASSERT_EQ(drawn.size(), 5u);
    // Row 2 is bag cell 2, so its tip is compared with worn cell 3001. Clicking the worn row must
    // then clear the compared record, since that piece has nothing to be set against.
    drawn[2]->OnCellClick();
    ASSERT_TRUE(FramesUntil([] { return PropTip::Instance() && PropTip::Instance()->comparedItemVo; }));
    EXPECT_EQ(Tip().comparedItemVo->index, 3001);
    drawn[0]->OnCellClick();
    ASSERT_TRUE(FramesUntil([] { return PropTip::Instance() && !PropTip::Instance()->comparedItemVo; }));
}

TEST_F(EquipmentListTest, AnEmptySlotKeepsThePanelClosedAndAnOpenPanelSwitchesToAnEmptyList) {
    Stock();
    // Slot 4 takes helmets and Stock brings none. With no panel open the request is dropped: the
    // shown slot stays 0 and one close notification goes out.
    Say(N::EQUIPMENT_LIST_OPEN, std::int32_t{4});
    Frames(5);
    EXPECT_FALSE(List().View());
    EXPECT_EQ(List().ShowEquipType(), 0);
    EXPECT_EQ(BodiesOf(N::EQUIPMENT_LIST_CLOSE).size(), 1u);

    Open(1);
    EquipmentListView* view = List().View();
    // With the panel already up, the same empty slot is accepted: the view stays, the shown slot
    // becomes 4 and the rows go.
    Say(N::EQUIPMENT_LIST_OPEN, std::int32_t{4});
    Frames(3);
    EXPECT_EQ(List().View(), view) << "the same panel, not reloaded";
    EXPECT_EQ(List().ShowEquipType(), 4);
    EXPECT_TRUE(Rows().empty());
    Say(N::EQUIPMENT_LIST_CLOSE);
    ASSERT_TRUE(FramesUntil([] { return !List().View(); }));
}

TEST_F(EquipmentListTest, ACloseWhileThePanelLoadsKeepsItClosed) {
    Stock();
    Say(N::EQUIPMENT_LIST_OPEN, std::int32_t{1});
    // No frame runs between the two notifications, so the close arrives before the panel has
    // appeared. The open must not win later: after ten frames neither the mediator nor UIManager
    // may hold the view.
    Say(N::EQUIPMENT_LIST_CLOSE);
    Frames(10);
    EXPECT_FALSE(List().View());
    EXPECT_FALSE(UIManager::GetUI(EquipmentListView::kAssetName));
}

class EquipBtnExpansionTest : public EquipmentListTest {
protected:
    // Opens the tip for a record and waits until the bar hangs under a parent, as the view can
    // exist before it is attached. It uses EXPECT because gtest's ASSERT macros need a function
    // that returns void.
    EquipBtnExpansionView& OpenBar(const ItemVOPtr& piece) {
        Say(N::EQUIPMENT_TIPS_OPEN, piece);
        EXPECT_TRUE(FramesUntil([] {
            EquipBtnExpansionView* bar = Bar().View();
            return PropTip::IsActivated() && bar && bar->GetGameObject().Parent();
        }));
        return *Bar().View();
    }
    // Children in list order: [0] is the fold-out button and [1], where the piece can be locked,
    // the lock button.
    static std::vector<host::GameObject*> Buttons(EquipBtnExpansionView& bar) {
        std::vector<host::GameObject*> buttons;
        host::GameObject& list = bar.LeftList->GetGameObject();
        for (std::size_t i = 0; i < list.ChildCount(); ++i) buttons.push_back(&list.GetChild(i));
        return buttons;
    }
    static std::string Label(host::GameObject& button) {
        return button.FindChild("Text")->GetComponent<host::Text>()->text;
    }
};

TEST_F(EquipBtnExpansionTest, APieceThatCannotBeLockedGetsOnlyTheFoldOutButton) {
    EquipBtnExpansionView& bar = OpenBar(Piece(1, 1, 50));
    // The bar hangs under the tip's own right-hand holder, not in a window of its own.
    EXPECT_EQ(&bar.GetGameObject().Parent()->GetTransform(), &Tip().extBtnRight().GetTransform());
    const auto buttons = Buttons(bar);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(Label(*buttons[0]), LocalizationText::GetText("Btn_MoreTxt"));
    host::GameObject* arrow = buttons[0]->FindChild("Arrow");
    const glm::quat before = arrow->GetTransform().LocalRotation();
    Tap(*buttons[0]);
    EXPECT_NE(arrow->GetTransform().LocalRotation(), before);
    // The share button does nothing.
    Tap(bar.m_ShareBtn->GetGameObject());
    EXPECT_TRUE(PropTip::IsActivated());
}

TEST_F(EquipBtnExpansionTest, TheLockButtonFoldsOutWithLockOrUnLockAndClosesTheTip) {
    struct Case {
        std::int32_t locked;
        const char* label;
    };
    for (const Case& c : {Case{0, "Lock"}, Case{1, "UnLock"}}) {
        SCOPED_TRACE(c.label);
        // Item 2 has canLock 1 in kItems, which brings the second button; the record's locked
        // value picks its label. Cell 7 is never put into ItemProxy, so the bar has to work from
        // the record it was handed.
        EquipBtnExpansionView& bar = OpenBar(Piece(7, 2, 200, c.locked));
        const auto buttons = Buttons(bar);
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_FALSE(buttons[1]->ActiveSelf());
        EXPECT_EQ(Label(*buttons[1]), LocalizationText::GetText(c.label));
        EXPECT_FALSE(buttons[1]->FindChild("Arrow")->ActiveSelf());
        // The taps show, hide and show the lock button again, so it is visible when it is tapped
        // itself. That last tap closes the tip, which lets the next case open afresh.
        Tap(*buttons[0]);
        EXPECT_TRUE(buttons[1]->ActiveSelf());
        Tap(*buttons[0]);
        EXPECT_FALSE(buttons[1]->ActiveSelf());
        Tap(*buttons[0]);
        Tap(*buttons[1]);
        ASSERT_TRUE(FramesUntil([] { return !PropTip::IsActivated(); }));
    }
}

TEST_F(EquipBtnExpansionTest, ASecondPieceReplacesTheBarAndThePreviousBarIsGone) {
    EquipBtnExpansionView& first = OpenBar(Piece(7, 2, 200));
    // The handle turns false once the bar is destroyed, which is how the wait below sees it go.
    // After that wait `first` must not be used any more.
    host::Handle<EquipBtnExpansionView> old{&first};
    host::GameObject* oldLock = Buttons(first).at(1);
    host::Handle<host::GameObject> oldLockHandle{oldLock};
    EquipBtnExpansionView& second = OpenBar(Piece(1, 1, 50));
    ASSERT_TRUE(FramesUntil([&] { return !old; }));
    EXPECT_NE(&second, old.Get());
    // One child under the holder means the bars do not pile up; the single button left belongs to
    // item 1, which cannot be locked.
    EXPECT_EQ(Tip().extBtnRight().GetGameObject().ChildCount(), 1u);
    EXPECT_EQ(Buttons(second).size(), 1u);
}

TEST_F(EquipBtnExpansionTest, ABodyThatIsNoItemRecordIsIgnoredAndABarWithoutARecordBuildsNothing) {
    // The body is a string where an item record is expected, so no bar is built.
    Say(N::EQUIPMENT_TIPS_OPEN, std::string("3"));
    Frames(3);
    EXPECT_FALSE(Bar().View());
    // Called directly with no bar loaded, it must log its error and return. The runs of spaces
    // belong to the text looked for.
    Bar().InitLeftBtn();
    EXPECT_TRUE(Logged("EquipBtnExpansionMediator    InitLeftBtn   error    m_IsInit  ==False"));
}

}  // namespace
