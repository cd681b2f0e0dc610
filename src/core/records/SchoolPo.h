#pragma once

#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A school of the school table; the skills read the rest of its columns.
struct SchoolPo : TableRecord<SchoolPo> {
    static constexpr StaticDataMapping Mapping{"School"};

#define SCHOOL_PO_COLUMNS(COLUMN) COLUMN(std::string, name)
    TABLE_COLUMNS(SCHOOL_PO_COLUMNS)
#undef SCHOOL_PO_COLUMNS
};
