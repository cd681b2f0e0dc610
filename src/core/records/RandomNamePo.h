#pragma once

#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// One row of the random-name table: a label and a ","-separated list of name parts. The first
// five rows, by position, are family names, then male and female two-character given names, then
// male and female one-character given names.
struct RandomNamePo : TableRecord<RandomNamePo> {
    static constexpr StaticDataMapping Mapping{"RandomName"};

#define RANDOM_NAME_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)          \
    COLUMN(std::string, content)
    TABLE_COLUMNS(RANDOM_NAME_PO_COLUMNS)
#undef RANDOM_NAME_PO_COLUMNS
};
