#pragma once

#include <cstdint>

// The island entrance's panel. Its chosen chamber is one process-wide id (0 none): the entrance
// and the ways-to-obtain window write it, the quest model's reset clears it, the practice screen
// opens on it.
class TovanDaoEntrancePanel {
public:
    static inline std::int32_t SelectRoomID = 0;
};
