#pragma once

#include <array>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "hud/activity/PanelWidgets.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

// The finals battle view: the times of the staff and curse-flower events, the revives left and
// the revive countdown after the player was killed.
class GangWarsFinalBattleInfo : public panel_widgets::DeclaredPanel<GangWarsFinalBattleInfo> {
public:
    static constexpr const char* kPath = "GangWarsFinalBattleInfo";

    static GangWarsFinalBattleInfo* On(host::GameObject* child);

    host::Handle<host::Text> txt_zhangTime;
    host::Handle<host::Text> txt_huaTime;
    host::Handle<host::Text> txt_reviveNum;
    host::Handle<host::Text> txt_reviveTime;
    host::Handle<host::Text> txt_prompt;
    host::Handle<host::GameObject> gb_revive;

    static auto Widgets() {
        return std::array{
            Widget<&GangWarsFinalBattleInfo::txt_zhangTime>("txt_zhangTime"),
            Widget<&GangWarsFinalBattleInfo::txt_huaTime>("txt_huaTime"),
            Widget<&GangWarsFinalBattleInfo::txt_reviveNum>("txt_reviveNum"),
            ObjectAt<&GangWarsFinalBattleInfo::gb_revive>("gb_revive"),
            Widget<&GangWarsFinalBattleInfo::txt_reviveTime>("gb_revive/txt_reviveTime"),
            Widget<&GangWarsFinalBattleInfo::txt_prompt>("gb_revive/txt_prompt"),
        };
    }

protected:
    void OnBound() override;
};
