#pragma once

#include <memory>

#include "host/tween/Tween.h"

namespace host {

class Transform;

// Moves that land on whole units at every step (pixel-exact screen strips), made and not yet
// started. Each stops when its object is destroyed.
namespace Tweens {

// The local x alone, rounded to the nearest whole unit at each step; y and z stay as they are.
std::shared_ptr<Tween> LocalMoveXSnapped(Transform& target, float x, float seconds);

}  // namespace Tweens
}  // namespace host
