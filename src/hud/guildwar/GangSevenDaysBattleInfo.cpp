/*
 * Puts the raid panel on a scene object, reusing a component already there, and binds its widgets.
 */
#include "hud/guildwar/GangSevenDaysBattleInfo.h"

#include "host/widgets/Graphic.h"
#include "hud/activity/PanelWidgets.h"

GangSevenDaysBattleInfo* GangSevenDaysBattleInfo::On(host::GameObject* child) {
    if (!child) return nullptr;
    auto& view = child->GetOrAddComponent<GangSevenDaysBattleInfo>();
    view.Bind();
    return &view;
}
