/*
 * Finds or adds the finals view on a scene object and binds it.
 */
#include "hud/guildwar/GangWarsFinalBattleInfo.h"

#include "host/widgets/Graphic.h"
#include "hud/activity/PanelWidgets.h"

GangWarsFinalBattleInfo* GangWarsFinalBattleInfo::On(host::GameObject* child) {
    if (!child) return nullptr;
    auto& view = child->GetOrAddComponent<GangWarsFinalBattleInfo>();
    view.Bind();
    return &view;
}

void GangWarsFinalBattleInfo::OnBound() {
    // Hides the revive time and prompt too, as its children.
    if (gb_revive) gb_revive->SetActive(false);
}
