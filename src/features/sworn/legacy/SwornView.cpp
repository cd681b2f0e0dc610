/*
 * Binds the declared widgets, then finds or creates the four panel components under the view's
 * root and binds each of them.
 */
#include "features/sworn/legacy/SwornView.h"

#include "features/sworn/legacy/Bottom_Manage_Sworn.h"
#include "features/sworn/legacy/Bottom_Name_Sworn.h"
#include "features/sworn/legacy/Panel_Rule_Sworn.h"
#include "features/sworn/legacy/Panel_Sort_Sworn.h"
#include "host/scene/GameObject.h"
#include "ui/view/CellWidget.h"

namespace {

template <class Panel>
Panel* PanelAt(host::GameObject& root, const char* name) {
    Panel& panel = CellObject(root, name).GetOrAddComponent<Panel>();
    panel.Bind();
    return &panel;
}

}  // namespace

void SwornView::BindParts() {
    DeclareWidgets();
    // Panel_Rule stands for all four panels: once it is set, a repeated call only declares the
    // widgets again and does not bind the panels twice.
    if (Panel_Rule) return;
    host::GameObject& root = GetGameObject();
    Panel_Sort = PanelAt<Panel_Sort_Sworn>(root, "Panel_Sort");
    Panel_Rule = PanelAt<Panel_Rule_Sworn>(root, "Panel_Rule");
    Bottom_Name = PanelAt<Bottom_Name_Sworn>(root, "Bottom_Name");
    Bottom_Manage = PanelAt<Bottom_Manage_Sworn>(root, "Bottom_Manage");
}
