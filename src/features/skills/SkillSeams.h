#pragma once

#include <cstdint>
#include <vector>

#include "core/seam/Seam.h"

// What the skill model asks of the subsystems above it.
struct SkillSeams : SeamOwner<SkillSeams> {
    // The skill ids the local role's stored settings mark selected (the stored record belongs to
    // login); while it is empty nothing is selected.
    Seam<std::vector<std::int32_t>()> autoReleaseSettings{this, "autoReleaseSettings", Provider::Login};
};
