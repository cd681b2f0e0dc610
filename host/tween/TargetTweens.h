#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "host/scene/Object.h"
#include "host/tween/Tween.h"

namespace host {

class Transform;

// Tweens on a game object's transform, made and not yet started (hand them to
// TweenManager::Start or append them to a sequence). Each stops when its object is destroyed.
namespace Tweens {

// World position, and its y alone.
std::shared_ptr<Tween> Move(Transform& target, const glm::vec3& to, float seconds);
std::shared_ptr<Tween> MoveY(Transform& target, float y, float seconds);
std::shared_ptr<Tween> LocalMove(Transform& target, const glm::vec3& to, float seconds);
// Along the points (world positions) from where the object stands, at constant speed. With a
// look-ahead in (0, 1] the object turns to face the point that far ahead on the path.
std::shared_ptr<Tween> PathMove(Transform& target, std::vector<glm::vec3> points, float seconds,
                                float lookAhead = 0);
// Along a Catmull-Rom curve through the points (world positions, the first where the object
// stands when it starts), `resolution` samples per section, at constant speed.
std::shared_ptr<Tween> CatmullRomMove(Transform& target, const std::vector<glm::vec3>& through, float seconds,
                                      int resolution = 10);
// To the world rotation of the Euler angles, the shortest way.
std::shared_ptr<Tween> Rotate(Transform& target, const glm::vec3& eulerAngles, float seconds);
// Turns to face the point, on all axes.
std::shared_ptr<Tween> LookAt(Transform& target, const glm::vec3& point, float seconds);
std::shared_ptr<Tween> Scale(Transform& target, const glm::vec3& to, float seconds);
// The local scale's x alone, y and z left as they are at each step.
std::shared_ptr<Tween> ScaleX(Transform& target, float x, float seconds);
// An alpha through its getter and setter, stopping when the owner is gone.
std::shared_ptr<Tween> Fade(std::function<float()> get, std::function<void(float)> set, float to,
                            float seconds, Handle<Object> owner);

}  // namespace Tweens
}  // namespace host
