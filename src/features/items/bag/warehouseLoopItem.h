#pragma once

#include "features/items/bag/WarehouseGridCell.h"

// A cell of the warehouse page's warehouse grid: four locked warehouse cells for sale at its end;
// a single tap shows the stored item's tip with the button that takes it out, a double tap takes it
// out at once.
class warehouseLoopItem : public WarehouseGridCell {
public:
    static constexpr std::int32_t kLockedCells = 4;

    // Further warehouse cells are for sale while the warehouse has fewer than 12 cells plus four
    // for each price of the cell price list.
    static bool CanUnlockWarehouseCell(const ItemProxy& items);

protected:
    std::int32_t LockedCells() const override { return kLockedCells; }
    std::int32_t TotalCount(const ItemProxy& items) const override;
    bool CanUnlock(const ItemProxy& items) const override { return CanUnlockWarehouseCell(items); }
    const char* UnlockNotification() const override;
    const char* ShowNotification() const override;
    const char* MoveNotification() const override;
    // Named by what it stands for, so that a script finds the first cell and the first locked one.
    void Drawn(const ItemVOPtr& record, bool locked) override;
};
