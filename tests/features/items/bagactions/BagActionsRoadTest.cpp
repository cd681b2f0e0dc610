// The bag page's actions through the client as the executable builds it against the realm on
// 127.0.0.1: each button's request as the realm receives it and the realm's answer in the bag,
// and the equip button handing a weapon over to the role window's equipment list, which wears it.

#include "app/startup/ClientWorldRoad.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/facade/GameFacade.h"
#include "features/items/bag/BagPackView.h"
#include "features/items/bag/ParcelMediator.h"
#include "features/items/bag/ParcelView.h"
#include "features/items/equipment/EquipListItem.h"
#include "features/items/equipment/EquipmentListMediator.h"
#include "features/items/equipment/EquipmentListView.h"
#include "features/items/model/ItemProxy.h"
#include "host/widgets/Graphic.h"
#include "realm/items/ItemDesk.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"

namespace world_road {
namespace {

using N = NotificationConstant;

constexpr std::int32_t kIron = 300102;      // quality 1
constexpr std::int32_t kSilver = 300103;    // quality 2
constexpr std::int32_t kDark = 300104;      // quality 3, can be locked, level 30
constexpr std::int32_t kQingfeng = 300101;  // quality 4
constexpr std::int32_t kPotion = 200011;    // stacks of 99, can be discarded
constexpr std::int32_t kOdds = 200099;      // can be discarded

realm::ItemDesk::Item Held(std::int32_t index, std::int32_t itemId, std::int32_t num = 1) {
    realm::ItemDesk::Item item;
    item.index = index;
    item.itemId = itemId;
    item.num = num;
    item.max = itemId == kPotion ? 99 : 1;
    return item;
}

realm::ItemDesk::Item Weapon(std::int32_t index, std::int32_t itemId, std::int32_t attack) {
    realm::ItemDesk::Item item = Held(index, itemId);
    item.type = 2;
    item.slot = 1;
    item.attributes = {{1, attack, 0}};
    return item;
}

// The frame of one int32 request: length 6, the command id, the cell.
realm::Bytes Request(std::uint8_t low, std::uint8_t high, std::uint8_t cell) {
    return {0x00, 0x00, 0x00, 0x06, low, high, cell, 0x00, 0x00, 0x00};
}

class BagActionsRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        desk.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        ASSERT_TRUE(FramesUntil([] { return Items().GetParcelItemList().size() == 7; }));
        Send(N::BAGPACK_OPEN);
        ASSERT_TRUE(FramesUntil([] { return Page().View() && Page().Shown(); })) << AllSaid();
    }
    static ItemProxy& Items() { return *GameFacade::Instance().RetrieveProxy<ItemProxy>(); }
    static ParcelMediator& Page() {
        return *GameFacade::Instance().RetrieveMediator<ParcelMediator>(ParcelMediator::NAME);
    }
    static EquipmentListMediator& List() {
        return *GameFacade::Instance().RetrieveMediator<EquipmentListMediator>(EquipmentListMediator::NAME);
    }
    static void Tap(host::GameObject& control) {
        host::PointerEventData tap;
        PointerClickListener::Get(control).OnPointerClick(tap);
    }
    // Chooses the record at the place as a tap on its cell does, unfolds the more button's list
    // and taps the button of the caption.
    void Press(std::int32_t place, const std::string& caption) {
        const ItemVOPtr record = Items().GetItemByIndex(place);
        ASSERT_TRUE(record) << "no record in place " << place;
        Send(N::UPDATE_BAGPROPINFO, record);
        ASSERT_TRUE(Page().itemVo && Page().itemVo->index == place);
        host::GameObject& list = Page().View()->propBtnParent->GetGameObject();
        ASSERT_GT(list.ChildCount(), 1u);
        Tap(list.GetChild(0));
        for (std::size_t i = 1; i < list.ChildCount(); ++i) {
            host::GameObject& button = list.GetChild(i);
            if (button.FindChild("Text")->GetComponent<host::Text>()->text !=
                LocalizationText::GetText(caption))
                continue;
            ASSERT_TRUE(button.ActiveSelf());
            Tap(button);
            return;
        }
        FAIL() << "no " << caption << " for place " << place;
    }
    bool Wrote(const realm::Bytes& run) {
        const realm::Bytes stream = server.ReceivedStream();
        return std::search(stream.begin(), stream.end(), run.begin(), run.end()) != stream.end();
    }
    static std::vector<EquipListItem*> Rows() {
        std::vector<EquipListItem*> rows;
        EquipmentListView* view = List().View();
        if (!view || !view->m_dynList) return rows;
        for (DynamicInfinityItem* item : view->m_dynList->Items())
            if (auto* row = dynamic_cast<EquipListItem*>(item);
                row && row->DRect() && row->GetData<EquipInfoVO>())
                rows.push_back(row);
        return rows;
    }

