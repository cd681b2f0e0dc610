// The melting tab on the manual clock: the worn and bag lists of stones above quality 3, a stone's
// holes and the unlock cost of the selected hole, unlocking, the affix handed over by the popup and
// the melting request with the bytes the realm receives, the luck after a failure with the choice
// kept, and the redraw after a success.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "features/items/widgets/ItemCellView.h"
#include "features/soulstone/SoulStoneWorkshopFixture.h"
#include "features/soulstone/cells/SoulStoneHole.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "features/soulstone/cells/SoulStoneItemCell.h"
#include "features/soulstone/melting/SoulStoneMeltingMediator.h"
#include "features/soulstone/model/SoulStoneMessage.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

namespace soulstone_test {
namespace {

// Follows one stone through the melting tab: the list row pressed becomes chooseItemVO, the hole
// pressed sets index and affixid, and that affix decides between unlock mode for -1 and melting
// mode otherwise. Melting also needs the affix and seal that the popup hands over by notification.
// Successes are announced with Say and failures arrive as realm bytes through Feed, each changing
// the same state the next press reads. A success redraws from the item model, so tests put the
// changed stone there before they announce it.
class SoulStoneMeltingTest : public SoulStoneWorkshopTest {
protected:
    void SetUp() override {
        SoulStoneWorkshopTest::SetUp();
        tab = &Add<SoulStoneMeltingMediator>();
        view = &Screen<SoulStoneMeltingView>();
    }
    // The body is the view alone, passed as a pointer to its base type.
    void Open() { Say(N::OPEN_SOULSTONE_MELTING, static_cast<BaseUIView*>(view)); }
    std::vector<std::int32_t> Listed() const {
        std::vector<std::int32_t> indexes;
        // Hidden rows are skipped before their stone is read, so a row that is not in use need not
        // hold one.
        for (const SoulStoneItemCell* row : tab->Rows())
            if (row->GetGameObject().ActiveSelf()) indexes.push_back(row->itemVo->index);
        return indexes;
    }
    // Holes are fetched by place from 0, while the tab's index counts from 1, so pressing Hole(2)
    // makes the index 3.
    std::vector<bool> HolesShown() const {
        std::vector<bool> shown;
        for (std::size_t p = 0; p < 3; ++p) shown.push_back(tab->Hole(p)->GetGameObject().ActiveSelf());
        return shown;
    }
    std::vector<bool> HolesSelected() const {
        std::vector<bool> selected;
        for (std::size_t p = 0; p < 3; ++p) selected.push_back(tab->Hole(p)->Select->ActiveSelf());
        return selected;
    }
    // Gives null for a stone that is not listed, and the callers use the result unchecked, so they
    // ask only for stones they expect to see.
    SoulStoneItemCell* RowOf(std::int32_t index) const {
        for (SoulStoneItemCell* row : tab->Rows())
            if (row->GetGameObject().ActiveSelf() && row->itemVo->index == index) return row;
        return nullptr;
    }
    ItemCellView& Cell() const { return *view->ItemCellView->GetComponent<ItemCellView>(); }
    // Holds only while no affix is chosen: choosing one hides the add button and shows the item
    // cell, which makes this false although the hole can still be melted.
    bool MeltingMode() const {
        return Shown(view->MeltingBtn) && Shown(view->AddSoulIndiaBtn) && !Shown(view->UnLockBtn) &&
               !Shown(view->Price) && !Shown(view->Num2) && !view->ItemCellView->ActiveSelf();
    }
    // The place of a worn stone is 4000 plus its cell, so cell 3 gives 4003.
    void Worn(std::int32_t cell, std::int32_t itemId, std::vector<std::int32_t> holes) {
        Attack(4000 + cell, itemId, 10, std::move(holes));
    }
    // Stands in for the popup, which answers with the affix first and the seal it came from
    // second.
    void ChooseAffix(std::int32_t affix, const ItemVOPtr& seal) {
        Say(N::CHOOSE_SOULINDIA, std::vector<std::any>{affix, seal});
    }

