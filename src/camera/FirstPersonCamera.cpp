/*
 * Turns its object by the pointer's travel between frames while a touch or the left button is
 * held. Update remembers the last position and whether it was held, and feeds the difference into
 * yaw and pitch.
 */
#include "camera/FirstPersonCamera.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "host/input/Input.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

namespace {

// Pixels of pointer travel to the input axis, as the orbit camera's drags read it.
constexpr float kAxisPerPixel = 0.1f;

bool PointerHeld() { return host::Input::touchCount() > 0 || host::Input::GetMouseButton(0); }

glm::vec2 PointerPosition() {
    if (host::Input::touchCount() > 0) return host::Input::GetTouch(0).position;
    return host::Input::mousePosition();
}

}  // namespace

void FirstPersonCamera::Update() {
    const glm::vec2 pointer = PointerPosition();
    const bool held = PointerHeld();
    // The first held frame yields no movement, so a finger landing elsewhere causes no jump; after
    // that, 20 pixels give 20 * 0.1 * 10 = 20 degrees.
    const glm::vec2 moved = pointerKnown_ && held ? (pointer - lastPointer_) * kAxisPerPixel : glm::vec2(0);
    lastPointer_ = pointer;
    pointerKnown_ = held;
    host::Transform& transform = GetGameObject().GetTransform();
    // Yaw is read back from the transform, so turns made elsewhere are kept; pitch comes from
    // rotationY alone.
    const float yaw = transform.LocalEulerAngles().y + moved.x * sensitivityX;
    rotationY = std::clamp(rotationY + moved.y * sensitivityY, minimumY, maximumY);
    transform.SetLocalEulerAngles({-rotationY, yaw, 0});
}
