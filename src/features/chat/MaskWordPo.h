#pragma once

#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// One row of the sensitive-word table: a label and one or more words separated by ",".
struct MaskWordPo : TableRecord<MaskWordPo> {
    static constexpr StaticDataMapping Mapping{"MaskWord"};

#define MASK_WORD_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)        \
    COLUMN(std::string, content)
    TABLE_COLUMNS(MASK_WORD_PO_COLUMNS)
#undef MASK_WORD_PO_COLUMNS
};
