#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// An advancement stage (the id, from 1): the item level every one of the eight slots must wear
// to activate it, and the material ("item|count") of the activation and of one wash.
struct RoleStepPo : TableRecord<RoleStepPo> {
    static constexpr StaticDataMapping Mapping{"RoleStep"};
#define ROLE_STEP_PO_COLUMNS(COLUMN)     \
    COLUMN(std::int32_t, needEquipLv)    \
    COLUMN(std::string, activeCost)      \
    COLUMN(std::string, washCost)        \
    COLUMN(std::int32_t, minNum)         \
    COLUMN(std::int32_t, maxNum)
    TABLE_COLUMNS(ROLE_STEP_PO_COLUMNS)
#undef ROLE_STEP_PO_COLUMNS
};
