/*
 * Attaches the guard panel's component to a HUD child and binds it; null gives null.
 */
#include "hud/activity/DefendFBNewView.h"

#include "host/widgets/Graphic.h"
#include "hud/activity/PanelWidgets.h"

DefendFBNewView* DefendFBNewView::On(host::GameObject* child) {
    if (!child) return nullptr;
    auto& view = child->GetOrAddComponent<DefendFBNewView>();
    view.Bind();
    return &view;
}
