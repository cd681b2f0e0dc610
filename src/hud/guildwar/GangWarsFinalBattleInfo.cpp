#include "hud/guildwar/GangWarsFinalBattleInfo.h"

#include "host/widgets/Graphic.h"
#include "hud/activity/PanelWidgets.h"

GangWarsFinalBattleInfo* GangWarsFinalBattleInfo::On(host::GameObject* child) {
    if (!child) return nullptr;
    auto& view = child->GetOrAddComponent<GangWarsFinalBattleInfo>();
    view.Bind();
    return &view;
}

void GangWarsFinalBattleInfo::Bind() {
    if (bound_) return;
    bound_ = true;
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    txt_zhangTime = WidgetAt<host::Text>(root, "txt_zhangTime");
    txt_huaTime = WidgetAt<host::Text>(root, "txt_huaTime");
    txt_reviveNum = WidgetAt<host::Text>(root, "txt_reviveNum");
    gb_revive = GroupAt(root, "gb_revive");
    txt_reviveTime = WidgetAt<host::Text>(root, "gb_revive/txt_reviveTime");
    txt_prompt = WidgetAt<host::Text>(root, "gb_revive/txt_prompt");
    if (gb_revive) gb_revive->SetActive(false);
}
