#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"
#include "core/records/IdValueVO.h"

// A special equipment attribute with its weight.
struct EquipSpecialAtbPo : TableRecord<EquipSpecialAtbPo> {
    static constexpr StaticDataMapping Mapping{"EquipSpecialAtb"};

    void Load() override;

#define EQUIP_SPECIAL_ATB_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)                \
    COLUMN(std::string, atbExp)              \
    COLUMN(std::int32_t, weight)
    TABLE_COLUMNS(EQUIP_SPECIAL_ATB_PO_COLUMNS)
#undef EQUIP_SPECIAL_ATB_PO_COLUMNS
    IdValueVO<int, int> atbExpArr{0, 0};  // derived: the first two pieces of atbExp split at "|"
};
