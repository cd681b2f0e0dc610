#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// An arena event; the chat bar shows the Descrip of a Type 2 event.
struct AreanEventPo : TableRecord<AreanEventPo> {
    static constexpr StaticDataMapping Mapping{"AreanEvent"};

#define AREAN_EVENT_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, Descrip)       \
    COLUMN(std::int32_t, Rate)         \
    COLUMN(std::int32_t, Type)         \
    COLUMN(std::int32_t, Param1)
    TABLE_COLUMNS(AREAN_EVENT_PO_COLUMNS)
#undef AREAN_EVENT_PO_COLUMNS
};
