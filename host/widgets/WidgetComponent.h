#pragma once

#include "host/scene/Component.h"

namespace host {

// The components a hit test looks at, so that it can tell them apart with one type check each.
class WidgetComponent : public Component {
public:
    enum class Role { Rect, Canvas, Group, Mask, Graphic };
    virtual Role WidgetRole() const = 0;
};

}  // namespace host
