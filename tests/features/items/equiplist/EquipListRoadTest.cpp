// The equipment list through the client as the executable builds it against the realm on
// 127.0.0.1: the role window opens the list on the weapon slot (as the bag's equip button asks
// it to), a bag weapon is worn (7008) and comes back from the realm as the worn piece, and a
// piece is locked from the side buttons of its tip (7012).

#include "app/startup/ClientWorldRoad.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/facade/GameFacade.h"
#include "features/items/equipment/EquipBtnExpansionMediator.h"
#include "features/items/equipment/EquipBtnExpansionView.h"
#include "features/items/equipment/EquipListItem.h"
#include "features/items/equipment/EquipmentListMediator.h"
#include "features/items/equipment/EquipmentListView.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/PropTip.h"
#include "realm/items/ItemDesk.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"

namespace world_road {
namespace {

constexpr std::int32_t kIron = 300102;      // quality 1
constexpr std::int32_t kSilver = 300103;    // quality 2, worn
constexpr std::int32_t kDark = 300104;      // quality 3, can be locked
constexpr std::int32_t kQingfeng = 300101;  // quality 4, of the suit, level 60

realm::ItemDesk::Item Weapon(std::int32_t index, std::int32_t itemId, std::int32_t attack) {
    realm::ItemDesk::Item item;
    item.index = index;
    item.itemId = itemId;
    item.num = 1;
    item.type = 2;
    item.slot = 1;
    item.attributes = {{1, attack, 0}};
    return item;
}

class EquipListRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        desk.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        ASSERT_TRUE(FramesUntil([] { return Items().getParcelEquip().size() == 4; }));
    }
    static ItemProxy& Items() { return *GameFacade::Instance().RetrieveProxy<ItemProxy>(); }
    static EquipmentListMediator& List() {
        return *GameFacade::Instance().RetrieveMediator<EquipmentListMediator>(EquipmentListMediator::NAME);
    }
    static EquipBtnExpansionMediator& Bar() {
        return *GameFacade::Instance().RetrieveMediator<EquipBtnExpansionMediator>(
            EquipBtnExpansionMediator::NAME);
    }
    static std::vector<EquipListItem*> Rows() {
        std::vector<EquipListItem*> rows;
        EquipmentListView* view = List().View();
        if (!view || !view->m_dynList) return rows;
        for (DynamicInfinityItem* item : view->m_dynList->Items())
            if (auto* row = dynamic_cast<EquipListItem*>(item);
                row && row->DRect() && row->GetData<EquipInfoVO>())
                rows.push_back(row);
        std::sort(rows.begin(), rows.end(),
                  [](EquipListItem* a, EquipListItem* b) { return a->DRect()->Index < b->DRect()->Index; });
        return rows;
    }
    // Each test's own, so that one test's wearing does not become the next one's login.
    realm::ItemDesk desk{{Weapon(3001, kSilver, 100), Weapon(1, kIron, 50), Weapon(2, kDark, 200),
                          Weapon(3, kQingfeng, 100), Weapon(4, kSilver, 100)}};

    static std::vector<std::int32_t> Cells() {
        std::vector<std::int32_t> cells;
        for (const EquipListItem* row : Rows()) cells.push_back(row->GetData<EquipInfoVO>()->itemVo->index);
        return cells;
    }
    static void Tap(host::GameObject& control) {
        host::PointerEventData tap;
        PointerClickListener::Get(control).OnPointerClick(tap);
    }
    bool Wrote(const realm::Bytes& run) {
        const realm::Bytes stream = server.ReceivedStream();
        return std::search(stream.begin(), stream.end(), run.begin(), run.end()) != stream.end();
    }
    // What the bag's equip button raises for a weapon: the bag closes, the role window opens and
    // its weapon slot is switched on.
    void OpenTheWeaponList() {
        Send(NotificationConstant::BAGPACK_CLOSE);
        Send(NotificationConstant::ROLE_ATTRIBUTE_TAB_SHOW);
        Send(NotificationConstant::EQUIPMENT_LIST_OPEN_TYPE, std::int32_t{1});
        ASSERT_TRUE(FramesUntil([] { return Rows().size() == 5; })) << AllSaid();
    }
};

