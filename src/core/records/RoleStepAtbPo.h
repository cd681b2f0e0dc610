#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"
#include "core/records/IdValueVO.h"

// An attribute of a role advancement stage, "id|value" in atbExp.
struct RoleStepAtbPo : TableRecord<RoleStepAtbPo> {
    static constexpr StaticDataMapping Mapping{"RoleStepAtb"};

    void Load() override;

#define ROLE_STEP_ATB_PO_COLUMNS(COLUMN) COLUMN(std::string, atbExp) COLUMN(std::int32_t, quality)
    TABLE_COLUMNS(ROLE_STEP_ATB_PO_COLUMNS)
#undef ROLE_STEP_ATB_PO_COLUMNS
    IdValueVO<int, int> atbExpArr{0, 0};  // derived: atbExp split at "|"
};