    SoulStoneMeltingMediator* tab = nullptr;
    SoulStoneMeltingView* view = nullptr;
};

TEST_F(SoulStoneMeltingTest, TheWornListHoldsStonesAboveQualityThreeAndALockedFirstHoleOpensInUnlockMode) {
    Worn(1, 520001, {-1, -1, -1});
    Worn(3, 520201, {0, 0, 0});  // quality 3: not listed
    Worn(2, 520002, {0, -1});
    HoldItem(1, kHoleMaterial, 1);
    Balance(200);
    model->luckPoint = 37;
    Open();
    // Stones were added for cells 1, 3 and 2 but are listed by place, and the one of quality 3 is
    // left out.
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{4001, 4002}));
    EXPECT_EQ(tab->chooseItemVO->index, 4001);
    EXPECT_TRUE(RowOf(4001)->Select->ActiveSelf());
    EXPECT_FALSE(RowOf(4002)->Select->ActiveSelf());
    EXPECT_EQ(view->ResultBtn->GetComponent<SoulStoneItem>()->itemVo->index, 4001);
    EXPECT_EQ(HolesShown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(HolesSelected(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(view->Num->text, "37/100");
    // The bar is the luck out of 100, so 37 fills 0.37 of it.
    EXPECT_FLOAT_EQ(view->SlideValue->fillAmount, 0.37f);
    EXPECT_FALSE(Shown(view->LeftTip));

    // Unlock mode for hole 1 with parameter 273: a balance equal to the price reads red.
    EXPECT_EQ(
        (std::vector<std::int32_t>{tab->costItem, tab->costItemNum, tab->costPriceType, tab->costPriceNum}),
        (std::vector<std::int32_t>{kHoleMaterial, 1, kCurrency, 200}));
    EXPECT_TRUE(Shown(view->UnLockBtn));
    EXPECT_FALSE(Shown(view->MeltingBtn));
    EXPECT_FALSE(Shown(view->AddSoulIndiaBtn));
    EXPECT_FALSE(Shown(view->AddMaterialBtn));
    EXPECT_EQ(view->Num2->text, "<color=#17334b>1</color>/1");
    EXPECT_EQ(view->Price->text, "<color=#ca0f31>200</color>");
    // The cell may have been given a table row or an item, so the id is taken from whichever is
    // set, with 0 when it shows neither.
    EXPECT_EQ(Cell().itemPo ? Cell().itemPo->id : Cell().itemVo ? Cell().itemVo->itemId : 0, kHoleMaterial);
    EXPECT_EQ(view->info2->text, "解锁套装孔后可以熔炼强力套装属性");
    EXPECT_EQ(view->info4->text, "解锁绝学孔，绝学将不可交易");

    // One more than the price reads blue.
    Balance(201);
    // Selecting the same hole again draws the price against the new balance.
    tab->SelectHole(1, -1);
    EXPECT_EQ(view->Price->text, "<color=#17334b>200</color>");

    // The two-hole stone shows two holes, the first open: melting mode.
    Press(RowOf(4002)->SoulStoneBtn);
    EXPECT_EQ(tab->chooseItemVO->index, 4002);
    // The number of holes follows the stone's affix list: two entries show two holes and hide the
    // third.
    EXPECT_EQ(HolesShown(), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(MeltingMode());
    EXPECT_EQ(view->info2->text, "请选择想要熔炼的绝学套装词缀");
    EXPECT_EQ(view->info4->text, "熔炼套装属性，绝学将不可交易");
}

TEST_F(SoulStoneMeltingTest, ALockedThirdHoleUnlockedStaysSelectedAndTurnsToMelting) {
    ItemVOPtr stone = Stone(4003, 520003, {EquipmentAttributeVO{1, 10}}, {0, 30101, -1});
    Hold(stone);
    // More than the 600 this hole costs, so the refusal below comes from the missing material
    // alone.
    Balance(1000);
    Connect();
    Open();
    ASSERT_TRUE(MeltingMode());
    Press(tab->Hole(2)->SoulStoneHoleBtn);
    EXPECT_EQ(tab->index, 3);
    EXPECT_EQ(HolesSelected(), (std::vector<bool>{false, false, true}));
    // The price depends on the hole: 600 for the third, against 200 for the first.
    EXPECT_EQ(tab->costPriceNum, 600);
    EXPECT_EQ(view->Num2->text, "<color=#ca0f31>0</color>/1");
    EXPECT_TRUE(Shown(view->AddMaterialBtn));
    Press(view->UnLockBtn);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"材料不足"}));
    Press(view->AddMaterialBtn);
    EXPECT_EQ(*HeardOf(N::SHOW_GET_WAY_VIEW).back().BodyAs<std::vector<std::int32_t>>(),
              (std::vector<std::int32_t>{kHoleMaterial, 1}));

    HoldItem(5, kHoleMaterial, 1);
    // The bag change of a locked hole shows the unlock material against a need of 1.
    EXPECT_EQ(view->Num2->text, "<color=#17334b>1</color>/1");
    EXPECT_FALSE(Shown(view->AddMaterialBtn));
    Press(view->UnLockBtn);
    // The length is 10: two bytes of message number, four for the place and four for the hole. Low
    // byte first, A3 0F is 4003, followed by hole 3.
    EXPECT_EQ(Requests(1), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x0A, 0xC1, 0x1B, 0xA3, 0x0F, 0x00,
                                                       0x00, 0x03, 0x00, 0x00, 0x00}}));

    // The item message opens the hole, then the answer names the stone.
    Hold(Stone(4003, 520003, {EquipmentAttributeVO{1, 10}}, {0, 30101, 0}));
    Say(N::SOULSTONE_UNLOCKORMELTING_SUC, std::int32_t{4003});
    // The redraw after the answer keeps the hole instead of going back to the first; its affix is
    // now 0, which is what switches the tab to melting.
    EXPECT_EQ(tab->index, 3);
    EXPECT_EQ(HolesSelected(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(tab->affixid, 0);
    EXPECT_TRUE(MeltingMode());
}

TEST_F(SoulStoneMeltingTest, TheChosenAffixMeltsIntoTheHoleAndAFailureKeepsTheChoiceWhileTheSealLasts) {
    Worn(3, 520003, {0, 0});
    HoldItem(6, 105301, 2);
    Connect();
    Open();
    Press(tab->Hole(1)->SoulStoneHoleBtn);
    ASSERT_EQ(tab->index, 2);
    // Pressed before any choice: a tip is all that happens, and the later count of one request
    // confirms that nothing was sent.
    Press(view->MeltingBtn);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"请添加真义记选择词缀!"}));
    Press(view->AddSoulIndiaBtn);
    EXPECT_EQ(HeardOf(N::OPEN_SOULSTONE_CHOOSEAFFIX).size(), 1u);

    ChooseAffix(30101, items->GetItemByIndex(6));
    EXPECT_FALSE(Shown(view->AddSoulIndiaBtn));
    EXPECT_TRUE(view->ItemCellView->ActiveSelf());
    Press(view->MeltingBtn);
    // The length is 14: the message number and three numbers of four bytes. A3 0F is the stone
    // 4003, 95 75 is the affix 30101, and the last one is hole 2.
    EXPECT_EQ(Requests(1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x0E, 0xC2, 0x1B, 0xA3, 0x0F, 0x00, 0x00, 0x95,
                                          0x75, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}}));

    // The server fails it: the decoder's tip, then the luck; the choice stays for another try.
    Feed(&Message::SoulStoneMessage::SoulStoneRecast, {0x00, 0xA3, 0x1F, 0x2A});
    EXPECT_EQ(view->Num->text, "42/100");
    EXPECT_FLOAT_EQ(view->SlideValue->fillAmount, 0.42f);
    EXPECT_EQ(tab->MeltingAffixId, 30101);
    ASSERT_NE(tab->soulIndiaVO, nullptr);
    EXPECT_EQ(tab->index, 2);
    EXPECT_EQ(tab->chooseItemVO->index, 4003);
    Press(view->MeltingBtn);
    // The count includes the first request, so a second melting went out without another visit to
    // the popup.
    EXPECT_EQ(Requests(2).size(), 2u);

    // The seal used up: the next luck forgets it and the next melting asks for a choice.
    items->DeleteItem(6);
    Feed(&Message::SoulStoneMessage::SoulStoneRecast, {0x00, 0xA3, 0x1F, 0x2B});
    EXPECT_EQ(tab->soulIndiaVO, nullptr);
    EXPECT_EQ(view->Num->text, "43/100");
    Press(view->MeltingBtn);
    EXPECT_EQ(Tips().back(), "请添加真义记选择词缀!");
}

