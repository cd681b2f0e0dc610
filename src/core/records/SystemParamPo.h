#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A numbered tuning parameter. `param` has a form of its own per id (a number, a list, pairs); every reader
// parses it itself.
struct SystemParamPo : TableRecord<SystemParamPo> {
    static constexpr StaticDataMapping Mapping{"SystemParam"};

#define SYSTEM_PARAM_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)           \
    COLUMN(std::string, param)
    TABLE_COLUMNS(SYSTEM_PARAM_PO_COLUMNS)
#undef SYSTEM_PARAM_PO_COLUMNS
};
