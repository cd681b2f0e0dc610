#pragma once

#if CLIENT_DEV_TOOLS

#include <functional>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "ui/view/OnceGuard.h"

namespace host {
class Button;
}

// The robot window's confirmation: cancel or confirm runs its action, then the sub view hides.
class AddRobotView : public host::Component {
public:
    host::Handle<host::Button> m_buttonCancel;
    host::Handle<host::Button> m_buttonConfirm;
    std::function<void()> m_actCancel;
    std::function<void()> m_actConfirm;

    // Finds or builds the two buttons and binds them, once.
    void Bind();
    void OnCancel();
    void OnConfirm();

private:
    OnceGuard bound_;
};

#endif