TEST_F(SoulStoneMeltingTest, ASuccessShowsTheMeltedAffixAndWantsANewChoice) {
    Worn(3, 520003, {0, 0});
    Worn(4, 520004, {0});
    HoldItem(6, 105301, 2);
    Open();
    // Moves to the other stone and back, so the stone that must stay chosen after the success was
    // picked by a press and is not merely the first one listed.
    Press(RowOf(4004)->SoulStoneBtn);
    Press(RowOf(4003)->SoulStoneBtn);
    Press(tab->Hole(1)->SoulStoneHoleBtn);
    ChooseAffix(30101, items->GetItemByIndex(6));
    // Replaces the stone in the model with one whose second hole holds the affix, so the redraw
    // has something new to show.
    Hold(Stone(4003, 520003, {EquipmentAttributeVO{1, 10}}, {0, 30101}));
    Say(N::SOULSTONE_UNLOCKORMELTING_SUC, std::int32_t{4003});
    EXPECT_EQ(tab->chooseItemVO->index, 4003);
    EXPECT_EQ(tab->index, 2);
    EXPECT_EQ(tab->affixid, 30101);
    EXPECT_EQ(tab->Hole(1)->affixId, 30101);
    EXPECT_TRUE(MeltingMode());
    EXPECT_EQ(tab->soulIndiaVO, nullptr);

    // A success for a stone gone from the list chooses the first.
    items->DeleteItem(4003);
    Say(N::SOULSTONE_UNLOCKORMELTING_SUC, std::int32_t{4003});
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{4004}));
    EXPECT_EQ(tab->chooseItemVO->index, 4004);
    // The hole goes back to the first along with the stone; the second hole belonged to the stone
    // that is gone, and 4004 has only one.
    EXPECT_EQ(tab->index, 1);
}

