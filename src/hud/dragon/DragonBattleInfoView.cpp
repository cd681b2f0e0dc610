/*
 * Finds the dragon gate panel's widgets by name and keeps a list of its member rows. On attaches
 * the view to an object when it is missing and binds it, while OnBound rebuilds the row list from
 * the objects already in the panel.
 */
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

void DragonBattleInfoView::OnBound() {
    teamInfoList.clear();
    EnsureTeamRows(kRows);
}

void DragonBattleInfoView::EnsureTeamRows(std::size_t count) {
    using namespace panel_widgets;
    while (teamInfoList.size() < count) {
        // Row objects are numbered from one: an empty list looks up Row1, and a list of four looks
        // up Row5.
        host::GameObject& row =
            ObjectAt(GetGameObject(), "gb_team/gb_team_info/Row" + std::to_string(teamInfoList.size() + 1));
        auto& info = row.GetOrAddComponent<DragonBattleInfo>();
        info.Bind();
        teamInfoList.emplace_back(&info);
    }
}
