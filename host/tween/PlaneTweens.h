#pragma once

#include <memory>

#include "host/tween/Tween.h"

namespace host {

class Transform;

// Tweens in an object's own plane, made and not yet started. Each stops when its object is
// destroyed.
namespace Tweens {

// The local x alone; y and z stay where they are while it runs.
std::shared_ptr<Tween> LocalMoveX(Transform& target, float x, float seconds);
// The local turn about z (the screen plane), in degrees, from one angle straight to the other: no
// shortest way, so 180 to 0 turns through 90. The turn is the whole local rotation while it runs.
std::shared_ptr<Tween> LocalTurnZ(Transform& target, float fromDegrees, float toDegrees, float seconds);

}  // namespace Tweens
}  // namespace host
