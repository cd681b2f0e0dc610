#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

// The finals battle view: the times of the staff and curse-flower events, the revives left and
// the revive countdown after the player was killed.
class GangWarsFinalBattleInfo : public host::Component {
public:
    static constexpr const char* kPath = "GangWarsFinalBattleInfo";

    static GangWarsFinalBattleInfo* On(host::GameObject* child);

    host::Handle<host::Text> txt_zhangTime;
    host::Handle<host::Text> txt_huaTime;
    host::Handle<host::Text> txt_reviveNum;
    host::Handle<host::Text> txt_reviveTime;
    host::Handle<host::Text> txt_prompt;
    host::Handle<host::GameObject> gb_revive;

    void Bind();

private:
    bool bound_ = false;
};
