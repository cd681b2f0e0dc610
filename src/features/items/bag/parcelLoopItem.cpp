/*
 * Answers the WarehouseGridCell hooks for the bag side: total and unlock test come from ItemProxy,
 * and the three names decide which notification stands for unlocking, showing and storing.
 */
#include "features/items/bag/parcelLoopItem.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/items/model/ItemProxy.h"
#include "host/scene/GameObject.h"

using N = NotificationConstant;

std::int32_t parcelLoopItem::TotalCount(const ItemProxy& items) const { return items.parcelTotalCount; }
bool parcelLoopItem::CanUnlock(const ItemProxy& items) const { return items.getCanUnlockCell(false); }
const char* parcelLoopItem::UnlockNotification() const { return N::ITEM_CELL_UNLOCK; }
const char* parcelLoopItem::ShowNotification() const { return N::SHOW_IN_WAREHOUSE; }
const char* parcelLoopItem::MoveNotification() const { return N::SEND_IN_WAREHOUSE; }

void parcelLoopItem::Drawn(const ItemVOPtr& record, bool) {
    // Without a record the fixed name is set again, so a reused cell does not keep an earlier
    // item's id.
    GetGameObject().SetName(record ? std::to_string(record->itemId) : "parcelLoopItem");
}
