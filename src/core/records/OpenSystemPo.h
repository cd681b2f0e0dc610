/*
 * Declares the row type of the OpenSystem table, whose members come from the column list and whose
 * field map and XML parser are defined in OpenSystemPo.cpp.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// One feature of the unlock table: its unlock level, trigger, condition and notice.
struct OpenSystemPo : TableRecord<OpenSystemPo> {
    static constexpr StaticDataMapping Mapping{"OpenSystem"};

#define OPEN_SYSTEM_PO_COLUMNS(COLUMN)  \
    COLUMN(std::string, name)           \
    COLUMN(std::int32_t, trigger)       \
    COLUMN(std::int32_t, openType)      \
    COLUMN(std::int32_t, isShield)      \
    COLUMN(std::int32_t, openLv)        \
    COLUMN(std::int32_t, openCondition) \
    COLUMN(std::int32_t, par1)          \
    COLUMN(std::int32_t, par2)          \
    COLUMN(std::string, des)            \
    COLUMN(std::string, icon)           \
    COLUMN(std::int32_t, isNotice)      \
    COLUMN(std::int32_t, isBattleFail)  \
    COLUMN(std::int32_t, battleFailUi)  \
    COLUMN(std::string, battleIcon)
    // Fields and XmlParse are defined as members of OpenSystemPo but not written out in the
    // struct, so their declarations come from this macro too.
    TABLE_COLUMNS(OPEN_SYSTEM_PO_COLUMNS)
#undef OPEN_SYSTEM_PO_COLUMNS
};
