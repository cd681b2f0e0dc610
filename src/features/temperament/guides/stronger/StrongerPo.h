#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One row of the grow-stronger guide: its category tab, icon, title and text, the level from which
// its button works, how it is rated (0 a recommendation with stars, 1 to 11 a rating kind) against
// `referenceValue`, and where its button leads (`leadType` 1 a window, 2 an activity, 3 a monster,
// 4 a place).
struct StrongerPo : TableRecord<StrongerPo> {
    static constexpr StaticDataMapping Mapping{"Stronger"};

#define STRONGER_PO_COLUMNS(COLUMN)     \
    COLUMN(std::int32_t, type)          \
    COLUMN(std::string, icon)           \
    COLUMN(std::string, typeName)       \
    COLUMN(std::int32_t, lv)            \
    COLUMN(std::string, name)           \
    COLUMN(std::string, description)    \
    COLUMN(std::int32_t, show)          \
    COLUMN(std::int32_t, referenceType) \
    COLUMN(std::string, referenceValue) \
    COLUMN(std::int32_t, leadType)      \
    COLUMN(std::string, leadParam)
    TABLE_COLUMNS(STRONGER_PO_COLUMNS)
#undef STRONGER_PO_COLUMNS
};
