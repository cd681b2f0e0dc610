#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {

class GameObject;
class RectTransform;

// A component of a cell that the loop-scroll list tells which row it shows.
class ILoopScrollCell {
public:
    virtual ~ILoopScrollCell() = default;
    virtual void ScrollCellIndex(std::int32_t index) = 0;
    // Only when the list was given records to fill: the record of the row, or none past their end.
    virtual void ScrollCellContent(std::int32_t index, const std::shared_ptr<void>& record) = 0;
};

// A vertical list that shows totalCount rows with as many cell objects as fit in its view (plus
// one), placed top down by index under the content and reused as it scrolls. Every cell placed is
// told its index (and its record) through ILoopScrollCell. With more than one column the list is a
// grid: index i sits in line i / columns, column i % columns, and a line of cells is reused at once.
class LoopScrollRect : public Component {
public:
    Handle<RectTransform> content;
    std::int32_t totalCount = 0;
    float cellHeight = 100;
    float viewHeight = 400;
    std::int32_t columns = 1;
    float cellWidth = 100;
    // Makes one cell object under the parent.
    std::function<GameObject&(GameObject& parent)> makeCell;
    // Without makeCell: the cell template's resource path, instantiated for each cell (a bare
    // object named after the path's last element when the resource has none), then handed to
    // prepareCell so the owner can add its components.
    std::string cellTemplatePath;
    std::function<void(GameObject& cell)> prepareCell;
    // Records to fill the cells with; none sends no ScrollCellContent.
    std::shared_ptr<std::vector<std::shared_ptr<void>>> objectsToFill;

    // Shows the rows from offset on (clamped to the list).
    void RefillCells(std::int32_t offset = 0);
    void ScrollToCell(std::int32_t index) { RefillCells(index); }
    // Shows the records again where the list stands.
    void RefreshCells() { RefillCells(first_); }
    void ScrollToTop() { RefillCells(0); }
    // The first row shown.
    std::int32_t FirstIndex() const { return first_; }
    // The cell objects showing rows, in row order.
    std::vector<GameObject*> Cells() const;

private:
    GameObject* MakeCell(GameObject& parent);

    std::vector<Handle<GameObject>> pool_;
    std::int32_t first_ = 0;
    std::int32_t shown_ = 0;
};

}  // namespace host
