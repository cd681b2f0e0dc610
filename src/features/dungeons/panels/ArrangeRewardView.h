#pragma once

#include <array>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
}  // namespace host

// The speed mode's ranking reward window: the list content holding one row per ranking band, and
// the button covering the window, which closes it.
class ArrangeRewardView : public DeclaredCell<ArrangeRewardView> {
public:
    static ArrangeRewardView& On(host::GameObject& window);

    host::Handle<host::GameObject> m_content;
    host::Handle<host::Button> m_closeBtn;

    static auto Widgets() {
        return std::array{
            ObjectAt<&ArrangeRewardView::m_content>("BG/Image/Image/Content"),
            Widget<&ArrangeRewardView::m_closeBtn>(""),
        };
    }
};
