#pragma once

#include <cstdint>

// What opens an NPC's dialog: the NPC's template id, its world id (0 for any), and the quest id a
// path to it carries (-2 the examination NPC, 0 menu kind 13, -1 any other kind of menu).
struct OpenNpcDialogVO {
    std::int32_t NpcId = 0;
    std::int32_t uid = 0;
    std::int32_t StateTaskID = -1;
};
