/*
 * Fills the popup's pointers from the layout: the declared ones first, then those that need a
 * numbered path or a component on an object already bound.
 */
#include "features/soulstone/decompose/SoulStoneDecomposeView.h"

#include <string>

#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"

void SoulStoneDecomposeView::BindParts() {
    DeclareWidgets();
    // MeltingStoneBtn is set near the end of a bind, so a repeated call stops here and does not
    // hide the templates again.
    if (MeltingStoneBtn) return;
    for (std::size_t i = 0; i < kTabs; ++i) {
        // Paths count from 1: i = 0 binds Toggle1.
        host::Toggle& toggle = DeclareWidget<host::Toggle>("Bg/ToggleGroup/Toggle" + std::to_string(i + 1));
        ToggleList[i] = &toggle;
        if (ToggleGroup && !toggle.group.Get()) {
            toggle.group = ToggleGroup;
            ToggleGroup->Register(toggle);
        }
    }
    TipRect = &TipsRectObject->GetOrAddComponent<host::RectTransform>();
    TipRect2 = &TipsRect2Object->GetOrAddComponent<host::RectTransform>();
    MeltingStoneBtn = MeltingBtn->GetComponent<ItemCellView>();
    if (!MeltingStoneBtn) MeltingStoneBtn = ItemCellView::Create({}, MeltingBtn);
    // Without the cell template a bare cell still draws and answers a tap.
    if (!MeltingStoneBtn) MeltingStoneBtn = &MeltingBtn->AddComponent<ItemCellView>();
    DecomposeSoulStoneCell->SetActive(false);
    DecomposeResultCell->SetActive(false);
}
