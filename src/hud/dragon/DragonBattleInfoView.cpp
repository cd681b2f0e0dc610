#include "hud/dragon/DragonBattleInfoView.h"

#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "hud/activity/PanelWidgets.h"

void DragonBattleInfo::Bind() {
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    img_icon = WidgetAt<host::Image>(root, "img_icon");
    txt_name = WidgetAt<host::Text>(root, "txt_name");
    txt_month = WidgetAt<host::Text>(root, "txt_month");
    txt_today = WidgetAt<host::Text>(root, "txt_today");
}

DragonBattleInfoView* DragonBattleInfoView::On(host::GameObject* child) {
    if (!child) return nullptr;
    auto& view = child->GetOrAddComponent<DragonBattleInfoView>();
    view.Bind();
    return &view;
}

void DragonBattleInfoView::Bind() {
    if (bound_) return;
    bound_ = true;
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    gb_team = GroupAt(root, "gb_team");
    gb_team_info = GroupAt(root, "gb_team/gb_team_info");
    gb_boss = GroupAt(root, "gb_boss");
    btn_team_up = WidgetAt<host::Button>(root, "gb_team/btn_team_up");
    btn_team_down = WidgetAt<host::Button>(root, "gb_team/btn_team_down");
    txt_team_title = WidgetAt<host::Text>(root, "gb_team/txt_team_title");
    txt_boss_title = WidgetAt<host::Text>(root, "gb_boss/txt_boss_title");
    txt_boss1_name = WidgetAt<host::Text>(root, "gb_boss/txt_boss1_name");
    txt_boss2_name = WidgetAt<host::Text>(root, "gb_boss/txt_boss2_name");
    txt_boss1_value = WidgetAt<host::Text>(root, "gb_boss/txt_boss1_value");
    txt_boss2_value = WidgetAt<host::Text>(root, "gb_boss/txt_boss2_value");
    img_boss1_exp = WidgetAt<host::Image>(root, "gb_boss/img_boss1_exp");
    img_boss2_exp = WidgetAt<host::Image>(root, "gb_boss/img_boss2_exp");
    teamInfoList.clear();
    EnsureTeamRows(kRows);
}

void DragonBattleInfoView::EnsureTeamRows(std::size_t count) {
    using namespace panel_widgets;
    while (teamInfoList.size() < count) {
        host::GameObject& row =
            ObjectAt(GetGameObject(), "gb_team/gb_team_info/Row" + std::to_string(teamInfoList.size() + 1));
        auto& info = row.GetOrAddComponent<DragonBattleInfo>();
        info.Bind();
        teamInfoList.emplace_back(&info);
    }
}
