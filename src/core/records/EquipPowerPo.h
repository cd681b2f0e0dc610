#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A strengthen level (the id): what it raises the equipment by, in percent, the awakening
// attribute ("id|value") each slot gains on reaching it (read on every fifth level), and the
// materials ("item|count" pairs joined by ",") of one strengthening from it to the next.
struct EquipPowerPo : TableRecord<EquipPowerPo> {
    static constexpr StaticDataMapping Mapping{"EquipPower"};
#define EQUIP_POWER_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, percentAtb)   \
    COLUMN(std::string, awakeAtb1)     \
    COLUMN(std::string, awakeAtb2)     \
    COLUMN(std::string, awakeAtb3)     \
    COLUMN(std::string, awakeAtb4)     \
    COLUMN(std::string, awakeAtb5)     \
    COLUMN(std::string, awakeAtb6)     \
    COLUMN(std::string, awakeAtb7)     \
    COLUMN(std::string, awakeAtb8)     \
    COLUMN(std::string, costItem)
    TABLE_COLUMNS(EQUIP_POWER_PO_COLUMNS)
#undef EQUIP_POWER_PO_COLUMNS

    // The awakening column of a slot 1 to 8; empty for another.
    const std::string& AwakeAtb(std::int32_t slot) const {
        static const std::string kNone;
        const std::string* columns[] = {&awakeAtb1, &awakeAtb2, &awakeAtb3, &awakeAtb4,
                                        &awakeAtb5, &awakeAtb6, &awakeAtb7, &awakeAtb8};
        return slot >= 1 && slot <= 8 ? *columns[slot - 1] : kNone;
    }
};
