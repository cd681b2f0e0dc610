#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One title of the title table, the same for every role that owns it. Titles of gain condition 7,
// 9 or 11 carry a name the server makes (TitleVo::GetTitleName).
struct TitelPo : TableRecord<TitelPo> {
    static constexpr StaticDataMapping Mapping{"Titel"};

#define TITEL_PO_COLUMNS(COLUMN)        \
    COLUMN(std::string, name)           \
    COLUMN(std::int32_t, quality)       \
    COLUMN(std::string, descrip)        \
    COLUMN(std::string, timeDescrip)    \
    COLUMN(std::int32_t, type)          \
    COLUMN(std::string, resourceID)     \
    COLUMN(std::string, tab)            \
    COLUMN(std::string, attribute)      \
    COLUMN(std::int32_t, gainCondition) \
    COLUMN(std::int32_t, gainValue)     \
    COLUMN(std::int32_t, gainValue2)    \
    COLUMN(std::int32_t, lastCondition) \
    COLUMN(std::int32_t, lastValue)
    TABLE_COLUMNS(TITEL_PO_COLUMNS)
#undef TITEL_PO_COLUMNS
};
