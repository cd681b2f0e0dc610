#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {

class GameObject;
class Transform;

// A camera on a rail: once it has a player, every late frame its follower (the main camera when
// none is set) stands at the point of the path nearest the player and looks at the player's head.
// Without points the follower stays where it is and only looks.
class CameraPathFollower : public Component {
public:
    std::vector<glm::vec3> points;
    // Above the player's origin, where the follower looks.
    float lookHeight = 1;

    void SetPlayer(Transform* player);
    Transform* Player() const;
    void SetFollower(Transform* follower);
    Transform* Follower() const;

    // The point of the polyline nearest `at`; `at` itself for no points.
    static glm::vec3 NearestPoint(const std::vector<glm::vec3>& points, const glm::vec3& at);

    // Lets templates carry "CameraPathFollower" ({"points": [[x, y, z], ...], "lookHeight": m}).
    static void RegisterTemplateComponent();

protected:
    void LateUpdate() override;

private:
    Handle<GameObject> player_;
    Handle<GameObject> follower_;
};

}  // namespace host
