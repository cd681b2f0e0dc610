#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "hud/activity/PanelWidgets.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One member row of the dragon gate: the member's career icon and name, and the best dungeons of
// the month and of today.
class DragonBattleInfo : public host::Component {
public:
    host::Handle<host::Image> img_icon;
    host::Handle<host::Text> txt_name;
    host::Handle<host::Text> txt_month;
    host::Handle<host::Text> txt_today;

    void Bind();
};

// The dragon gate's panel: the team's progress, one row per member, and in the boss scenes the
// names and health of up to two bosses.
class DragonBattleInfoView : public panel_widgets::DeclaredPanel<DragonBattleInfoView> {
public:
    static constexpr const char* kPath = "rightTop/DragonBattleInfoView";
    static constexpr int kRows = 5;

    static DragonBattleInfoView* On(host::GameObject* child);

    host::Handle<host::GameObject> gb_team;
    host::Handle<host::GameObject> gb_team_info;
    host::Handle<host::GameObject> gb_boss;
    host::Handle<host::Button> btn_team_up;
    host::Handle<host::Button> btn_team_down;
    host::Handle<host::Text> txt_team_title;
    host::Handle<host::Text> txt_boss_title;
    host::Handle<host::Text> txt_boss1_name;
    host::Handle<host::Text> txt_boss2_name;
    host::Handle<host::Text> txt_boss1_value;
    host::Handle<host::Text> txt_boss2_value;
    host::Handle<host::Image> img_boss1_exp;
    host::Handle<host::Image> img_boss2_exp;
    std::vector<host::Handle<DragonBattleInfo>> teamInfoList;

    static auto Widgets() {
        return std::array{
            ObjectAt<&DragonBattleInfoView::gb_team>("gb_team"),
            ObjectAt<&DragonBattleInfoView::gb_team_info>("gb_team/gb_team_info"),
            ObjectAt<&DragonBattleInfoView::gb_boss>("gb_boss"),
            Widget<&DragonBattleInfoView::btn_team_up>("gb_team/btn_team_up"),
            Widget<&DragonBattleInfoView::btn_team_down>("gb_team/btn_team_down"),
            Widget<&DragonBattleInfoView::txt_team_title>("gb_team/txt_team_title"),
            Widget<&DragonBattleInfoView::txt_boss_title>("gb_boss/txt_boss_title"),
            Widget<&DragonBattleInfoView::txt_boss1_name>("gb_boss/txt_boss1_name"),
            Widget<&DragonBattleInfoView::txt_boss2_name>("gb_boss/txt_boss2_name"),
            Widget<&DragonBattleInfoView::txt_boss1_value>("gb_boss/txt_boss1_value"),
            Widget<&DragonBattleInfoView::txt_boss2_value>("gb_boss/txt_boss2_value"),
            Widget<&DragonBattleInfoView::img_boss1_exp>("gb_boss/img_boss1_exp"),
            Widget<&DragonBattleInfoView::img_boss2_exp>("gb_boss/img_boss2_exp"),
        };
    }
    // Adds progress rows until the list holds `count`, so that a team of any size is listed.
    void EnsureTeamRows(std::size_t count);

protected:
    void OnBound() override;
};
