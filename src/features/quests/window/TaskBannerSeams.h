#pragma once

#include "core/seam/Seam.h"

// What the task-finished banner asks of the HUD, which sits above the quests.
struct TaskBannerSeams : SeamOwner<TaskBannerSeams> {
    // Whether the level-up popup is up, under which no task-finished banner shows; absent: never.
    Seam<bool()> isLevelUpShowing{this, "isLevelUpShowing", Provider::Hud};
};
