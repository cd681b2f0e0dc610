/*
 * Prepares a scene object to serve as an item cell and draws an item in it. On reuses an existing
 * cell or builds the absent parts before adding one, and Draw then fills or empties that cell.
 */
#include "features/enhance/EnhanceItemCell.h"

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"

namespace {

// Adds a child with a widget of type W unless one of that name exists; an existing child keeps its
// components and visibility.
template <class W>
void Part(host::GameObject& root, const char* name, bool shown) {
    if (root.FindChild(name)) return;
    host::GameObject& part = host::GameObject::Create(name, &root);
    part.AddComponent<W>();
    part.SetActive(shown);
}

}  // namespace

ItemCellView& EnhanceItemCell::On(host::GameObject& object) {
    if (ItemCellView* cell = object.GetComponent<ItemCellView>()) return *cell;
    // The parts first: the cell finds them when it is added.
    if (!object.GetComponent<host::Image>()) object.AddComponent<host::Image>();
    // Only the icon starts visible; the count, digits and marks are created inactive.
    Part<host::Image>(object, "ItemIcon", true);
    Part<host::Text>(object, "Count", false);
    for (const char* digit : {"Count1", "Count2", "Count3"}) Part<host::Image>(object, digit, false);
    for (const char* mark : {"Mask", "ItemLock", "CellLock", "Select", "Bind"})
        Part<host::Image>(object, mark, false);
    return object.AddComponent<ItemCellView>();
}

void EnhanceItemCell::Draw(ItemCellView& cell, const ItemVOPtr& item) {
    // The null check must come first, as the lookup reads item->itemId. A null item and an id
    // without a table row both empty the cell.
    if (item && StaticDataManager::Instance().GetStaticData<NewItemPo>(item->itemId))
        cell.UpdateItemCellView(item);
    else
        cell.EmptyItemCell();
}
