/*
 * Fills the rebirth popup's widget pointers, then adds its model view, two head items and item
 * cell, each only while its pointer is null, so a repeated call adds nothing twice.
 */
#include "features/companions/window/rebirth/TovanRebirthView.h"

#include "features/companions/window/TovanHeadItem.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/modelview/RoleShowModelView.h"

void TovanRebirthView::BindParts() {
    // First, because the lines below use the objects it finds.
    DeclareWidgets();
    if (!roleModel) roleModel = &roleModelObject->GetOrAddComponent<RoleShowModelView>();
    if (!NowheadItem) {
        NowheadItem = &nowHeadObject->GetOrAddComponent<TovanHeadItem>();
        NowheadItem->Bind();
    }
    if (!NextheadItem) {
        NextheadItem = &nextHeadObject->GetOrAddComponent<TovanHeadItem>();
        NextheadItem->Bind();
    }
    if (!itemCell) itemCell = ItemCellView::Create({}, itemCellParent);
    Num->GetGameObject().SetActive(false);
}
