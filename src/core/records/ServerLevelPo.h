/*
 * Describes one row of the server level table, which pairs a day with a level and an expUp value,
 * all 32-bit integers.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// Server level by days since the server opened.
struct ServerLevelPo : TableRecord<ServerLevelPo> {
    static constexpr StaticDataMapping Mapping{"ServerLevel"};

#define SERVER_LEVEL_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, day)           \
    COLUMN(std::int32_t, level)         \
    COLUMN(std::int32_t, expUp)
    TABLE_COLUMNS(SERVER_LEVEL_PO_COLUMNS)
#undef SERVER_LEVEL_PO_COLUMNS
};
