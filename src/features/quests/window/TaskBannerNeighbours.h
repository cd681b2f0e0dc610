#pragma once

#include "core/seam/Seam.h"

// What the task-finished banner asks of the HUD, which sits above the quests.
struct TaskBannerNeighbours : SeamOwner<TaskBannerNeighbours> {
    // Whether the level-up popup is up, under which no task-finished banner shows; absent: never.
    Seam<bool()> isLevelUpShowing{this, "isLevelUpShowing", Provider::Hud};
};
