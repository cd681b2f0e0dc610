/*
 * Feeds the agent one point at a time and judges arrival itself each frame, by horizontal
 * distance. The points are read afresh from the container's children at each use, so arrival is
 * measured against where they stand now. StartMove picks the first index, Update counts arrivals
 * and moves the index on, and Stop clears the moving flag and the agent's path.
 */
#include "host/nav/WaypointMover.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "host/nav/NavMeshAgent.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

namespace host {

std::vector<glm::vec3> WaypointMover::Points() const {
    std::vector<glm::vec3> points;
    if (!pathContainer) return points;
    for (std::size_t i = 0; i < pathContainer->ChildCount(); ++i)
        points.push_back(pathContainer->GetChild(i).GetTransform().Position());
    return points;
}

NavMeshAgent* WaypointMover::Agent() const { return GetGameObject().GetComponent<NavMeshAgent>(); }

bool WaypointMover::HeadFor(std::size_t index) {
    const std::vector<glm::vec3> points = Points();
    NavMeshAgent* agent = Agent();
    if (index >= points.size() || !agent) return false;
    // Stored before the path is asked for: if none is found, Update asks again for this same point
    // once the agent has no path.
    index_ = index;
    return agent->SetDestination(points[index]);
}

bool WaypointMover::StartMove() {
    const std::vector<glm::vec3> points = Points();
    moving_ = false;
    reached_ = 0;
    if (points.empty()) return false;
    std::size_t first = 0;
    if (!moveToPath) {
        const glm::vec3 at = GetTransform().Position();
        float nearest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const float distance = glm::length(points[i] - at);
            // The strict comparison keeps the earlier sibling when two points are equally near.
            if (distance < nearest) {
                nearest = distance;
                first = i;
            }
        }
    }
    index_ = first;
    moving_ = true;
    // Already standing on the point: the next frame moves on from it.
    HeadFor(first);
    return true;
}

void WaypointMover::Stop() {
    moving_ = false;
    if (NavMeshAgent* agent = Agent()) agent->ResetPath();
}

void WaypointMover::OnEnable() {
    if (startOnEnable) StartMove();
}

void WaypointMover::OnDisable() { Stop(); }

void WaypointMover::Update() {
    if (!moving_) return;
    NavMeshAgent* agent = Agent();
    const std::vector<glm::vec3> points = Points();
    if (!agent || points.empty()) {
        Stop();
        return;
    }
    // The container may have lost children since the last frame: index 4 with 3 points left goes
    // back to 0.
    if (index_ >= points.size()) index_ = 0;
    // The agent halts its stopping distance short of the point, so that must be part of the reach:
    // 1 m plus the default 0.1 gives 1.1. Without it the point would never count as reached.
    const float reach = std::max(0.0f, agent->stoppingDistance) + reachDistance;
    const glm::vec3 at = GetTransform().Position();
    const glm::vec3 point = points[index_];
    // Height is left out because a point may float above the surface the agent walks on.
    const bool arrived = glm::length(glm::vec3(point.x - at.x, 0, point.z - at.z)) <= reach;
    if (!arrived) {
        // The agent lost its walk (turned off and on, or a path not found at first): ask again.
        if (!agent->HasPath()) agent->SetDestination(point);
        return;
    }
    ++reached_;
    if (loopType == LoopType::Once) {
        // Once round: the last point ends an open path, the first point reached again a closed one.
        const std::size_t stops = closePath ? points.size() + 1 : points.size();
        // For 4 points walked from the first, an open path ends at the 4th arrival and a closed
        // one at the 5th.
        if (reached_ >= stops) {
            Stop();
            return;
        }
    }
    const std::size_t next = index_ + 1 < points.size() ? index_ + 1 : 0;
    HeadFor(next);
}

}  // namespace host
