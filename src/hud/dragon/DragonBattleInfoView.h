#pragma once

#include <cstddef>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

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
class DragonBattleInfoView : public host::Component {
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

    void Bind();
    // Adds progress rows until the list holds `count`, so that a team of any size is listed.
    void EnsureTeamRows(std::size_t count);

private:
    bool bound_ = false;
};
