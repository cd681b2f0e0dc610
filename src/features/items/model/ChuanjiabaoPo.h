#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// Heirloom equipment attributes: one row per item, genre and role level.
struct ChuanjiabaoPo : TableRecord<ChuanjiabaoPo> {
    static constexpr StaticDataMapping Mapping{"Chuanjiabao"};

#define CHUANJIABAO_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, equipId)      \
    COLUMN(std::int32_t, lv)           \
    COLUMN(std::int32_t, liuPai)       \
    COLUMN(std::string, attr1)         \
    COLUMN(std::string, attr2)
    TABLE_COLUMNS(CHUANJIABAO_PO_COLUMNS)
#undef CHUANJIABAO_PO_COLUMNS
};
