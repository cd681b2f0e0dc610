#pragma once

#include <array>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "hud/activity/PanelWidgets.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

// The seven-days guild raid's view: the stage out of the stages, and the stage's elapsed time.
class GangSevenDaysBattleInfo : public panel_widgets::DeclaredPanel<GangSevenDaysBattleInfo> {
public:
    static constexpr const char* kPath = "rightTop/GangSevenDaysBattleInfo";

    static GangSevenDaysBattleInfo* On(host::GameObject* child);

    host::Handle<host::Text> txt_num_value;
    host::Handle<host::Text> txt_time_value;

    static auto Widgets() {
        return std::array{
            Widget<&GangSevenDaysBattleInfo::txt_num_value>("txt_num_value"),
            Widget<&GangSevenDaysBattleInfo::txt_time_value>("txt_time_value"),
        };
    }

};
