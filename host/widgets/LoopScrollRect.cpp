#include "host/widgets/LoopScrollRect.h"

#include <algorithm>
#include <cmath>

#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"

namespace host {

std::vector<GameObject*> LoopScrollRect::Cells() const {
    std::vector<GameObject*> cells;
    for (std::int32_t i = 0; i < shown_ && i < static_cast<std::int32_t>(pool_.size()); ++i) {
        if (GameObject* cell = pool_[static_cast<std::size_t>(i)].Get()) cells.push_back(cell);
    }
    return cells;
}

void LoopScrollRect::RefillCells(std::int32_t offset) {
    GameObject& parent = content ? content->GetGameObject() : GetGameObject();
    const std::int32_t fit =
        cellHeight > 0 ? static_cast<std::int32_t>(std::ceil(viewHeight / cellHeight)) + 1 : 1;
    first_ = std::clamp(offset, 0, std::max(totalCount - 1, 0));
    shown_ = std::clamp(totalCount - first_, 0, fit);
    // Cells destroyed behind the list's back are made again.
    std::erase_if(pool_, [](const Handle<GameObject>& cell) { return !cell; });
    while (static_cast<std::int32_t>(pool_.size()) < shown_ && makeCell)
        pool_.emplace_back(&makeCell(parent));
    shown_ = std::min<std::int32_t>(shown_, static_cast<std::int32_t>(pool_.size()));
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(pool_.size()); ++i) {
        GameObject& cell = *pool_[static_cast<std::size_t>(i)];
        if (i >= shown_) {
            cell.SetActive(false);
            continue;
        }
        const std::int32_t index = first_ + i;
        cell.SetActive(true);
        if (auto* rect = cell.GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition({0, -static_cast<float>(index) * cellHeight});
        } else {
            cell.GetTransform().SetLocalPosition({0, -static_cast<float>(index) * cellHeight, 0});
        }
        const Handle<GameObject> alive(&cell);
        for (const auto& component : cell.Components()) {
            auto* target = dynamic_cast<ILoopScrollCell*>(component.get());
            if (!target) continue;
            target->ScrollCellIndex(index);
            if (!alive) break;
            if (objectsToFill) {
                const auto& records = *objectsToFill;
                const std::shared_ptr<void> record = index < static_cast<std::int32_t>(records.size())
                                                         ? records[static_cast<std::size_t>(index)]
                                                         : nullptr;
                target->ScrollCellContent(index, record);
            }
        }
    }
}

}  // namespace host
