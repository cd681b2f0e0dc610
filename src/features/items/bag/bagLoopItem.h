#pragma once

#include <cstdint>
#include <memory>

#include "host/scene/Component.h"
#include "host/widgets/LoopScrollRect.h"

class ItemProxy;

// A cell of the bag grid, beside the item cell on the same object: the grid tells it its position
// and record, and it draws a locked cell, an empty cell or the record.
class bagLoopItem : public host::Component, public host::ILoopScrollCell {
public:
    static constexpr std::int32_t kLockedCells = 5;

    void ScrollCellIndex(std::int32_t index) override { index_ = index; }
    void ScrollCellContent(std::int32_t index, const std::shared_ptr<void>& record) override;

    std::int32_t Index() const { return index_; }

private:
    ItemProxy* Proxy();

    std::int32_t index_ = -1;
};
