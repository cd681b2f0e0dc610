/*
 * Completes the sworn tab's view after its template is built: Prepare resolves the declared
 * widgets, then sets up the friend list, collects the member cells and wires the close button. The
 * widgets come first because every later step uses them.
 */
#include "features/sworn/panel/Panel_SwornView.h"

#include "features/sworn/panel/LoopItem_SwornView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LoopScrollRect.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/UIManager.h"

void Panel_SwornView::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    DeclareWidgets();
    LoopScrollRect = &loopObject_->GetOrAddComponent<host::LoopScrollRect>();
    // A height of 450 at 90 per row fits five rows, the most the mediator lists.
    LoopScrollRect->cellHeight = 90;
    LoopScrollRect->viewHeight = 450;
    // A friend row: its button and its parts are found or built by the row itself.
    LoopScrollRect->makeCell = [](host::GameObject& parent) -> host::GameObject& {
        host::GameObject& cell = host::GameObject::Create("LoopItem_SwornView", &parent);
        WidgetOn<host::Button>(cell);
        cell.AddComponent<LoopItem_SwornView>();
        return cell;
    };
    List_role.clear();
    for (std::size_t i = 0; i < rolesObject_->ChildCount(); ++i)
        List_role.emplace_back(&rolesObject_->GetChild(i));
    // The listener holds a handle, which tests empty once the view is destroyed.
    const host::Handle<Panel_SwornView> self(this);
    Btn_Close->onClick.AddListener([self] {
        if (self) UIManager::HideUI(self->uiAssetName(), true, true);
    });
}
