#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

// What the team platform asks of the quests above it.
struct TeamPlatSeams : SeamOwner<TeamPlatSeams> {
    // Starts the first task of the martial-ring kind in progress; false when there is none (or no
    // task model).
    Seam<bool()> startWuZhengRingTask{this, "startWuZhengRingTask", Provider::Quests};
    // Sends the hero to the NPC and opens its dialog; absent: the hero stays.
    Seam<void(std::int32_t npcId)> runToNpcAndDoActivity{this, "runToNpcAndDoActivity", Provider::Quests};
};