TEST_F(EquipListRoad, TheRoleWindowOpensTheWeaponListAndWearingComesBackAsTheWornTip) {
    OpenTheWeaponList();
    // The worn piece first, then the bag by power; equal power shows no mark.
    const std::vector<std::int32_t> cells = Cells();
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0], 3001);
    EXPECT_EQ(cells[1], 2);
    EXPECT_EQ(cells[4], 1);
    const std::vector<EquipListItem*> rows = Rows();
    EXPECT_TRUE(rows[1]->m_FightCUp->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rows[2]->m_FightCUp->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rows[2]->m_FightCDown->GetGameObject().ActiveSelf());
    EXPECT_TRUE(rows[4]->m_FightCDown->GetGameObject().ActiveSelf());
    // The demo role (level 32) cannot wear the level-60 sword, nor make equipment yet.
    const auto qingfeng = std::find_if(rows.begin(), rows.end(), [](const EquipListItem* row) {
        return row->GetData<EquipInfoVO>()->itemVo->itemId == kQingfeng;
    });
    ASSERT_NE(qingfeng, rows.end());
    EXPECT_EQ((*qingfeng)->m_NeedLV->text, "60级");
    EXPECT_FALSE(List().View()->m_EquipMakeBtn->GetGameObject().ActiveSelf());
    ASSERT_TRUE(FramesUntil([] { return PropTip::IsShown(); }));
    EXPECT_TRUE(Said("equipment list: worn 银剑 in cell 3001")) << AllSaid();

    // A bag cell opens the compare tip beside the worn piece.
    rows[1]->OnCellClick();
    ASSERT_TRUE(FramesUntil([] { return PropTip::Instance() && PropTip::Instance()->comparedItemVo; }));
    EXPECT_EQ(PropTip::Instance()->comparedItemVo->index, 3001);

    // Wearing the strongest: 7008 with bag cell 2; the realm swaps the pieces and the list
    // rebuilds with the new worn piece and its tip.
    Tap(rows[1]->m_BtnEquip->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] {
        return Wrote({0x00, 0x00, 0x00, 0x06, 0x60, 0x1B, 0x02, 0x00, 0x00, 0x00});
    }));
    ASSERT_TRUE(FramesUntil([&] { return Said("equipment list: worn 玄铁剑 in cell 3001"); })) << AllSaid();
    ASSERT_TRUE(FramesUntil([] { return Rows().size() == 5 && Rows()[0]->m_IsWear; }));
    EXPECT_EQ(Rows()[0]->GetData<EquipInfoVO>()->itemVo->itemId, kDark);
    ASSERT_TRUE(FramesUntil([] { return PropTip::IsShown() && !PropTip::Instance()->comparedItemVo; }));
}

TEST_F(EquipListRoad, TheSideBarLocksAndUnlocksThePieceAndClosesTheTip) {
    OpenTheWeaponList();
    struct Case {
        const char* label;
        realm::Bytes request;
    };
    // The lockable piece in bag cell 2: locked by the first pass (7012), unlocked by the second
    // (7013) once the realm's record says it is locked.
    const std::vector<Case> cases{{"Lock", {0x00, 0x00, 0x00, 0x06, 0x64, 0x1B, 0x02, 0x00, 0x00, 0x00}},
                                  {"UnLock", {0x00, 0x00, 0x00, 0x06, 0x65, 0x1B, 0x02, 0x00, 0x00, 0x00}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EquipListItem* dark = nullptr;
        ASSERT_TRUE(FramesUntil([&] {
            for (EquipListItem* row : Rows())
                if (row->GetData<EquipInfoVO>()->itemVo->index == 2) dark = row;
            return dark != nullptr;
        }));
        Tap(dark->m_ItemTips->GetGameObject());
        ASSERT_TRUE(FramesUntil([] {
            EquipBtnExpansionView* bar = Bar().View();
            return PropTip::IsShown() && bar && bar->GetGameObject().Parent();
        }));
        host::GameObject& list = Bar().View()->LeftList->GetGameObject();
        ASSERT_EQ(list.ChildCount(), 2u);
        host::GameObject& lock = list.GetChild(1);
        EXPECT_FALSE(lock.ActiveSelf());
        Tap(list.GetChild(0));
        EXPECT_TRUE(lock.ActiveSelf());
        EXPECT_EQ(lock.FindChild("Text")->GetComponent<host::Text>()->text,
                  LocalizationText::GetText(c.label));
        Tap(lock);
        ASSERT_TRUE(FramesUntil([&] { return Wrote(c.request); }));
        ASSERT_TRUE(FramesUntil([] { return !PropTip::IsActivated() || !Bar().View(); }));
        const std::int32_t wanted = std::string(c.label) == "Lock" ? 1 : 0;
        ASSERT_TRUE(FramesUntil([&] {
            const ItemVOPtr piece = Items().GetItemByIndex(2);
            return piece && piece->locked == wanted;
        }));
    }
}

}  // namespace
}  // namespace world_road
