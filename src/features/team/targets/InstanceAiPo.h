#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A team target that robots may fill. Only whether a row exists for a target matters to the
// client; the other columns describe the robots for the server.
struct InstanceAiPo : TableRecord<InstanceAiPo> {
    static constexpr StaticDataMapping Mapping{"InstanceAi"};

#define INSTANCE_AI_PO_COLUMNS(COLUMN)     \
    COLUMN(std::string, system)            \
    COLUMN(std::int32_t, lv)               \
    COLUMN(std::int32_t, follow)           \
    COLUMN(std::int32_t, troopsNumber)     \
    COLUMN(std::int32_t, power)            \
    COLUMN(std::string, attribute)         \
    COLUMN(std::int32_t, equipmentLv)      \
    COLUMN(std::int32_t, equipmentQuality) \
    COLUMN(std::int32_t, equipmentEnchant) \
    COLUMN(std::int32_t, equipmentGem)     \
    COLUMN(std::int32_t, floatingValue)
    TABLE_COLUMNS(INSTANCE_AI_PO_COLUMNS)
#undef INSTANCE_AI_PO_COLUMNS
};
