#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "host/tween/Ease.h"

namespace host {
class Transform;
}

// Starts one tween on a transform and calls `onComplete` at its end (nothing when it is empty).
namespace TweenUtil {

using Callback = std::function<void()>;

// How a path is followed; every path moves in full 3D.
enum class PathType { Linear, CatmullRom };

void moveTo(host::Transform& transform, const glm::vec3& position, float seconds, host::Ease ease,
            Callback onComplete);
// Along the points with the ease, facing the point `lookAhead` further along the path.
void movePath(host::Transform& transform, std::vector<glm::vec3> points, float seconds, PathType pathType,
              host::Ease ease, Callback onComplete, float lookAhead);
void rotateTo(host::Transform& transform, const glm::vec3& eulerAngles, float seconds, Callback onComplete);
void lookTo(host::Transform& transform, const glm::vec3& point, float seconds, host::Ease ease,
            Callback onComplete);
void scaleTo(host::Transform& transform, const glm::vec3& scale, float seconds, Callback onComplete);

}  // namespace TweenUtil
