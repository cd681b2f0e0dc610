#pragma once

#include <functional>
#include <memory>

#include "host/scene/Object.h"
#include "host/tween/Tween.h"

namespace host {
namespace Tweens {

// An alpha through its getter and setter on real time: it moves at the same pace whatever the
// time scale, even at 0. It is kept after it completes, so one fade can be restarted on every
// show; it stops when the owner is gone.
std::shared_ptr<Tween> UnscaledFade(std::function<float()> get, std::function<void(float)> set, float to,
                                    float seconds, Handle<Object> owner);

}  // namespace Tweens
}  // namespace host
