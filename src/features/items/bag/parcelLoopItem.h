#pragma once

#include "features/items/bag/WarehouseGridCell.h"

// A cell of the warehouse page's bag grid: five locked bag cells for sale at its end; a single
// tap shows the bag item's tip with the button that stores it, a double tap stores it at once.
class parcelLoopItem : public WarehouseGridCell {
public:
    static constexpr std::int32_t kLockedCells = 5;

protected:
    std::int32_t LockedCells() const override { return kLockedCells; }
    std::int32_t TotalCount(const ItemProxy& items) const override;
    bool CanUnlock(const ItemProxy& items) const override;
    const char* UnlockNotification() const override;
    const char* ShowNotification() const override;
    const char* MoveNotification() const override;
    void Drawn(const ItemVOPtr& record, bool locked) override;
};
