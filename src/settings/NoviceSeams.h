#pragma once

#include <cstdint>
#include <optional>

#include "core/seam/Seam.h"

// What the novice guide asks of the subsystems above it or beside it; an empty entry means that
// neighbour is absent.
struct NoviceSeams : SeamOwner<NoviceSeams> {
    // Whether the player holds the task (a step's "task held" condition); absent: no task is held.
    Seam<bool(std::int32_t taskId)> holdsTask{this, "holdsTask", Provider::Quests};
    // How often the player did the activity today; absent: not known, taken as never.
    Seam<std::optional<std::int32_t>(std::int32_t activityId)> activityDoneCount{this, "activityDoneCount",
                                                                                 Provider::Activity};
};
