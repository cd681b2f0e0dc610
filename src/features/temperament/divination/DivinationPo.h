#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One sign of the daily divination: its name, level and verse, the interpretation and what the
// interpretation offers (`uitype` 1 an item for a price, 2 a recharge offer, 3 text only, 4 a link
// to another window, whose meaning the four parameters follow).
struct DivinationPo : TableRecord<DivinationPo> {
    static constexpr StaticDataMapping Mapping{"Divination"};

#define DIVINATION_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)         \
    COLUMN(std::string, divination)   \
    COLUMN(std::string, signthepaper) \
    COLUMN(std::string, description)  \
    COLUMN(std::int32_t, weight)      \
    COLUMN(std::int32_t, uitype)      \
    COLUMN(std::int32_t, type)        \
    COLUMN(std::int32_t, leadParam)   \
    COLUMN(std::int32_t, param1)      \
    COLUMN(std::int32_t, param2)      \
    COLUMN(std::int32_t, param3)      \
    COLUMN(std::int32_t, param4)
    TABLE_COLUMNS(DIVINATION_PO_COLUMNS)
#undef DIVINATION_PO_COLUMNS
};
