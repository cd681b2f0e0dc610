/*
 * Turns item notifications into calls on the current ItemProxy. Execute first looks the name up in
 * a table of requests that take a cell index, then tries the names whose requests need another
 * body, a check first or no body. A name found in neither does nothing, as does a notification
 * that comes while no ItemProxy is current.
 */
#include "features/items/model/ItemCommand.h"

#include <any>
#include <cstdint>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/records/UserItemVo.h"
#include "features/items/model/ItemProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"

namespace {

using N = NotificationConstant;

// The cell index a notification carries; none (logged) for another body.
const std::int32_t* CellIndex(const host::Notification& notification) {
    // The cast matches the exact type: a body holding a 64-bit integer gives null here and is
    // logged.
    const auto* index = std::any_cast<std::int32_t>(&notification.Body());
    if (!index) host::Log::Error(notification.Name() + " without a cell index");
    return index;
}

}  // namespace

void ItemCommand::Execute(const host::Notification& notification) {
    ItemProxy* items = ItemProxy::Current();
    if (!items) return;
    const std::string& name = notification.Name();
    using Sender = void (ItemProxy::*)(std::int32_t);
    struct IndexRoad {
        const char* name;
        Sender send;
    };
    static const IndexRoad kIndexRoads[] = {
        {N::DELETE_ITEM, &ItemProxy::SendDeleteItem},         {N::SEND_ITEM_EQUIP, &ItemProxy::SendItemEquip},
        {N::SEND_ITEM_UNEQUIP, &ItemProxy::SendItemUnEquip},  {N::SEND_IN_WAREHOUSE, &ItemProxy::SendInWareHouse},
        {N::SEND_EQUIPMENT_LOCK, &ItemProxy::SendItemLock},   {N::SEND_EQUIPMENT_UNLOCK, &ItemProxy::SendItemUnLock},
        {N::SEND_SELL_ITEM, &ItemProxy::SendSellItem},        {N::SEND_BREAK_ITEM, &ItemProxy::SendBreakItem},
    };
    for (const IndexRoad& road : kIndexRoads) {
        if (name != road.name) continue;
        // A matched name ends here even when its body is wrong, so it is not compared with the
        // names below.
        if (const std::int32_t* index = CellIndex(notification)) (items->*road.send)(*index);
        return;
    }
    if (name == N::SEND_REMOVE_WAREHOUSE) {
        const std::int32_t* index = CellIndex(notification);
        // The index is tested first, so a wrong body brings no bag-full tip; canPutinBackpack
        // shows that tip itself when no cell is free.
        if (index && items->canPutinBackpack()) items->SendRemoveWareHouse(*index);
    } else if (name == N::SEND_USER_ITEM) {
        const auto* use = std::any_cast<UserItemVo>(&notification.Body());
        if (!use) return host::Log::Error("SEND_USER_ITEM without a UserItemVo");
        items->SendUseItem(*use);
    } else if (name == N::SEND_SORTPARCE) {
        items->SendSortItem();
    } else if (name == N::SEND_ITEM_CELL_UNLOCK) {
        items->SendOpenBagNum();
    } else if (name == N::SEND_WAREHOUSE_CELL_UNLOCK) {
        items->SendOpenWareHouseNum();
    } else if (name == N::SEND_SORTWAREHOUSE) {
        items->SendSortWareHouseItem();
    } else if (name == N::SEND_BAGPACK_GETALL) {
        items->SendTempBagPackGetAll();
    }
}
