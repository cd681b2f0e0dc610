/*
 * Keeps a follower on a polyline at the place closest to the player's head, and turned towards
 * that head. LateUpdate resolves both objects afresh from their handles, asks NearestPoint for the
 * position, then aims from there. There is no smoothing or memory between frames, so the follower
 * can jump when another part of the path becomes nearer.
 */
#include "host/timeline/CameraPathFollower.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"

namespace host {

void CameraPathFollower::SetPlayer(Transform* player) {
    player_ = player ? Handle<GameObject>(&player->GetGameObject()) : Handle<GameObject>();
}

Transform* CameraPathFollower::Player() const {
    GameObject* player = player_.Get();
    return player ? &player->GetTransform() : nullptr;
}

void CameraPathFollower::SetFollower(Transform* follower) {
    follower_ = follower ? Handle<GameObject>(&follower->GetGameObject()) : Handle<GameObject>();
}

// The main camera is looked up at each call and not stored, so a change of main camera takes
// effect at once, and a follower set later takes over.
Transform* CameraPathFollower::Follower() const {
    if (GameObject* follower = follower_.Get()) return &follower->GetTransform();
    Camera* camera = Camera::main();
    return camera ? &camera->GetTransform() : nullptr;
}

glm::vec3 CameraPathFollower::NearestPoint(const std::vector<glm::vec3>& points, const glm::vec3& at) {
    if (points.empty()) return at;
    glm::vec3 best = points.front();
    float bestDistance = std::numeric_limits<float>::max();
    const auto consider = [&](const glm::vec3& candidate) {
        const float distance = glm::distance(candidate, at);
        // Strictly less, so between equally near places the earlier one on the path wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    };
    // Needed for a path of one point, which has no segments to walk.
    consider(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const glm::vec3 from = points[i - 1];
        const glm::vec3 along = points[i] - from;
        const float length2 = glm::dot(along, along);
        // Projects the point onto the segment and clamps to its ends. From (0,0,0) to (10,0,0), a
        // point at (4,3,0) gives 40 / 100 = 0.4, hence (4,0,0); one at x = -5 gives -0.5, clamped
        // to the start. Two equal points have length 0 and use t = 0 instead of dividing.
        const float t = length2 > 0 ? std::clamp(glm::dot(at - from, along) / length2, 0.0f, 1.0f) : 0.0f;
        consider(from + along * t);
    }
    return best;
}

void CameraPathFollower::LateUpdate() {
    Transform* player = Player();
    Transform* follower = Follower();
    if (!player || !follower) return;
    // The head, not the player's origin, is used both for the nearest place and for the aim.
    const glm::vec3 head = player->Position() + glm::vec3(0, lookHeight, 0);
    if (!points.empty()) follower->SetPosition(NearestPoint(points, head));
    // Aimed after the move, since the direction depends on the new position. When both positions
    // coincide there is no direction, so the rotation is kept.
    if (follower->Position() != head) follower->LookAt(head);
}

void CameraPathFollower::RegisterTemplateComponent() {
    Template::RegisterComponent("CameraPathFollower", [](GameObject& object,
                                                         const nlohmann::json& properties) {
        auto& rail = object.AddComponent<CameraPathFollower>();
        rail.lookHeight = properties.value("lookHeight", 1.0f);
        if (const auto found = properties.find("points"); found != properties.end() && found->is_array()) {
            for (const nlohmann::json& point : *found) {
                if (!point.is_array() || point.size() != 3) continue;
                if (!point[0].is_number() || !point[1].is_number() || !point[2].is_number()) continue;
                rail.points.emplace_back(point[0].get<float>(), point[1].get<float>(), point[2].get<float>());
            }
        }
    });
}

}  // namespace host
