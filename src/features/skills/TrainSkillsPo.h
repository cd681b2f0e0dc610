#pragma once

#include <cstdint>

#include "core/data/TableRecord.h"

// A practice item: its group (`step` 1 to 3), the attribute it raises and by how much per point,
// and the points the earlier groups must hold before it opens.
struct TrainSkillsPo : TableRecord<TrainSkillsPo> {
    static constexpr StaticDataMapping Mapping{"TrainSkills"};

#define TRAIN_SKILLS_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, step)          \
    COLUMN(std::int32_t, atbId)         \
    COLUMN(std::int32_t, addAtb)        \
    COLUMN(std::int32_t, stepNeedPoint)
    TABLE_COLUMNS(TRAIN_SKILLS_PO_COLUMNS)
#undef TRAIN_SKILLS_PO_COLUMNS
};
