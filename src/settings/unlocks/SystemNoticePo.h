#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One level reward: the level that unlocks it, its texts and pictures, and its items as
// "id|count" pairs joined by ','.
struct SystemNoticePo : TableRecord<SystemNoticePo> {
    static constexpr StaticDataMapping Mapping{"SystemNotice"};

#define SYSTEM_NOTICE_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)            \
    COLUMN(std::int32_t, needLv)         \
    COLUMN(std::string, description)     \
    COLUMN(std::string, shortDes)        \
    COLUMN(std::string, icon)            \
    COLUMN(std::string, image)           \
    COLUMN(std::string, textImage)       \
    COLUMN(std::string, award)
    TABLE_COLUMNS(SYSTEM_NOTICE_PO_COLUMNS)
#undef SYSTEM_NOTICE_PO_COLUMNS
};
