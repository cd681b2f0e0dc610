#pragma once

#include <glm/vec3.hpp>

#include "host/nav/NavMesh.h"
#include "host/scene/Component.h"

namespace host {

enum class ObstacleAvoidance { None, Low, Medium, Good, High };

// Walks its object along a corner path of the active mesh: each frame towards the next corner at
// up to `speed`, reaching it by `acceleration`, turning the heading by up to `angularSpeed`
// degrees a second. No crowd: agents do not see each other. Enabling it puts the object on the
// nearest mesh point (re-snap); disabling it stops the walk.
class NavMeshAgent : public Component {
public:
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    bool autoBraking = true;
    float stoppingDistance = 0;
    ObstacleAvoidance obstacleAvoidanceType = ObstacleAvoidance::None;

    // A path from where the object stands; false when none (the agent's own walk is untouched).
    bool CalculatePath(const glm::vec3& target, NavMeshPath& path) const;
    // Whether a complete path leads from where the object stands to the target on the active mesh
    // (NavMesh::IsPathComputable); false without an active mesh. The agent's own walk is untouched.
    bool IsPathComputable(const glm::vec3& target) const;
    // Computes a path and walks it; false (and no walk) when there is none or the agent is off.
    bool SetDestination(const glm::vec3& target);
    // Walks a path computed before.
    bool SetPath(const NavMeshPath& path);
    // Stops walking and forgets the path.
    void ResetPath();
    // Moves to the mesh point nearest the position; false (and unmoved) when none is near.
    bool Warp(const glm::vec3& position);

    bool HasPath() const { return !corners_.empty(); }
    bool IsOnNavMesh() const { return onMesh_; }
    const glm::vec3& Velocity() const { return velocity_; }
    // What is left of the path, corner to corner; 0 without a path.
    float RemainingDistance() const;
    const std::vector<glm::vec3>& Corners() const { return corners_; }

    // One step of the walk (Update calls it with the frame's scaled delta).
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<glm::vec3> corners_;  // still to reach, the next first
    glm::vec3 velocity_{0, 0, 0};
    bool onMesh_ = false;
};

}  // namespace host
