#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "world/characters/NPC.h"

// An NPC a quest makes on the client to walk a fixed path once and vanish; its end moves the
// quest on.
class PatrolNPC : public NPC {
public:
    // A move to the current point is under way.
    bool moving = false;
    // The quest that made it, 0 for none.
    std::int32_t taskID = 0;
    // The points still to walk.
    std::optional<std::vector<glm::vec3>> listPath;

    void setTaksId(std::int32_t id) { taskID = id; }
    void setPath(std::optional<std::vector<glm::vec3>> path) { listPath = std::move(path); }
    // The row's guidance path.
    void loadPath();
    void updateMove();
    // Within 1 m, in 3D.
    bool isArrivePoint(const glm::vec3& point) const;
    // The walk is over: the quest moves on, the factory forgets the patrol, the NPC goes.
    void arriveDestination();

    static constexpr float ArriveDistance = 1.0f;

protected:
    void Update() override;
    void OnDestroy() override;
};
