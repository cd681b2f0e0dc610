// The transfer popup on the manual clock: the worn and bag lists of quality 4 and 5, the stone
// chosen and its affixes, the candidates (same cell, at least the quality, affixed, not itself) by
// power, adding one, the refusal without one, the request the realm receives and the redraw after
// the answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/items/widgets/ItemCellView.h"
#include "features/soulstone/SoulStonePopupFixture.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "features/soulstone/cells/SoulStoneItemCell.h"
#include "features/soulstone/cells/SoulStoneOperationItem.h"
#include "features/soulstone/transfer/SoulStoneTransferMediator.h"
#include "host/scene/GameObject.h"
#include "host/widgets/UiDriver.h"
#include "ui/pointer/PointerClickListener.h"

namespace soulstone_test {
namespace soul_stone_transfer_test {
namespace {

bool Shown(const host::GameObject* object) { return object && object->ActiveSelf(); }
template <class W>
bool Shown(const W* widget) {
    return widget && widget->GetGameObject().ActiveSelf();
}

class SoulStoneTransferTest : public SoulStonePopupTest {
protected:
    void SetUp() override {
        SoulStonePopupTest::SetUp();
        // Cell 3 stones of quality 3, 4 and 5, a cell 4 stone of quality 5; two affixes.
        WriteTables(
            {{"SoulStoneSuit",
              Records(
                  R"(<R id="3001" suitid="301" suitname="青龙" partsNumber="2" partsid="1" partsname="角" rank="1" icon="suit_3001" battlePower="10|20|30|40"/>)"
                  R"(<R id="3002" suitid="301" suitname="青龙" partsNumber="2" partsid="2" partsname="爪" rank="1" icon="suit_3002" battlePower="50|60|70|80"/>)")},
             {"NewItem",
              Records(
                  R"(<R id="520033" name="魂石三" type="4" subType="3" packTab="1" lv="60" max="1" quality="3"/>)"
                  R"(<R id="520034" name="魂石四" type="4" subType="3" packTab="1" lv="60" max="1" quality="4"/>)"
                  R"(<R id="520035" name="魂石五" type="4" subType="3" packTab="1" lv="60" max="1" quality="5"/>)"
                  R"(<R id="520045" name="魂石四五" type="4" subType="4" packTab="1" lv="60" max="1" quality="5"/>)")},
             {"Attribute", Records(R"(<R id="1" name="攻击" battlePowerParam="1|1"/>)")},
             {"SystemParam", Records(R"(<R id="272" param="3000"/>)")}});
        ASSERT_TRUE(capture->RegisterMediator(std::make_unique<SoulStoneTransferMediator>()));
        popup = capture->RetrieveMediator<SoulStoneTransferMediator>(SoulStoneTransferMediator::NAME);
        ASSERT_NE(popup, nullptr);
    }

    SoulStoneTransferView& Open() {
        Say(N::OPEN_SOULSTONE_TRANSFER);
        for (int i = 0; i < 10 && !popup->View(); ++i) Frame();
        EXPECT_NE(popup->View(), nullptr);
        return *popup->View();
    }
    ItemVOPtr Put(std::int32_t index, std::int32_t itemId, std::vector<std::int32_t> affixes = {},
                  std::int32_t attack = 0) {
        ItemVOPtr stone = Bag(index, itemId, 1, std::move(affixes));
        if (attack) stone->soulStoneAttrList = {EquipmentAttributeVO{1, attack}};
        return stone;
    }
    // The shown rows of the left list: bag index and whether it is marked.
    std::vector<std::pair<std::int32_t, bool>> Rows() const {
        std::vector<std::pair<std::int32_t, bool>> rows;
        for (SoulStoneItemCell* row : popup->ListRows())
            if (row->GetGameObject().ActiveSelf())
                rows.emplace_back(row->itemVo ? row->itemVo->index : 0, Shown(row->Select));
        return rows;
    }
    // The shown candidates: index and whether it carries the tick.
    std::vector<std::pair<std::int32_t, bool>> Candidates() const {
        std::vector<std::pair<std::int32_t, bool>> rows;
        for (SoulStoneOperationItem* row : popup->CandidateRows())
            if (row->GetGameObject().ActiveSelf())
                rows.emplace_back(row->Itemvo ? row->Itemvo->index : 0, Shown(row->Hook));
        return rows;
    }
    // The names of the six slots, "" for a slot with its children hidden.
    std::vector<std::string> Slots() const {
        std::vector<std::string> names;
        for (const SoulStoneTransferView::Slot& slot : popup->View()->CommponentList)
            names.push_back(Shown(slot.name) ? slot.name->text : "");
        return names;
    }
    void TapRow(std::int32_t index) {
        for (SoulStoneItemCell* row : popup->ListRows())
            if (row->GetGameObject().ActiveSelf() && row->itemVo && row->itemVo->index == index) {
                PointerClickListener::Get(row->SoulStoneBtn->GetGameObject())
                    .onClick(&row->SoulStoneBtn->GetGameObject());
                return;
            }
        ADD_FAILURE() << "no row shows " << index;
    }
    void Pick(std::int32_t index) {
        for (SoulStoneOperationItem* row : popup->CandidateRows())
            if (row->GetGameObject().ActiveSelf() && row->Itemvo && row->Itemvo->index == index) {
                PointerClickListener::Get(row->Btn_Select->GetGameObject())
                    .onClick(&row->Btn_Select->GetGameObject());
                return;
            }
        ADD_FAILURE() << "no candidate shows " << index;
    }

