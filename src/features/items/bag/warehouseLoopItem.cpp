/*
 * Answers the WarehouseGridCell hooks for the warehouse side, with the cell total read from
 * ItemProxy and a purchase limit that grows with the price list.
 */
#include "features/items/bag/warehouseLoopItem.h"

#include "core/constants/NotificationConstant.h"
#include "features/items/model/ItemProxy.h"
#include "host/scene/GameObject.h"

using N = NotificationConstant;

bool warehouseLoopItem::CanUnlockWarehouseCell(const ItemProxy& items) {
    // With three prices the limit is 12 + 4 * 3 = 24: at 23 cells more can be bought, at 24 none.
    return items.storeBagNum < 12 + 4 * ItemProxy::CellPriceCount();
}

std::int32_t warehouseLoopItem::TotalCount(const ItemProxy& items) const { return items.warehouseTotalCount; }
const char* warehouseLoopItem::UnlockNotification() const { return N::WAREHOURSE_ITEM_CELL_UNLOCK; }
const char* warehouseLoopItem::ShowNotification() const { return N::SHOW_REMOVE_WAREHOUSE; }
const char* warehouseLoopItem::MoveNotification() const { return N::SEND_REMOVE_WAREHOUSE; }

void warehouseLoopItem::Drawn(const ItemVOPtr&, bool locked) {
    GetGameObject().SetName(locked ? "warehouseLoopItem_Locked" : "warehouseLoopItem");
}
