#pragma once

#include <functional>
#include <memory>

#include "util/timer/EasyTimer.h"

namespace host {
class Component;
class RectTransform;
}  // namespace host

// A timer owned by a component: it ends when the component is destroyed.
struct BehaviourExt {
    static std::shared_ptr<EasyTimer> AttachTimer(host::Component& component, float duration,
                                                  std::function<void()> onComplete,
                                                  std::function<void(float)> onUpdate = {},
                                                  bool looped = false, bool realTime = false);
};

struct ComponentExtensions {
    // The component's transform when it is a UI rectangle, else nullptr.
    static host::RectTransform* layoutRect(host::Component& component);
};
