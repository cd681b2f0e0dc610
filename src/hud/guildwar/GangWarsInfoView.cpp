/*
 * Finds or adds the info panel on a scene object; no object gives null.
 */
#include "hud/guildwar/GangWarsInfoView.h"

#include "host/widgets/Graphic.h"
#include "hud/activity/PanelWidgets.h"

GangWarsInfoView* GangWarsInfoView::On(host::GameObject* child) {
    if (!child) return nullptr;
    auto& view = child->GetOrAddComponent<GangWarsInfoView>();
    view.Bind();
    return &view;
}
