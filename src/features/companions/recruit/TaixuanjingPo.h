#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One level of the Taixuan scripture. The conditions are numbers kept as texts: 1 the role's total
// battle power, 2 the highest unlocked island chamber, 3 the scripture grade level. `Material` holds
// "item|count" entries joined by ","; each career column five "attribute|value" entries.
struct TaixuanjingPo : TableRecord<TaixuanjingPo> {
    static constexpr StaticDataMapping Mapping{"Taixuanjing"};

#define TAIXUANJING_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, Serialnumber) \
    COLUMN(std::string, name)          \
    COLUMN(std::string, titleId)       \
    COLUMN(std::string, knightId)      \
    COLUMN(std::string, condi1)        \
    COLUMN(std::string, condi2)        \
    COLUMN(std::string, condi3)        \
    COLUMN(std::string, Material)      \
    COLUMN(std::string, LXattr)        \
    COLUMN(std::string, CYattr)        \
    COLUMN(std::string, YFattr)        \
    COLUMN(std::string, DCattr)        \
    COLUMN(std::string, TXattr)        \
    COLUMN(std::string, WLattr)        \
    COLUMN(std::string, TitlePic1)     \
    COLUMN(std::string, TitlePic2)     \
    COLUMN(std::int32_t, PowerIndex)
    TABLE_COLUMNS(TAIXUANJING_PO_COLUMNS)
#undef TAIXUANJING_PO_COLUMNS

    // The attribute column of a career: 1 to 5 their own, any other the last.
    const std::string& CareerAttr(std::int32_t clan) const {
        switch (clan) {
            case 1:
                return LXattr;
            case 2:
                return CYattr;
            case 3:
                return YFattr;
            case 4:
                return DCattr;
            case 5:
                return TXattr;
            default:
                return WLattr;
        }
    }
};
