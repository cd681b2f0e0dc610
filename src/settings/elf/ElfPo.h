#pragma once

#include <string>

#include "core/data/TableRecord.h"

// One hot topic of the assistant: its caption, the role levels it is shown at ("low|high"), a
// corner badge, the captions of its question groups joined by '|' and the question ids of each
// group (groups joined by '|', ids within a group by ';').
struct ElfPo : TableRecord<ElfPo> {
    static constexpr StaticDataMapping Mapping{"Elf"};

#define ELF_PO_COLUMNS(COLUMN)        \
    COLUMN(std::string, title)        \
    COLUMN(std::string, type)         \
    COLUMN(std::string, cornerMark)   \
    COLUMN(std::string, subTitlesDes) \
    COLUMN(std::string, subTitles)
    TABLE_COLUMNS(ELF_PO_COLUMNS)
#undef ELF_PO_COLUMNS
};
