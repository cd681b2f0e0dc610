#pragma once

#include <cstdint>

#include "core/data/TableRecord.h"

// A grade level of the scripture: the exp that fills it (1 marks the top grade). The silver and gold
// figures are the server's.
struct NewLVTXJPo : TableRecord<NewLVTXJPo> {
    static constexpr StaticDataMapping Mapping{"NewLVTXJ"};

#define NEW_LV_TXJ_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, exp)         \
    COLUMN(std::int32_t, silverExp)   \
    COLUMN(std::int32_t, goldExp)
    TABLE_COLUMNS(NEW_LV_TXJ_PO_COLUMNS)
#undef NEW_LV_TXJ_PO_COLUMNS

    static constexpr std::int32_t kTopGradeExp = 1;
};
