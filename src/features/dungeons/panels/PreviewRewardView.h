#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Button;
class GameObject;
}  // namespace host

// The corridor's reward preview window: the list content holding one row per stage that adds
// rewards, and the button covering the window, which closes it.
class PreviewRewardView : public host::Component {
public:
    // The view on the window's object, added and bound on first use.
    static PreviewRewardView& On(host::GameObject& window);

    host::Handle<host::GameObject> m_contentTran;
    host::Handle<host::Button> m_closeBtn;

private:
    void Bind();

    bool bound_ = false;
};
