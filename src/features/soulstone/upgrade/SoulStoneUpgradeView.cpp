/*
 * Resolves the tab's declared widgets, then the sixteen stone cells and the material's item cell.
 */
#include "features/soulstone/upgrade/SoulStoneUpgradeView.h"

#include <string>

#include "features/items/widgets/ItemCellView.h"
#include "features/soulstone/cells/SoulStoneCell.h"
#include "host/scene/GameObject.h"

void SoulStoneUpgradeView::BindParts() {
    DeclareWidgets();
    // itemCell is set last, so a repeated call stops here and adds no second cell.
    if (itemCell) return;
    for (std::size_t i = 0; i < kCells; ++i)
        SoulStoneCellBtnList[i] =
            &CellObject(*CellList, kCellPrefix + std::to_string(i + 1)).GetOrAddComponent<SoulStoneCell>();
    itemCell = itemCellObject->GetComponentInChildren<ItemCellView>(true);
    if (!itemCell) itemCell = ItemCellView::Create({}, itemCellObject);
    if (!itemCell) itemCell = &itemCellObject->AddComponent<ItemCellView>();
}
