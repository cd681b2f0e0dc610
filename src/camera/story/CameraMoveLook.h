#pragma once

#include <glm/vec3.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/tween/Ease.h"

namespace host {
class GameObject;
class Transform;
}  // namespace host

// Moves the main camera to a point (none for (0, 0, 0)) while it keeps looking at a point or an
// object, then removes itself: when the move ends, or after the time when there is no move.
class CameraMoveLook : public host::Component {
public:
    glm::vec3 pos{0, 0, 0};
    glm::vec3 lookPos{0, 0, 0};
    host::Handle<host::GameObject> lookObj;
    float time = 0;
    host::Ease ease = host::Ease::Linear;

    void moveTo(const glm::vec3& to, const glm::vec3& look, host::Transform* lookAt, float seconds,
                host::Ease curve);

protected:
    void Start() override;
    void Update() override;
};

// Steps the main camera's field of view by one degree a frame towards a target, then removes
// itself. Scene templates carry it.
class CameraViewChange : public host::Component {
public:
    float lastFov = 0;
    float viewValue = 1;
    float fieldOfView = 60;
    float time = 0;

    void viewTo(int target, float seconds);
    // Lets templates carry "CameraViewChange" ({"fieldOfView": degrees, "time": s}).
    static void RegisterTemplateComponent();

protected:
    void Start() override;
    void Update() override;
};
