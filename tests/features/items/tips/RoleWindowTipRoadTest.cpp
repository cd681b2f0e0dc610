// The worn weapon's tip through the client as the executable builds it against the realm on
// 127.0.0.1: the realm's item list at role login puts a weapon in the worn cells, the role window
// draws it in its weapon slot, and a tap on that cell opens the item tip with the weapon's name.

#include "app/startup/ClientWorldRoad.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facade/GameFacade.h"
#include "core/records/NewItemPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/UiDriver.h"
#include "realm/items/ItemDesk.h"

namespace world_road {
namespace {

constexpr const char* kWeaponCell =
    "UIRoot/CanvasLayers/Game/RoleTabTemplate/TabParent/RoleAttributePanel/RoleEquipList/WeaponToggle/"
    "Background/ItemCellView";

class RoleWindowTipRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        // The realm's item traffic, as the realm's executable wires it; kept for the process, so
        // that it outlives the server's connections.
        static realm::ItemDesk desk(realm::ItemDesk::Demo());
        desk.AttachTo(server);
    }
    static ItemVOPtr WornWeapon() {
        const ItemProxy* items = GameFacade::Instance().RetrieveProxy<ItemProxy>();
        return items ? items->getRoleEquipByType(CommonEnum::EquipmentSubType::arms) : nullptr;
    }
};

TEST_F(RoleWindowTipRoad, ATapOnTheWornWeaponsCellOpensItsTip) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    ASSERT_TRUE(FramesUntil([] { return WornWeapon() != nullptr; })) << "the realm put no weapon on";
    const std::int32_t weaponId = WornWeapon()->itemId;
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(weaponId);
    ASSERT_NE(row, nullptr);

    Send(NotificationConstant::ROLE_ATTRIBUTE_TAB_SHOW, std::int32_t{0});
    ASSERT_TRUE(FramesUntil([] {
        host::GameObject* cell = host::GameObject::Find(kWeaponCell);
        const ItemCellView* view = cell ? cell->GetComponent<ItemCellView>() : nullptr;
        return view && view->itemPo && cell->ActiveInHierarchy();
    })) << "the role window drew no weapon";
    host::GameObject& cell = *host::GameObject::Find(kWeaponCell);
    EXPECT_EQ(cell.GetComponent<ItemCellView>()->itemPo->id, weaponId);

    // The tap on the cell, through the hit test as a finger's.
    const host::UiDriver::Outcome tapped = host::UiDriver::Click(kWeaponCell);
    ASSERT_TRUE(tapped.reached) << tapped.hitPath;
    ASSERT_TRUE(FramesUntil([] { return PropTip::IsShown(); })) << "no tip";
    const std::string name = PropTip::Instance()->txtPropNameRight->text;
    EXPECT_NE(name.find(row->name), std::string::npos) << name;
    EXPECT_EQ(PropTip::Instance()->txtPropDescLine02Right->GetGameObject().ActiveSelf(), true);
}

}  // namespace
}  // namespace world_road
