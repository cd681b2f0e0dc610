#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A strengthen level (the id) and what it raises the equipment by, in percent.
struct EquipPowerPo : TableRecord<EquipPowerPo> {
    static constexpr StaticDataMapping Mapping{"EquipPower"};
#define EQUIP_POWER_PO_COLUMNS(COLUMN) COLUMN(std::int32_t, percentAtb)
    TABLE_COLUMNS(EQUIP_POWER_PO_COLUMNS)
#undef EQUIP_POWER_PO_COLUMNS
};
