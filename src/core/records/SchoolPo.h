#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A school (genre) of a career. Each career has its schools in table order; role creation shows their
// `descrip`, `minuteDescrip` and the three skill ids of `coreSkill` ("|"-separated).
struct SchoolPo : TableRecord<SchoolPo> {
    static constexpr StaticDataMapping Mapping{"School"};

#define SCHOOL_PO_COLUMNS(COLUMN)      \
    COLUMN(std::string, name)          \
    COLUMN(std::string, shortName)     \
    COLUMN(std::string, icon)          \
    COLUMN(std::int32_t, type)         \
    COLUMN(std::string, descrip)       \
    COLUMN(std::string, minuteDescrip) \
    COLUMN(std::string, coreSkill)     \
    COLUMN(std::int32_t, career)       \
    COLUMN(std::int32_t, unlockLv)     \
    COLUMN(std::string, passiveSkill)  \
    COLUMN(std::string, propertyDescrip)
    TABLE_COLUMNS(SCHOOL_PO_COLUMNS)
#undef SCHOOL_PO_COLUMNS
};
