#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One assist kind: type 1 the experience kind, 2 the just kind, with the popup's description and
// reward number and the hall's name, icon and limits.
struct AssistPo : TableRecord<AssistPo> {
    static constexpr StaticDataMapping Mapping{"Assist"};

#define ASSIST_PO_COLUMNS(COLUMN)    \
    COLUMN(std::int32_t, type)       \
    COLUMN(std::string, icon)        \
    COLUMN(std::string, name)        \
    COLUMN(std::string, description) \
    COLUMN(std::int32_t, awardNum)   \
    COLUMN(std::int32_t, limitType)  \
    COLUMN(std::int32_t, limitNum)
    TABLE_COLUMNS(ASSIST_PO_COLUMNS)
#undef ASSIST_PO_COLUMNS
};
