#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "host/physics/Physics.h"
#include "host/scene/Component.h"

namespace host {

class Camera;
class GameObject;

// On a camera's object: the 3D objects with a collider that the camera draws take pointer events
// beside the canvas graphics (EventSystem). The ray runs through the camera from its near plane to
// its far plane and sees the layers that the camera draws and `eventMask` holds; it stops at the
// nearest collider, so an object hides the ones behind it. A raycaster counts while it is enabled,
// its object active and the camera on it enabled and drawing to the screen (a camera that draws
// into a texture shows nothing under a screen point).
class PhysicsRaycaster : public Component {
public:
    PhysicsRaycaster();
    ~PhysicsRaycaster() override;

    std::uint32_t eventMask = Physics::kDefaultRaycastLayers;

    // The camera on the same object, when it counts now; none otherwise.
    Camera* eventCamera() const;

    struct Hit {
        GameObject* object = nullptr;
        Camera* camera = nullptr;
        float distance = 0;
    };
    // What the counting raycasters hit at a screen point (pixels from the bottom left, Screen's
    // size): the object of the nearest collider component, measured along each camera's ray. None
    // when nothing is hit or a static collider stands nearest.
    static std::optional<Hit> RaycastAt(glm::vec2 screen);
    // The camera of the first counting raycaster, in creation order, that would hit the object's
    // layer: the camera the object is seen through. None when no raycaster sees it.
    static Camera* CameraSeeing(const GameObject& object);
};

}  // namespace host
