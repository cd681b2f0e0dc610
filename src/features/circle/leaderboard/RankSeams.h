#pragma once

#include <cstdint>
#include <string>

#include "core/seam/Seam.h"

// What the leaderboards ask of the battle activities, which sit above them: the name of the
// battle rank group a battle score falls in (boards 19 and 20). Empty: no group is known.
struct RankSeams : SeamOwner<RankSeams> {
    Seam<std::string(std::int32_t score)> battleRankGroupName{this, "battleRankGroupName", Provider::Battle};
};
