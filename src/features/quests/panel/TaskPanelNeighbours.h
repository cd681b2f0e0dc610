#pragma once

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the HUD task panel asks of the team and the companions, which sit beside the quests.
struct TaskPanelNeighbours : SeamOwner<TaskPanelNeighbours> {
    // Draws the team tab's content (the team's own mini panel: members, raid group, red points)
    // on the object and refreshes it; absent: the team tab stays empty.
    Seam<void(host::GameObject& teamContent)> drawTeamContent{this, "drawTeamContent", Provider::Team};
    // Whether the companion island's practice has something to collect (the main-line bar's red
    // dot); absent: nothing is.
    Seam<bool()> tovanDaoPraRedPoint{this, "tovanDaoPraRedPoint", Provider::Companions};
};
