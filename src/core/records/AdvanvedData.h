#pragma once

#include <vector>

#include "core/records/RoleStepAtbPo.h"

// One advancement stage of the role, with the attribute rows it gives.
struct AdvanvedData {
    std::vector<RoleStepAtbPo> mOldAttr;
};
