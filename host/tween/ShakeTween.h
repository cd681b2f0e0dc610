#pragma once

#include <memory>

#include "host/tween/Tween.h"

namespace host {

class Transform;

namespace Tweens {

// Shakes a transform's world position around where it stood when the shake started, and puts it
// back there at the end. `vibrato` is the number of jolts over the duration; each jolt goes at
// most `strength` from the rest point, in a direction turned from the previous one by up to
// `randomness` degrees (a seeded draw, so a shake replays the same); with `fade` the jolts shrink
// to nothing by the end. Made and not yet started, like the other transform tweens.
std::shared_ptr<Tween> ShakePosition(Transform& target, float duration, float strength, int vibrato,
                                     float randomness, bool fade);

}  // namespace Tweens
}  // namespace host
