#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "host/tween/Tween.h"

namespace host {

class RectTransform;

// Tweens on a widget's placement, made and not yet started. Each stops when its object is
// destroyed.
namespace Tweens {

// The anchored position, from where the widget stands when the tween starts.
std::shared_ptr<Tween> AnchorPos(RectTransform& target, const glm::vec2& to, float seconds);

}  // namespace Tweens
}  // namespace host
