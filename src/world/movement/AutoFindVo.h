#pragma once

#include <any>
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

// The one pending automatic path request: where the hero walks by itself and what it does on
// arrival. A new request overwrites it; arrival or a reset drops it.
struct AutoFindVo {
    // 1 enter a scene, 2 an NPC, 3 a gather object, 4 a position (or a player), 5 a treasure point.
    std::int32_t findType = 0;
    std::int32_t sceneId = 0;
    // Template id of the target NPC or gather object; 0 for a position.
    std::int32_t monsterId = 0;
    // The quest that asked for the path; 0 none, -1 and -2 special dialogs and gathers.
    std::int32_t taskId = 0;
    // Metres; the origin means the scene's deployment table gives it.
    glm::vec3 targetPos{0, 0, 0};
    std::int32_t targetUid = 0;
    // Handed through to the arrival handler.
    std::any objParam;
    std::string showText;
    bool isAutoAttack = false;
    std::int32_t workAnimationId = 0;
};
