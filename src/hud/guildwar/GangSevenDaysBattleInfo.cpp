#include "hud/guildwar/GangSevenDaysBattleInfo.h"

#include "host/widgets/Graphic.h"
#include "hud/activity/PanelWidgets.h"

GangSevenDaysBattleInfo* GangSevenDaysBattleInfo::On(host::GameObject* child) {
    if (!child) return nullptr;
    auto& view = child->GetOrAddComponent<GangSevenDaysBattleInfo>();
    view.Bind();
    return &view;
}

void GangSevenDaysBattleInfo::Bind() {
    if (bound_) return;
    bound_ = true;
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    txt_num_value = WidgetAt<host::Text>(root, "txt_num_value");
    txt_time_value = WidgetAt<host::Text>(root, "txt_time_value");
}
