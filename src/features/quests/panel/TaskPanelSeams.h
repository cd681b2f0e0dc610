#pragma once

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the HUD task panel asks of the companions, which sit beside the quests.
struct TaskPanelSeams : SeamOwner<TaskPanelSeams> {
    // Whether the companion island's practice has something to collect (the main-line bar's red
    // dot); absent: nothing is.
    Seam<bool()> tovanDaoPraRedPoint{this, "tovanDaoPraRedPoint", Provider::CompanionIsland};
    // The island chambers model's own unlock-state request (19530), asked when the panel first
    // gets its view; absent: there are no chambers to ask about.
    Seam<void()> requestUnLockInfo{this, "requestUnLockInfo", Provider::CompanionIsland};
};
