/*
 * Keeps the worn equipment and the bag as two vectors and answers queries by scanning them.
 * Results are pointers into those vectors, so they hold only until a list is changed or cleared;
 * callers should copy what they need for longer. InstallForRole offers the same queries to the
 * role screens as callbacks.
 */
#include "features/items/ItemProxy.h"

#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/ItemCellView.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "role/RoleNeighbours.h"
#include "ui/tips/PopTips.h"
#include "world/effects/TweenEffectController.h"

ItemProxy::ItemProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

// Looked up anew on each call, so callers do not hold on to a proxy of a former facade.
ItemProxy* ItemProxy::Current() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<ItemProxy>() : nullptr;
}

std::vector<const ItemVO*> ItemProxy::getRoleEquip() const {
    std::vector<const ItemVO*> list;
    for (const ItemVO& item : roleEquip) list.push_back(&item);
    return list;
}

// If two worn items share a slot type, the one earlier in the list wins.
const ItemVO* ItemProxy::getRoleEquipByType(std::int32_t slotType) const {
    for (const ItemVO& item : roleEquip)
        if (item.subType == slotType) return &item;
    return nullptr;
}

std::vector<const ItemVO*> ItemProxy::getParcelEquip() const {
    std::vector<const ItemVO*> list;
    for (const ItemVO& item : parcel)
        if (item.type == NewItemPo::kEquipmentType) list.push_back(&item);
    return list;
}

std::vector<const ItemVO*> ItemProxy::getParcelItemBySubType(std::int32_t subType) const {
    std::vector<const ItemVO*> list;
    for (const ItemVO& item : parcel)
        if (item.subType == subType) list.push_back(&item);
    return list;
}

// Adds up the stacks: cells holding 5 and 3 of the item give 8, and an item not in the bag gives
// 0.
std::int32_t ItemProxy::GetParcelItemNumByID(std::int32_t itemId) const {
    std::int32_t count = 0;
    for (const ItemVO& item : parcel)
        if (item.itemId == itemId) count += item.num;
    return count;
}

// First means the lowest cell index, not the list position: with the item in cells 7 and 2, in
// that order, cell 2 is returned. The bag need not be sorted.
const ItemVO* ItemProxy::FirstParcelItem(std::int32_t itemId) const {
    const ItemVO* first = nullptr;
    for (const ItemVO& item : parcel)
        if (item.itemId == itemId && (!first || item.index < first->index)) first = &item;
    return first;
}

// Searches the bag before the worn equipment; both share one index space, so an index alone is
// enough to name a cell.
const ItemVO* ItemProxy::itemAt(std::int32_t index) const {
    for (const std::vector<ItemVO>* list : {&parcel, &roleEquip})
        for (const ItemVO& item : *list)
            if (item.index == index) return &item;
    return nullptr;
}

// Only announces the gain: itemCount goes into the tip, and the cell's num stays unchanged.
void ItemProxy::GetItem(std::int32_t index, std::int32_t itemCount) {
    const ItemVO* gained = itemAt(index);
    if (!gained) return;
    // The id is copied because the pointer into the list would dangle if a later step changed that
    // list.
    const std::int32_t itemId = gained->itemId;
    PopTips::ShowItems(itemId, itemCount);
    if (TweenEffectController* tweens = TweenEffectController::instance()) tweens->addFlyIconList(itemId);
}

// Invalidates all item pointers handed out before.
void ItemProxy::Reset() {
    roleEquip.clear();
    parcel.clear();
}

// The callbacks capture nothing and ask for the current proxy at each call, so they can be
// installed before a proxy exists. Until then the queries answer with an empty list, nullptr or 0.
void ItemProxy::InstallForRole() {
    RoleNeighbours& items = RoleNeighbours::Instance();
    items.getRoleEquip = [] {
        const ItemProxy* proxy = Current();
        return proxy ? proxy->getRoleEquip() : std::vector<const ItemVO*>{};
    };
    items.getRoleEquipByType = [](std::int32_t slot) {
        const ItemProxy* proxy = Current();
        return proxy ? proxy->getRoleEquipByType(slot) : nullptr;
    };
    items.getParcelEquip = [] {
        const ItemProxy* proxy = Current();
        return proxy ? proxy->getParcelEquip() : std::vector<const ItemVO*>{};
    };
    items.getParcelItemBySubType = [](std::int32_t subType) {
        const ItemProxy* proxy = Current();
        return proxy ? proxy->getParcelItemBySubType(subType) : std::vector<const ItemVO*>{};
    };
    items.getParcelItemNumByID = [](std::int32_t itemId) {
        const ItemProxy* proxy = Current();
        return proxy ? proxy->GetParcelItemNumByID(itemId) : 0;
    };
    // These two callbacks do the same as those in ItemCellView::InstallSeams and replace them if
    // installed later.
    items.updateItemCellView = [](host::GameObject& cell, std::int32_t itemId,
                                  std::optional<std::int32_t> count) {
        ItemCellView& view = cell.GetOrAddComponent<ItemCellView>();
        if (!count) return view.UpdateItemCellView(itemId);
        ItemVO item;
        item.itemId = itemId;
        item.num = *count;
        view.UpdateItemCellView(item);
    };
    items.UpdateItemCellView2 = [](host::GameObject& cell, std::int32_t itemId, std::int32_t count,
                                   bool cellLock) {
        cell.GetOrAddComponent<ItemCellView>().UpdateItemCellView2(itemId, count, cellLock);
    };
}
