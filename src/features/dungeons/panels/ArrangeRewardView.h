#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Button;
class GameObject;
}  // namespace host

// The speed mode's ranking reward window: the list content holding one row per ranking band, and
// the button covering the window, which closes it.
class ArrangeRewardView : public host::Component {
public:
    static ArrangeRewardView& On(host::GameObject& window);

    host::Handle<host::GameObject> m_content;
    host::Handle<host::Button> m_closeBtn;

private:
    void Bind();

    bool bound_ = false;
};
