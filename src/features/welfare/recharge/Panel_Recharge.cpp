/*
 * Binds the declared widgets first because the grid is looked up under ScrollView, and leaves
 * early once Grid is set.
 */
#include "features/welfare/recharge/Panel_Recharge.h"

#include "host/scene/GameObject.h"
#include "ui/view/CellWidget.h"

void Panel_Recharge::BindParts() {
    DeclareWidgets();
    if (Grid) return;
    Grid = &CellObject(ScrollView->GetGameObject(), "Grid");
    GO_Template = &CellObject(GetGameObject(), "GO_Template");
}
