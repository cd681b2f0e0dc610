#include "features/items/bag/WarehouseGridCell.h"

#include <stdexcept>
#include <string>

#include "core/bus/Notify.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

double WarehouseGridCell::Now() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().time : 0;
}

void WarehouseGridCell::ScrollCellContent(std::int32_t index, const std::shared_ptr<void>& record) {
    index_ = index;
    record_.reset();
    ItemCellView* cell = GetGameObject().GetComponent<ItemCellView>();
    // Asked each time rather than kept: a cell outlives the facade it was first drawn under.
    const ItemProxy* items = ItemProxy::Current();
    if (!cell || !items) return;
    if (index >= TotalCount(*items) - LockedCells() && CanUnlock(*items)) {
        cell->LockedCell();
        cell->cellLocked(true);
        const char* unlock = UnlockNotification();
        cell->SetOnClickAction([unlock, index](ItemCellView::ClickTarget) {
            host::UserLines::Say("warehouse: locked cell " + std::to_string(index + 1) +
                                 " asks for its purchase");
            NotifyFacade(unlock);
        });
        Drawn(nullptr, true);
        return;
    }
    cell->cellLocked(false);
    if (!record) {
        cell->EmptyItemCell();
        cell->SetOnClickAction({});
        Drawn(nullptr, false);
        return;
    }
    // The grid holds the model's own records, whose selection marks this page keeps.
    const ItemVOPtr item = std::static_pointer_cast<ItemVO>(record);
    try {
        cell->UpdateItemCellView(item);
    } catch (const std::runtime_error& error) {
        // An item the table lacks: the cell stays as it was and the rest of the grid is drawn.
        host::Log::Error(std::string("warehouse: ") + error.what());
        return;
    }
    cell->UpdateClan(*item);
    cell->UpdateSelect(item->select);
    // A callback that does nothing keeps the cell's button from opening a tip of its own.
    cell->SetOnClickAction([](ItemCellView::ClickTarget) {});
    record_ = item;
    Drawn(item, false);
}

void WarehouseGridCell::OnPointerClick(host::PointerEventData& data) {
    if (data.clickCount == 1) {
        ClickOne = true;
        lastInvokeTime = Now();
    } else if (data.clickCount > 1 && data.clickCount % 2 == 0) {
        ClickOne = false;
        if (!record_) return;
        host::UserLines::Say("warehouse: double tap moves cell " + std::to_string(record_->index));
        NotifyFacade(MoveNotification(), record_->index);
    }
}

void WarehouseGridCell::Update() {
    if (!ClickOne) return;
    const double now = Now();
    if (now - lastInvokeTime <= kDoubleTapSeconds) return;
    ClickOne = false;
    lastInvokeTime = now;
    if (record_) NotifyFacade(ShowNotification(), record_);
}
