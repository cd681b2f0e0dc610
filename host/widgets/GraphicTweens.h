#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "host/tween/Tween.h"

namespace host {

class Graphic;
class Image;

// Tweens on what a widget draws, made and not yet started. Each stops when its object is
// destroyed.
namespace Tweens {

// The image's fill amount, from where it stands when the tween starts.
std::shared_ptr<Tween> Fill(Image& target, float to, float seconds);
// The graphic's colour, alpha included.
std::shared_ptr<Tween> Color(Graphic& target, const glm::vec4& to, float seconds);

}  // namespace Tweens
}  // namespace host
