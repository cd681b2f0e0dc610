/*
 * Shows a window of a long list with a small pool of cells. RefillCells works out which indexes
 * fit the view, grows the pool through MakeCell, then places each shown cell by its list index and
 * passes that index, and its record if there are any, to the cell's components. Surplus cells are
 * hidden and kept for a later refill.
 */
#include "host/widgets/LoopScrollRect.h"

#include <algorithm>
#include <cmath>

#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"

namespace host {

std::vector<GameObject*> LoopScrollRect::Cells() const {
    std::vector<GameObject*> cells;
    for (std::int32_t i = 0; i < shown_ && i < static_cast<std::int32_t>(pool_.size()); ++i) {
        // Cells destroyed since the last refill are left out, so the result can be shorter than
        // shown_.
        if (GameObject* cell = pool_[static_cast<std::size_t>(i)].Get()) cells.push_back(cell);
    }
    return cells;
}

GameObject* LoopScrollRect::MakeCell(GameObject& parent) {
    // A cell from this factory is returned as it is; prepareCell runs only for cells made from the
    // path.
    if (makeCell) return &makeCell(parent);
    if (cellTemplatePath.empty()) return nullptr;
    GameObject* cell = nullptr;
    if (const auto made = Resources::Instance().LoadTemplate(cellTemplatePath)) {
        cell = &made->Instantiate(&parent);
    } else {
        // When no template loads, an empty object stands in, named after the last part of the
        // path: "ui/list/Row" gives "Row".
        const std::size_t slash = cellTemplatePath.find_last_of('/');
        cell = &GameObject::Create(
            slash == std::string::npos ? cellTemplatePath : cellTemplatePath.substr(slash + 1), &parent);
    }
    if (prepareCell) prepareCell(*cell);
    return cell;
}

void LoopScrollRect::RefillCells(std::int32_t offset) {
    GameObject& parent = content ? content->GetGameObject() : GetGameObject();
    const std::int32_t across = std::max(columns, 1);
    // One line more than fills the view covers a partly scrolled line: height 250 with cells of
    // 100 gives 3 + 1 lines, or 12 cells in 3 columns.
    const std::int32_t lines =
        cellHeight > 0 ? static_cast<std::int32_t>(std::ceil(viewHeight / cellHeight)) + 1 : 1;
    const std::int32_t fit = lines * across;
    // A grid starts its shown cells at the head of a line.
    offset = std::clamp(offset, 0, std::max(totalCount - 1, 0));
    // With 3 columns and 20 items, offset 7 starts at 6 and shows 12 cells; offset 19 starts at 18
    // and shows 2.
    first_ = offset - offset % across;
    shown_ = std::clamp(totalCount - first_, 0, fit);
    // Cells destroyed behind the list's back are made again.
    std::erase_if(pool_, [](const Handle<GameObject>& cell) { return !cell; });
    while (static_cast<std::int32_t>(pool_.size()) < shown_) {
        GameObject* made = MakeCell(parent);
        // With neither a factory nor a path, no cell can be made; the list then shows only as many
        // as the pool holds.
        if (!made) break;
        pool_.emplace_back(made);
    }
    shown_ = std::min<std::int32_t>(shown_, static_cast<std::int32_t>(pool_.size()));
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(pool_.size()); ++i) {
        GameObject& cell = *pool_[static_cast<std::size_t>(i)];
        if (i >= shown_) {
            cell.SetActive(false);
            continue;
        }
        const std::int32_t index = first_ + i;
        cell.SetActive(true);
        const float x = static_cast<float>(index % across) * cellWidth;
        const float y = -static_cast<float>(index / across) * cellHeight;
        if (auto* rect = cell.GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition({across > 1 ? x : 0, y});
        } else {
            cell.GetTransform().SetLocalPosition({across > 1 ? x : 0, y, 0});
        }
        // ScrollCellIndex may destroy the cell, so the handle is checked before its components are
        // used again.
        const Handle<GameObject> alive(&cell);
        for (const auto& component : cell.Components()) {
            auto* target = dynamic_cast<ILoopScrollCell*>(component.get());
            if (!target) continue;
            target->ScrollCellIndex(index);
            if (!alive) break;
            if (objectsToFill) {
                const auto& records = *objectsToFill;
                // An index past the last record still reaches the cell, with a null record.
                const std::shared_ptr<void> record = index < static_cast<std::int32_t>(records.size())
                                                         ? records[static_cast<std::size_t>(index)]
                                                         : nullptr;
                target->ScrollCellContent(index, record);
            }
        }
    }
}

}  // namespace host
