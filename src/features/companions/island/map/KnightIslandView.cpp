/*
 * Finds the window's panels by name under its root object and binds the components of the search,
 * detail and main panels, adding those that are not there yet.
 */
#include "features/companions/island/map/KnightIslandView.h"

#include "features/companions/island/map/Panel_Detail_KnightIsland.h"
#include "features/companions/island/map/Panel_Main_KnightIsland.h"
#include "features/companions/island/map/Panel_Serach_KnightIsland.h"
#include "host/scene/GameObject.h"
#include "ui/view/CellWidget.h"

void KnightIslandView::BindParts() {
    DeclareWidgets();
    // Panel_Search doubles as the mark that the panels are bound, so a repeated call stops here
    // and keeps the existing pointers.
    if (Panel_Search) return;
    host::GameObject& root = GetGameObject();
    Panel_Search = &CellObject(root, "Panel_Search").GetOrAddComponent<Panel_Serach_KnightIsland>();
    Panel_Search->Bind();
    Panel_Detail = &CellObject(root, "Panel_Detail");
    Panel_Detail->GetOrAddComponent<Panel_Detail_KnightIsland>().Bind();
    Panel_Main = &CellObject(root, "Panel_Main").GetOrAddComponent<Panel_Main_KnightIsland>();
    Panel_Main->Bind();
    Panel_CanWu = &CellObject(root, "Panel_CanWu");
    Panel_Reward = &CellObject(root, "Panel_Reward");
    Panel_Record = &CellObject(root, "Panel_Record");
    Panel_Message = &CellObject(root, "Panel_Message");
}