    SoulStoneTransferMediator* popup = nullptr;
};

TEST_F(SoulStoneTransferTest, WithoutAWornStoneOfQualityFourTheListShowsItsNoticeAndNoButtons) {
    Put(4003, 520033, {3001});  // worn, quality 3
    Put(1, 520035, {3001});
    SoulStoneTransferView& view = Open();
    EXPECT_EQ(popup->type, SoulStoneTransferMediator::kWorn);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Shown(view.LeftTip));
    EXPECT_FALSE(Shown(view.TranserBtn));
    EXPECT_FALSE(Shown(view.AddSoulStoneBtn1));
    EXPECT_FALSE(Shown(view.ResultBtn));
    EXPECT_EQ(Slots(), std::vector<std::string>(6, ""));
    EXPECT_EQ(popup->chooseItemVO, nullptr);

    // The bag toggle lists the bag's stone and chooses it.
    Flip(view.toggleList[1], true);
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::int32_t, bool>>{{1, true}}));
    EXPECT_FALSE(Shown(view.LeftTip));
    EXPECT_TRUE(Shown(view.TranserBtn));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"青龙·角", "", "", "", "", ""}));
}

TEST_F(SoulStoneTransferTest, CandidatesShareTheCellReachTheQualityCarryAffixesAndGoByPower) {
    Put(4003, 520034, {0, 3002, 3001});  // worn, quality 4, the chosen one
    Put(1, 520035, {3001}, 5);           // quality 5: taken
    Put(2, 520034, {3002}, 50);          // quality 4, stronger: first
    Put(3, 520033, {3001});              // quality 3: too low
    Put(4, 520035, {});                  // no affix
    Put(5, 520045, {3001});              // another cell
    Put(6, 520034, {-1, 3001}, 1);       // taken, weakest
    SoulStoneTransferView& view = Open();
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::int32_t, bool>>{{4003, true}}));
    EXPECT_FALSE(Shown(view.info6));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "青龙·爪", "青龙·角", "", "", ""}));
    Click(view.AddSoulStoneBtn1);
    EXPECT_TRUE(Shown(view.SoulStoneAddView));
    EXPECT_EQ(Candidates(), (std::vector<std::pair<std::int32_t, bool>>{{2, false}, {1, false}, {6, false}}));

    // Picking one closes the panel, shows it and its affixes beside the chosen stone's.
    Pick(1);
    EXPECT_FALSE(Shown(view.SoulStoneAddView));
    EXPECT_EQ(popup->tempItemVO ? popup->tempItemVO->index : 0, 1);
    EXPECT_TRUE(Shown(view.ItemCellView));
    EXPECT_FALSE(Shown(view.AddSoulStoneBtn1));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "青龙·爪", "青龙·角", "青龙·角", "", ""}));
    Click(view.AddSoulStoneBtn1);
    EXPECT_EQ(Candidates(), (std::vector<std::pair<std::int32_t, bool>>{{2, false}, {1, true}, {6, false}}));

    // A chosen bag stone of quality 5 takes only quality 5 of its cell, never itself.
    Flip(view.toggleList[1], true);
    EXPECT_EQ(popup->tempItemVO, nullptr);
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::int32_t, bool>>{
                          {1, true}, {2, false}, {4, false}, {5, false}, {6, false}}));
    Click(view.AddSoulStoneBtn1);
    EXPECT_TRUE(Candidates().empty());
    // A quality 4 bag stone takes 4 and 5 of its cell.
    TapRow(2);
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::int32_t, bool>>{
                          {1, false}, {2, true}, {4, false}, {5, false}, {6, false}}));
    Click(view.AddSoulStoneBtn1);
    EXPECT_EQ(Candidates(), (std::vector<std::pair<std::int32_t, bool>>{{1, false}, {6, false}}));
    // The stone without affixes shows the notice and empty slots.
    TapRow(4);
    EXPECT_TRUE(Shown(view.info6));
    EXPECT_EQ(Slots(), std::vector<std::string>(6, ""));
}

