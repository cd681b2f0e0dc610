#pragma once

#include <string>

#include "core/data/TableRecord.h"

// One question of the assistant: its button caption, a corner badge, the keywords that ask it
// joined by '|' (a click asks the first), the role levels it is shown at ("low|high") and the
// answer text.
struct ElfSubTitlePo : TableRecord<ElfSubTitlePo> {
    static constexpr StaticDataMapping Mapping{"ElfSubTitle"};

#define ELF_SUB_TITLE_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)            \
    COLUMN(std::string, cornerMark)      \
    COLUMN(std::string, keys)            \
    COLUMN(std::string, type)            \
    COLUMN(std::string, des)
    TABLE_COLUMNS(ELF_SUB_TITLE_PO_COLUMNS)
#undef ELF_SUB_TITLE_PO_COLUMNS
};
