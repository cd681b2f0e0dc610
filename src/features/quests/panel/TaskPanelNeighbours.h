#pragma once

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the HUD task panel asks of the team, which sits beside the quests.
struct TaskPanelNeighbours : SeamOwner<TaskPanelNeighbours> {
    // Draws the team tab's content (the team's own mini panel: members, raid group, red points)
    // on the object and refreshes it; absent: the team tab stays empty.
    Seam<void(host::GameObject& teamContent)> drawTeamContent{this, "drawTeamContent", Provider::Team};
};
