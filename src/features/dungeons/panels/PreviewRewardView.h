#pragma once

#include <array>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
}  // namespace host

// The corridor's reward preview window: the list content holding one row per stage that adds
// rewards, and the button covering the window, which closes it.
class PreviewRewardView : public DeclaredCell<PreviewRewardView> {
public:
    // The view on the window's object, added and bound on first use.
    static PreviewRewardView& On(host::GameObject& window);

    host::Handle<host::GameObject> m_contentTran;
    host::Handle<host::Button> m_closeBtn;

    static auto Widgets() {
        return std::array{
            ObjectAt<&PreviewRewardView::m_contentTran>("BG/Image/Image/Content"),
            Widget<&PreviewRewardView::m_closeBtn>(""),
        };
    }
};
