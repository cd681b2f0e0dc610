#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

// The seven-days guild raid's view: the stage out of the stages, and the stage's elapsed time.
class GangSevenDaysBattleInfo : public host::Component {
public:
    static constexpr const char* kPath = "rightTop/GangSevenDaysBattleInfo";

    static GangSevenDaysBattleInfo* On(host::GameObject* child);

    host::Handle<host::Text> txt_num_value;
    host::Handle<host::Text> txt_time_value;

    void Bind();

private:
    bool bound_ = false;
};
