#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

// Whom or where a skill aims at: a character by world id, a ground point, or both. A target with
// id -1 and the zero point aims at nothing.
class BattleTarget {
public:
    std::int32_t id = -1;
    glm::vec3 pos{0, 0, 0};

    BattleTarget() = default;
    explicit BattleTarget(std::int32_t targetId) : id(targetId) {}
    explicit BattleTarget(const glm::vec3& point) : pos(point) {}
    BattleTarget(std::int32_t targetId, const glm::vec3& point) : id(targetId), pos(point) {}

    bool IsValid() const { return id != -1 || pos != glm::vec3(0, 0, 0); }
    void Reset() {
        id = -1;
        pos = glm::vec3(0, 0, 0);
    }
};
