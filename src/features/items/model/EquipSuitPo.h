#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// An equipment suit: its pieces (0 for none) and two bonuses, each given from a number of worn
// pieces as "attribute|value" pairs joined by commas.
struct EquipSuitPo : TableRecord<EquipSuitPo> {
    static constexpr StaticDataMapping Mapping{"EquipSuit"};

#define EQUIP_SUIT_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)         \
    COLUMN(std::int32_t, itemId1)     \
    COLUMN(std::int32_t, itemId2)     \
    COLUMN(std::int32_t, itemId3)     \
    COLUMN(std::int32_t, itemId4)     \
    COLUMN(std::int32_t, itemId5)     \
    COLUMN(std::int32_t, itemId6)     \
    COLUMN(std::int32_t, itemId7)     \
    COLUMN(std::int32_t, itemId8)     \
    COLUMN(std::int32_t, suitNum1)    \
    COLUMN(std::string, suitAtb1)     \
    COLUMN(std::int32_t, suitNum2)    \
    COLUMN(std::string, suitAtb2)
    TABLE_COLUMNS(EQUIP_SUIT_PO_COLUMNS)
#undef EQUIP_SUIT_PO_COLUMNS
};
