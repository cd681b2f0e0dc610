#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {

class GameObject;
class NavMeshAgent;

// Walks the navigation agent of its object round a path placed in the scene: the path object's
// children, in sibling order, are its points. The agent steers (and turns the object along its
// walk); the mover hands it the next point each time it arrives. A closed path goes from the last
// point back to the first; with the Loop type the walk never ends, with Once it ends at the last
// point (or back at the first for a closed path).
class WaypointMover : public Component {
public:
    enum class LoopType { Once, Loop };

    // The object whose children are the points; none stops the walk.
    Handle<GameObject> pathContainer;
    bool startOnEnable = true;
    // The walk starts at the first point; otherwise at the point nearest the object.
    bool moveToPath = true;
    // The object faces where it walks (the agent turns it; kept for whoever reads the set-up).
    bool orientToPath = true;
    LoopType loopType = LoopType::Loop;
    bool closePath = true;
    // How near a point counts as reached, on top of the agent's stopping distance.
    float reachDistance = 0.1f;

    // The points as they stand now, in world space.
    std::vector<glm::vec3> Points() const;
    // Starts (again) towards the first point, or the nearest one without moveToPath; false when the
    // path has no point or the agent cannot reach it.
    bool StartMove();
    void Stop();
    bool IsMoving() const { return moving_; }
    // The index of the point walked to now.
    std::size_t CurrentIndex() const { return index_; }
    // Points reached since the walk started.
    std::size_t ReachedCount() const { return reached_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    NavMeshAgent* Agent() const;
    bool HeadFor(std::size_t index);

    bool moving_ = false;
    std::size_t index_ = 0;
    std::size_t reached_ = 0;
};

}  // namespace host