TEST_F(SoulStoneMeltingTest, AnEmptyBagListHidesTheButtonsAndTheWornListBringsThemBack) {
    Worn(1, 520001, {0, 0, 0});
    Attack(9, 520201, 10, {0});  // quality 3: not in the bag list
    Open();
    // This toggle switches to the bag list, type 1, and Toggle1 below switches back to the worn
    // one.
    view->Toggle3->SetIsOn(true);
    EXPECT_EQ(tab->type, 1);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Shown(view->LeftTip));
    EXPECT_EQ(tab->chooseItemVO, nullptr);
    for (host::Button* button :
         {view->MeltingBtn, view->UnLockBtn, view->AddSoulIndiaBtn, view->AddMaterialBtn})
        EXPECT_FALSE(Shown(button));
    for (host::Text* text : {view->info2, view->info4, view->Num2, view->Price}) EXPECT_FALSE(Shown(text));
    EXPECT_FALSE(Shown(view->SlideValue));
    EXPECT_FALSE(view->ResultBtn->ActiveSelf());
    // With no stone to show, all three holes stay visible as placeholders numbered -1, so none of
    // them can match a selected hole.
    EXPECT_EQ(HolesShown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(tab->Hole(0)->index, -1);
    EXPECT_EQ(HolesSelected(), (std::vector<bool>{false, false, false}));
    // Hole clicks do nothing on an empty list.
    tab->SelectHole(2, 0);
    // The call asked for hole 2, so an index still at 1 shows that it was ignored.
    EXPECT_EQ(tab->index, 1);

    view->Toggle1->SetIsOn(true);
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{4001}));
    EXPECT_FALSE(Shown(view->LeftTip));
    EXPECT_TRUE(Shown(view->SlideValue));
    EXPECT_TRUE(Shown(view->info2));
    EXPECT_TRUE(Shown(view->info4));
    EXPECT_TRUE(MeltingMode());
}

TEST_F(SoulStoneMeltingTest, TheChosenRowAgainAndABagChangeOverAnOpenHoleChangeNothing) {
    Worn(1, 520001, {0, -1, 0});
    Open();
    Press(tab->Hole(2)->SoulStoneHoleBtn);
    ASSERT_EQ(tab->index, 3);
    // Choosing a stone afresh would start at its first hole, so an index still at 3 shows that
    // pressing the chosen row does nothing.
    Press(RowOf(4001)->SoulStoneBtn);
    EXPECT_EQ(tab->index, 3);
    EXPECT_EQ(HolesSelected(), (std::vector<bool>{false, false, true}));
    // The material matters only to a locked hole, where the same bag change redraws the count;
    // over an open one the cost widgets have to stay hidden.
    HoldItem(2, kHoleMaterial, 4);
    EXPECT_TRUE(MeltingMode());
}

TEST_F(SoulStoneMeltingTest, AStoneWithoutHolesHidesTheUnlockAndMeltingButtons) {
    Worn(1, 520001, {});
    Open();
    // Unlike an empty list, which shows three placeholders, a listed stone with no holes shows
    // none; with no hole to act on, both action buttons go as well.
    EXPECT_EQ(HolesShown(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Shown(view->MeltingBtn));
    EXPECT_FALSE(Shown(view->UnLockBtn));
}

TEST_F(SoulStoneMeltingTest, TheHelpPanelAndTheAssistant) {
    Worn(1, 520001, {0});
    Open();
    Press(view->InfoBtn);
    EXPECT_TRUE(view->InfoView->ActiveSelf());
    Press(view->CloseInfoBtn);
    EXPECT_FALSE(view->InfoView->ActiveSelf());
    // The tab opens nothing itself here and only announces the wish by notification.
    Press(view->Btn_Sprite);
    EXPECT_EQ(HeardOf(N::ELFVIEW_OPEN).size(), 1u);
}

TEST_F(SoulStoneMeltingTest, APerLoginResetForgetsTheChoiceAndKeepsTheAffix) {
    Worn(1, 520001, {0});
    HoldItem(6, 105301, 1);
    Open();
    ChooseAffix(30101, items->GetItemByIndex(6));
    tab->Reset();
    EXPECT_EQ(tab->chooseItemVO, nullptr);
    EXPECT_EQ(tab->soulIndiaVO, nullptr);
    EXPECT_TRUE(tab->SoulStoneVoList.empty());
    EXPECT_EQ(tab->index, 1);
    EXPECT_EQ(tab->affixid, -1);
    // The affix id outlives the reset while the seal chosen with it does not, so the two no longer
    // belong together until the popup hands over a new pair.
    EXPECT_EQ(tab->MeltingAffixId, 30101);
}

}  // namespace
}  // namespace soulstone_test
