#pragma once

#include <cstdint>

// A dungeon entry as it is announced: the dungeon, its kind and the quest that led there (0 none).
struct DungeonInfoVO {
    std::int32_t dungeonId = 0;
    std::int32_t type = 0;
    std::int32_t taskId = 0;
};
