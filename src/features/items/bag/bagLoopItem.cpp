#include "features/items/bag/bagLoopItem.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/ItemVO.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"

using N = NotificationConstant;

// Asked each time rather than kept: a cell outlives the facade it was first drawn under.
ItemProxy* bagLoopItem::Proxy() { return ItemProxy::Current(); }

void bagLoopItem::ScrollCellContent(std::int32_t index, const std::shared_ptr<void>& record) {
    index_ = index;
    host::GameObject& object = GetGameObject();
    object.SetName("bagLoopItem");
    ItemCellView* cell = object.GetComponent<ItemCellView>();
    ItemProxy* items = Proxy();
    if (!cell || !items) return;
    if (index >= items->BagTotalCount - kLockedCells && items->getCanUnlockCell(false)) {
        cell->LockedCell();
        cell->cellLocked(true);
        cell->SetOnClickAction([](ItemCellView::ClickTarget) { NotifyFacade(N::ITEM_CELL_UNLOCK); });
        return;
    }
    cell->cellLocked(false);
    if (!record) {
        cell->EmptyItemCell();
        cell->SetOnClickAction({});
        return;
    }
    // The grid holds the model's own records: the tap hands on the record itself.
    const ItemVOPtr item = std::static_pointer_cast<ItemVO>(record);
    cell->UpdateItemCellView(item);
    cell->UpdateClan(*item);
    cell->UpdateSelect(item->select);
    cell->SetOnClickAction([item](ItemCellView::ClickTarget) { NotifyFacade(N::UPDATE_BAGPROPINFO, item); });
    object.SetName(std::to_string(item->itemId));
}
