/*
 * Keeps the shown item's id, quality and count, and writes the count into the child "Num". The
 * fuller update forms all pass through the id-only form, which clears the count first.
 */
#include "features/items/ItemCellView.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/RoleNeighbours.h"
#include "util/sceneobject/SceneObjectUtility.h"

void ItemCellView::UpdateItemCellView(std::int32_t id) {
    itemId = id;
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(id);
    quality = row ? row->quality : 0;
    // Cleared together with the text, so a cell used again does not keep the former item's number.
    count.reset();
    if (auto* num = SceneObjectUtility::GetChildComponent<host::Text>(GetGameObject(), "Num"))
        num->text.clear();
}

void ItemCellView::UpdateItemCellView(const ItemVO& item) {
    UpdateItemCellView2(item.itemId, item.num, false);
}

void ItemCellView::UpdateItemCellView2(std::int32_t id, std::int32_t num, bool) {
    UpdateItemCellView(id);
    // Must follow the id-only update, which has just cleared both count and text.
    count = num;
    if (auto* text = SceneObjectUtility::GetChildComponent<host::Text>(GetGameObject(), "Num"))
        text->text = std::to_string(num);
}

// ItemProxy::InstallForRole assigns the same two callbacks; whichever runs later stays in force.
void ItemCellView::InstallSeams() {
    RoleNeighbours& items = RoleNeighbours::Instance();
    items.updateItemCellView = [](host::GameObject& cell, std::int32_t itemId, std::optional<std::int32_t> count) {
        ItemCellView& view = cell.GetOrAddComponent<ItemCellView>();
        // No count leaves the number blank, while a count of 0 is written as "0".
        if (!count) return view.UpdateItemCellView(itemId);
        ItemVO item;
        item.itemId = itemId;
        item.num = *count;
        view.UpdateItemCellView(item);
    };
    items.UpdateItemCellView2 = [](host::GameObject& cell, std::int32_t itemId, std::int32_t count, bool cellLock) {
        cell.GetOrAddComponent<ItemCellView>().UpdateItemCellView2(itemId, count, cellLock);
    };
}
