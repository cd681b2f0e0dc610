#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"
#include "core/records/IdValueVO.h"

// A row of the item table; every currency is an item too, under its currency id.
struct NewItemPo : TableRecord<NewItemPo> {
    static constexpr StaticDataMapping Mapping{"NewItem"};

    // The item type of equipment.
    static constexpr std::int32_t kEquipmentType = 2;

    void Load() override;

    // The colour of an item quality 1 to 5 as six hexadecimal digits without "#"; empty for any
    // other quality.
    static std::string GetQualityHexColor(std::int32_t quality);

#define NEW_ITEM_PO_COLUMNS(COLUMN)                       \
    COLUMN(std::string, name)                             \
    COLUMN(std::int32_t, type)                            \
    COLUMN(std::int32_t, subType)                         \
    COLUMN(std::int32_t, career)                          \
    COLUMN(std::int32_t, lv)                              \
    COLUMN(std::int32_t, useLimitLevel)                   \
    COLUMN(std::int32_t, quality)                         \
    COLUMN(std::string, dropModel)                        \
    COLUMN(std::int32_t, gemType)                         \
    COLUMN(std::int32_t, gemLv)                           \
    COLUMN(std::int32_t, gemPositon1)                     \
    COLUMN(std::string, gemAtb1ListText, , "gemAtb1List") \
    COLUMN(std::int32_t, gemPositon2)                     \
    COLUMN(std::string, gemAtb2ListText, , "gemAtb2List") \
    COLUMN(std::string, icon)                             \
    COLUMN(std::string, getWay)
    TABLE_COLUMNS(NEW_ITEM_PO_COLUMNS)
#undef NEW_ITEM_PO_COLUMNS
    // Derived: the (attribute id, value) a gem gives in its first and its second slot position,
    // from texts of an id and a value separated by "|"; (0, 0) for an empty text.
    IdValueVO<int, int> gemAtb1List{0, 0};
    IdValueVO<int, int> gemAtb2List{0, 0};
};
