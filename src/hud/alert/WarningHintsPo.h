#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A battle warning: how its banner reads and how long it stays. Type 2 shows as a warning banner;
// hint type 1 fills {0} with the first target's name and {1} with the skill's name, 3 shows the
// line as it is.
struct WarningHintsPo : TableRecord<WarningHintsPo> {
    static constexpr StaticDataMapping Mapping{"WarningHints"};
    static constexpr std::int32_t kBannerType = 2;
    static constexpr std::int32_t kFormatHint = 1;
    static constexpr std::int32_t kPlainHint = 3;

#define WARNING_HINTS_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, warningType)    \
    COLUMN(std::int32_t, hintsType)      \
    COLUMN(std::string, hintsLines)      \
    COLUMN(std::int32_t, hintsTime)
    TABLE_COLUMNS(WARNING_HINTS_PO_COLUMNS)
#undef WARNING_HINTS_PO_COLUMNS
};
