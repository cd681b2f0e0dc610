#pragma once

#include <memory>

#include "host/tween/Tween.h"

namespace host {

class RectTransform;

// Tweens on one axis of a widget's anchored position, made and not yet started; the other axis
// stays where it is at each step. Each stops when its object is destroyed.
namespace Tweens {

std::shared_ptr<Tween> AnchorPosX(RectTransform& target, float x, float seconds);
std::shared_ptr<Tween> AnchorPosY(RectTransform& target, float y, float seconds);
// The anchored y rounded to the nearest whole unit at each step.
std::shared_ptr<Tween> AnchorPosYSnapped(RectTransform& target, float y, float seconds);

}  // namespace Tweens
}  // namespace host
