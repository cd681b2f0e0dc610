#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

// The guild-war info panel of the waiting scene: the preliminaries' waiting players, score, round
// and pairing countdown, or the finals' pairing of the two guilds and the time to the next match.
class GangWarsInfoView : public host::Component {
public:
    static constexpr const char* kPath = "rightTop/GangWars_Info";

    static GangWarsInfoView* On(host::GameObject* child);

    host::Handle<host::GameObject> gb_yusai;
    host::Handle<host::GameObject> gb_juesai;
    host::Handle<host::GameObject> gb_tips;
    host::Handle<host::Text> txt_num;
    host::Handle<host::Text> txt_jiFen;
    host::Handle<host::Text> txt_round;
    host::Handle<host::Text> txt_time;
    host::Handle<host::Text> txt_js_leftName;
    host::Handle<host::Text> txt_js_leftNum;
    host::Handle<host::Text> txt_js_rightName;
    host::Handle<host::Text> txt_js_rightNum;
    host::Handle<host::Text> txt_js_time;

    void Bind();

private:
    bool bound_ = false;
};