    realm::ItemDesk desk{{Weapon(1, kIron, 50), Weapon(2, kSilver, 80), Weapon(3, kDark, 200),
                          Weapon(4, kQingfeng, 300), Held(5, kPotion, 5), Held(6, kPotion, 20),
                          Held(7, kOdds), Weapon(3001, kSilver, 100)}};
};

TEST_F(BagActionsRoad, EachButtonsRequestReachesTheRealmAndItsAnswerTheBag) {
    // Sale of the white piece: 7023 with its cell; the realm empties it.
    Press(1, "BtnSale");
    ASSERT_TRUE(FramesUntil([&] { return Wrote(Request(0x6F, 0x1B, 1)); }));
    ASSERT_TRUE(FramesUntil([] { return !Items().GetItemByIndex(1); }));

    // Decomposing green and blue pieces goes at once: 7024 with the cell.
    Press(2, "BtnDecompose");
    ASSERT_TRUE(FramesUntil([&] { return Wrote(Request(0x70, 0x1B, 2)); }));
    ASSERT_TRUE(FramesUntil([] { return !Items().GetItemByIndex(2); }));

    // A purple piece asks the confirmation first and sends nothing itself.
    Press(4, "BtnDecompose");
    EXPECT_TRUE(Said("bag: decompose asks for confirmation, cell 4"));

    // Locking: 7012 with the cell; the realm's record comes back locked, and the locked piece
    // then only tips when it is decomposed.
    Press(3, "BtnLock");
    ASSERT_TRUE(FramesUntil([&] { return Wrote(Request(0x64, 0x1B, 3)); }));
    ASSERT_TRUE(
        FramesUntil([] { return Items().GetItemByIndex(3) && Items().GetItemByIndex(3)->locked == 1; }));
    ASSERT_TRUE(FramesUntil([] { return Page().itemVo && Page().itemVo->locked == 1; }));
    Press(3, "BtnDecompose");
    const auto& tips = PopTips::waiting();
    EXPECT_TRUE(std::any_of(tips.begin(), tips.end(), [](const PoptipData& tip) {
        return tip.text == LocalizationText::GetText("该物品已上锁，无法执行该操作");
    }));
    EXPECT_FALSE(Wrote(Request(0x70, 0x1B, 3)));

    // Merging and discarding are confirmed by the pop-up, whose confirm sends 7026 and 7001.
    Press(5, "BtnMerge");
    EXPECT_TRUE(Said("bag: merge asks for confirmation, cell 5"));
    Items().SendMergeItem(5);
    ASSERT_TRUE(FramesUntil([&] { return Wrote(Request(0x72, 0x1B, 5)); }));
    ASSERT_TRUE(FramesUntil([] {
        return !Items().GetItemByIndex(6) && Items().GetItemByIndex(5) &&
               Items().GetItemByIndex(5)->num == 25;
    }));
    Press(7, "BtnDiscard");
    EXPECT_TRUE(Said("bag: discard asks for confirmation, cell 7"));
    Send(N::DELETE_ITEM, std::int32_t{7});
    ASSERT_TRUE(FramesUntil([&] { return Wrote(Request(0x59, 0x1B, 7)); }));
    ASSERT_TRUE(FramesUntil([] { return !Items().GetItemByIndex(7); }));
    EXPECT_EQ(Page().View()->parcelCapacity->text, "3/" + std::to_string(realm::ItemDesk::kBagCells));
}

TEST_F(BagActionsRoad, EquipClosesTheBagAndTheRoleWindowsListOfTheSlotWearsThePiece) {
    const ItemVOPtr dark = Items().GetItemByIndex(3);
    ASSERT_TRUE(dark);
    Send(N::UPDATE_BAGPROPINFO, dark);
    ParcelView& page = *Page().View();
    ASSERT_TRUE(page.btnEquip->GetGameObject().ActiveSelf());
    Tap(page.btnEquip->GetGameObject());
    ASSERT_TRUE(FramesUntil([] {
        BaseUIView* bag = UIManager::GetUI(BagPackView::kAssetName);
        return !bag || !bag->GetGameObject().ActiveInHierarchy();
    }));
    // The list opens on the weapon slot: the worn piece and the four bag weapons.
    ASSERT_TRUE(FramesUntil([] { return Rows().size() == 5; })) << AllSaid();
    EquipListItem* row = nullptr;
    for (EquipListItem* candidate : Rows())
        if (candidate->GetData<EquipInfoVO>()->itemVo->index == 3) row = candidate;
    ASSERT_NE(row, nullptr);
    Tap(row->m_BtnEquip->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] {
        return Wrote({0x00, 0x00, 0x00, 0x06, 0x60, 0x1B, 0x03, 0x00, 0x00, 0x00});
    }));
    ASSERT_TRUE(FramesUntil([&] { return Said("equipment list: worn 玄铁剑 in cell 3001"); })) << AllSaid();
}

}  // namespace
}  // namespace world_road