TEST_F(SoulStoneTransferTest, ConfirmingNeedsAnAddedStoneSendsBothIndexesAndKeepsTheChosenOneAfter) {
    Connect();
    Put(4003, 520035, {});
    Put(4004, 520045, {3001});
    Put(9, 520035, {3001, 3002});
    SoulStoneTransferView& view = Open();
    EXPECT_EQ(popup->chooseItemVO ? popup->chooseItemVO->index : 0, 4003);
    // The chosen stone without affixes may still take them.
    EXPECT_TRUE(Shown(view.info6));
    Click(view.TranserBtn);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"请添加绝学"}));
    Click(view.AddSoulStoneBtn1);
    Pick(9);
    Click(view.TranserBtn);
    EXPECT_EQ(Requests(1), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x0A, 0xC7, 0x1B, 0x09, 0x00, 0x00,
                                                       0x00, 0xA3, 0x0F, 0x00, 0x00}}));
    // The server moves the affixes onto the worn stone, which the item message brings anew.
    ItemVOPtr moved = Put(4003, 520035, {3001, 3002});
    Feed(&Message::SoulStoneMessage::SoulStoneMove, {});
    EXPECT_EQ(popup->chooseItemVO, moved);
    EXPECT_EQ(popup->tempItemVO, nullptr);
    EXPECT_FALSE(Shown(view.ItemCellView));
    EXPECT_TRUE(Shown(view.AddSoulStoneBtn1));
    EXPECT_FALSE(Shown(view.info6));
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::int32_t, bool>>{{4003, true}, {4004, false}}));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"青龙·角", "青龙·爪", "", "", "", ""}));

    // A chosen stone that left the list gives way to the first.
    TapRow(4004);
    items->DeleteItem(4004);
    Feed(&Message::SoulStoneMessage::SoulStoneMove, {});
    EXPECT_EQ(popup->chooseItemVO ? popup->chooseItemVO->index : 0, 4003);

    // Each opening starts again on the worn stones with the first chosen.
    TapRow(4003);
    Flip(view.toggleList[1], true);
    Click(view.CloseBtn);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    Open();
    EXPECT_EQ(popup->type, SoulStoneTransferMediator::kWorn);
    EXPECT_TRUE(view.toggleList[0]->IsOn());
    EXPECT_EQ(popup->chooseItemVO ? popup->chooseItemVO->index : 0, 4003);
}

TEST_F(SoulStoneTransferTest, APlayersTapsReachTheListTheAddPanelAndTheConfirmButton) {
    Connect();
    Put(4003, 520035, {});
    Put(9, 520035, {3001, 3002});
    Open();
    Frame();
    const std::string at = "UIRoot/CanvasLayers/Game/SoulStoneTransferView/";
    EXPECT_TRUE(host::UiDriver::Click(at + "Bg/ToggleGroup/Toggle3").reached);
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::int32_t, bool>>{{9, true}}));
    EXPECT_TRUE(host::UiDriver::Click(at + "Bg/ToggleGroup/Toggle1").reached);
    EXPECT_TRUE(
        host::UiDriver::Click(at + "Bg/LeftScrollView/Viewport/Content/SoulStoneItemCell_4003").reached);
    EXPECT_TRUE(host::UiDriver::Click(at + "Bg/AddSoulIndiaBtn").reached);
    Frame();
    EXPECT_TRUE(host::UiDriver::Click(
                    at + "SoulStoneAddView/Scroll View/Viewport/Content/SoulStoneOperationItem_9/Btn_Select")
                    .reached);
    EXPECT_TRUE(host::UiDriver::Click(at + "Bg/ConfirmBtn").reached);
    EXPECT_EQ(Requests(1), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x0A, 0xC7, 0x1B, 0x09, 0x00, 0x00,
                                                       0x00, 0xA3, 0x0F, 0x00, 0x00}}));
}

}  // namespace
}  // namespace soul_stone_transfer_test
}  // namespace soulstone_test
