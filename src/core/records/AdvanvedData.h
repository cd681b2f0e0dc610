#pragma once

#include <cstdint>
#include <vector>

#include "core/records/RoleStepAtbPo.h"

// One activated advancement stage of the role: its number, the washes done on it, the attribute
// rows it has now and the set the last wash rolled and nobody kept yet (empty when none).
struct AdvanvedData {
    std::int32_t mStage = 0;
    std::int32_t mCount = 0;
    std::vector<RoleStepAtbPo> mOldAttr;
    std::vector<RoleStepAtbPo> mTempAttr;
};
