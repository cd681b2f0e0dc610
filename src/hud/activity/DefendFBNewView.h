#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

// The new guard dungeon's panel on the HUD: the guarded boss's name, its blood bar and the wave
// prompt.
class DefendFBNewView : public host::Component {
public:
    static constexpr float kBloodWidth = 124;

    static DefendFBNewView* On(host::GameObject* child);

    host::Handle<host::Text> Text_Boss;
    host::Handle<host::Text> Text_Prompt;
    host::Handle<host::Image> Image_Hp;

    void Bind();

private:
    bool bound_ = false;
};
