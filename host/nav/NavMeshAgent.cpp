/*
 * Turns paths from the active mesh into motion of the object: a path's corners are queued, and
 * each step takes them from the front while moving and turning the transform. SetDestination
 * chains the path query and SetPath, and both refuse while the component is not active and
 * enabled. The corner list is the state of the walk: when it is empty, Advance returns at once.
 * Steps run straight from corner to corner without asking the mesh again, so the walk is only as
 * good as the path it was given.
 */
#include "host/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"

namespace host {

namespace {
// How far Warp looks for the mesh, in metres; SamplePosition doubles it vertically, to 10.
constexpr float kSnapReach = 5.0f;
}

bool NavMeshAgent::CalculatePath(const glm::vec3& target, NavMeshPath& path) const {
    const NavMesh* mesh = NavMesh::Active();
    if (!mesh) {
        path.ClearCorners();
        return false;
    }
    return mesh->CalculatePath(GetTransform().Position(), target, path);
}

bool NavMeshAgent::IsPathComputable(const glm::vec3& target) const {
    const NavMesh* mesh = NavMesh::Active();
    return mesh && mesh->IsPathComputable(GetTransform().Position(), target);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!IsActiveAndEnabled()) return false;
    NavMeshPath path;
    return CalculatePath(target, path) && SetPath(path);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    // An empty path leaves the present walk as it is, and refusing it keeps begin() + 1 below
    // valid. The velocity is kept as well, so a new path given mid-walk carries on at the present
    // speed.
    if (!IsActiveAndEnabled() || path.Corners().empty()) return false;
    // The first corner is where the walk starts.
    corners_.assign(path.Corners().begin() + 1, path.Corners().end());
    return true;
}

void NavMeshAgent::ResetPath() {
    corners_.clear();
    velocity_ = glm::vec3(0, 0, 0);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    const NavMesh* mesh = NavMesh::Active();
    NavMeshHit hit;
    // On failure only the mesh flag changes: position and walk stay.
    if (!mesh || !mesh->SamplePosition(position, hit, kSnapReach)) {
        onMesh_ = false;
        return false;
    }
    ResetPath();
    GetTransform().SetPosition(hit.position);
    onMesh_ = true;
    return true;
}

float NavMeshAgent::RemainingDistance() const {
    float total = 0;
    glm::vec3 from = GetTransform().Position();
    for (const glm::vec3& corner : corners_) {
        total += glm::length(corner - from);
        from = corner;
    }
    return total;
}

void NavMeshAgent::OnEnable() { Warp(GetTransform().Position()); }

void NavMeshAgent::OnDisable() { ResetPath(); }

void NavMeshAgent::Update() {
    if (const Engine* engine = Engine::Current()) Advance(static_cast<float>(engine->Time().deltaTime));
}

void NavMeshAgent::Advance(float seconds) {
    // The negated test also turns away NaN, and a zero step would divide by zero where the
    // velocity is computed.
    if (corners_.empty() || !(seconds > 0)) return;
    Transform& transform = GetTransform();
    glm::vec3 position = transform.Position();
    // The walk ends stoppingDistance short of the last corner.
    const float left = std::max(0.0f, RemainingDistance() - std::max(0.0f, stoppingDistance));
    // The braking cap follows v = sqrt(2 * a * d). With acceleration 8 and 1 m left it is 4, so
    // the default speed of 3.5 stands; with 0.25 m left it is 2.
    float targetSpeed = speed;
    // Braking: slow down so that the speed reaches 0 where the walk ends.
    if (autoBraking && acceleration > 0) targetSpeed = std::min(speed, std::sqrt(2 * acceleration * left));
    float current = glm::length(velocity_);
    current = current < targetSpeed ? std::min(targetSpeed, current + acceleration * seconds)
                                    : std::max(targetSpeed, current - acceleration * seconds);
    float step = std::min(current * seconds, left);
    glm::vec3 moved(0, 0, 0);
    // One step may pass several corners: a step of 1 m with the corner 0.3 m away spends the other
    // 0.7 m on the next leg. A corner at zero distance takes the first branch, so the divisions by
    // length never see 0.
    while (step > 0 && !corners_.empty()) {
        const glm::vec3 toCorner = corners_.front() - position;
        const float length = glm::length(toCorner);
        if (length <= step) {
            position = corners_.front();
            moved += toCorner;
            step -= length;
            corners_.erase(corners_.begin());
            continue;
        }
        position += toCorner / length * step;
        moved += toCorner / length * step;
        step = 0;
    }
    transform.SetPosition(position);
    velocity_ = moved / seconds;
    // A purely vertical move has no heading, so the rotation is kept.
    if (std::hypot(moved.x, moved.z) > 1e-6f) {
        const float heading = RotationToHeading(transform.Rotation());
        const float wanted = DirectionToHeading(moved);
        // Takes the shorter way round, relying on NormalizeHeading to fold into 0 to 360: from 10
        // to 350 gives 340 + 180 = 520, folded to 160, so a turn of -20.
        float turn = NormalizeHeading(wanted - heading + 180.0f) - 180.0f;
        const float most = angularSpeed * seconds;
        turn = std::clamp(turn, -most, most);
        transform.SetRotation(HeadingToRotation(heading + turn));
    }
    // With a stopping distance the last corner is never reached, so it must be dropped here or
    // HasPath would stay true; the tolerance absorbs rounding.
    if (left - glm::length(moved) <= 1e-5f) corners_.clear();
    if (corners_.empty()) velocity_ = glm::vec3(0, 0, 0);
}

}  // namespace host
