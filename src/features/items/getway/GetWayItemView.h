#pragma once

#include <functional>

#include "host/scene/Component.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// One entry of the ways-to-obtain window: a label, an icon, a corner mark (only on quick buy) and
// what a tap on it does.
class GetWayItemView : public host::Component {
public:
    host::Text* txtGetWayName = nullptr;
    host::Button* btnOnClick = nullptr;
    host::Image* imgCornetMark = nullptr;
    host::Image* imgGetWayIcon = nullptr;
    std::function<void()> clickAction;

    // Finds (or makes) the entry's parts and routes a tap on its root to clickAction.
    void Bind();
    void BtnOnClick();
};
