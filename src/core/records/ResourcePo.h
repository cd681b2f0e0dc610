#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// One resource of the resource table: what a resource id loads (its type and path), and the
// attachment and mount values the world reads.
struct ResourcePo : TableRecord<ResourcePo> {
    static constexpr StaticDataMapping Mapping{"Resource"};

#define RESOURCE_PO_COLUMNS(COLUMN)       \
    COLUMN(std::string, name)             \
    COLUMN(std::string, profab)           \
    COLUMN(std::string, bonePath)         \
    COLUMN(std::int32_t, type)            \
    COLUMN(std::int32_t, animation)       \
    COLUMN(std::int32_t, visualTime)      \
    COLUMN(std::string, horsePos)         \
    COLUMN(std::string, horseRide)        \
    COLUMN(std::int32_t, horseNameHeight) \
    COLUMN(std::int32_t, damageHeight)    \
    COLUMN(std::int32_t, cameraHeight)
    TABLE_COLUMNS(RESOURCE_PO_COLUMNS)
#undef RESOURCE_PO_COLUMNS
};
