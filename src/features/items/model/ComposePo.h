#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A compose recipe: the item made, its materials ("id|count" pairs joined by commas) and its
// currency cost ("id|amount", empty for none), in a group of the compose window.
struct ComposePo : TableRecord<ComposePo> {
    static constexpr StaticDataMapping Mapping{"Compose"};

#define COMPOSE_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, type)     \
    COLUMN(std::string, typeName)  \
    COLUMN(std::int32_t, makeItem) \
    COLUMN(std::string, costItem)  \
    COLUMN(std::string, costMoney)
    TABLE_COLUMNS(COMPOSE_PO_COLUMNS)
#undef COMPOSE_PO_COLUMNS
};
