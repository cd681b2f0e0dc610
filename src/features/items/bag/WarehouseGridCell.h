#pragma once

#include <cstdint>
#include <memory>

#include "core/records/ItemVO.h"
#include "host/scene/Component.h"
#include "host/widgets/LoopScrollRect.h"
#include "host/widgets/PointerEvents.h"

class ItemProxy;
class ItemCellView;

// A cell of one of the warehouse page's two grids, beside the item cell on the same object: the
// grid tells it its position and record, and it draws a locked cell, an empty cell or the record.
// It tells taps apart by the click count the pointer event carries: a double tap moves the item at
// once, a single tap shows its tip once no second tap followed within half a second. The item
// cell's own button does nothing here.
class WarehouseGridCell : public host::Component,
                          public host::ILoopScrollCell,
                          public host::IPointerClickHandler {
public:
    // How long a single tap waits for a second one, in seconds of game time.
    static constexpr double kDoubleTapSeconds = 0.5;

    void ScrollCellIndex(std::int32_t index) override { index_ = index; }
    void ScrollCellContent(std::int32_t index, const std::shared_ptr<void>& record) override;
    void OnPointerClick(host::PointerEventData& data) override;

    std::int32_t Index() const { return index_; }
    // The record the cell shows, none for a locked or empty cell.
    const ItemVOPtr& Record() const { return record_; }

    // A single tap is pending, and the game time of the last tap.
    bool ClickOne = false;
    double lastInvokeTime = 0;

protected:
    // The side's locked cells at the end of its grid, its cell count and whether more of its cells
    // are for sale.
    virtual std::int32_t LockedCells() const = 0;
    virtual std::int32_t TotalCount(const ItemProxy& items) const = 0;
    virtual bool CanUnlock(const ItemProxy& items) const = 0;
    // What a tap on a locked cell asks, what a single tap and a double tap send.
    virtual const char* UnlockNotification() const = 0;
    virtual const char* ShowNotification() const = 0;
    virtual const char* MoveNotification() const = 0;
    // Called once the cell has been drawn, the record none for a locked or empty cell.
    virtual void Drawn(const ItemVOPtr& record, bool locked) = 0;

    void Update() override;

private:
    static double Now();

    std::int32_t index_ = -1;
    ItemVOPtr record_;
};
