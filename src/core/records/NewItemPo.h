#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/data/TableRecord.h"
#include "core/records/IdValueVO.h"
#include "host/widgets/Graphic.h"

// A row of the item table; every currency is an item too, under its currency id.
struct NewItemPo : TableRecord<NewItemPo> {
    static constexpr StaticDataMapping Mapping{"NewItem"};

    // The item type of equipment.
    static constexpr std::int32_t kEquipmentType = 2;

    void Load() override;

    // The colour of an item quality 1 to 5 as six hexadecimal digits without "#"; empty for any
    // other quality.
    static std::string GetQualityHexColor(std::int32_t quality);

    // The icon from "SpriteSheet/icon".
    std::optional<host::Sprite> GetItemIcon() const;
    // "quality_icon_{quality}" and its sprite from "SpriteSheet/common_ui".
    std::string GetQualityIconImgName() const;
    std::optional<host::Sprite> GetQualityIconSprite() const;
    // "quality_icon_1" whatever the quality.
    std::string GetQualityDefaultIconImgName() const;
    // The empty frame "quality_icon_0".
    std::optional<host::Sprite> GetQualityDefaultImg() const;
    std::string GetQualityBgImgName() const;
    std::optional<host::Sprite> GetQualityBgSprite() const;
    std::string GetCircularQualityBgImgName() const;
    std::optional<host::Sprite> GetCircularQualityIconSprite() const;
    std::string GetQualityHexColor() const;
    // The name followed by addvalue inside the colour tag of the quality; empty for a quality
    // outside 1 to 5.
    std::string GetQualityHexColorName(const std::string& addvalue) const;
    std::string GetLegendLevel() const;
    // The localised name of the sub type; empty for one without a name.
    std::string GetItemSubTypeInfo() const;

#define NEW_ITEM_PO_COLUMNS(COLUMN)             \
    COLUMN(std::string, name)                   \
    COLUMN(std::string, descrip)                \
    COLUMN(std::int32_t, quality)               \
    COLUMN(std::string, getWay)                 \
    COLUMN(std::int32_t, model)                 \
    COLUMN(std::string, icon)                   \
    COLUMN(std::string, dropModel)              \
    COLUMN(std::int32_t, max)                   \
    COLUMN(std::int32_t, batchUse)              \
    COLUMN(std::int32_t, career)                \
    COLUMN(std::int32_t, lv)                    \
    COLUMN(std::int32_t, quickUse)              \
    COLUMN(std::int32_t, type)                  \
    COLUMN(std::int32_t, subType)               \
    COLUMN(std::int32_t, chuanjiabao)           \
    COLUMN(std::int32_t, gemType)               \
    COLUMN(std::int32_t, publicityTime)         \
    COLUMN(std::int32_t, auctionType)           \
    COLUMN(std::string, auctionSubType)         \
    COLUMN(std::int32_t, gemLv)                 \
    COLUMN(std::int32_t, gemPositon1)           \
    COLUMN(std::string, gemAtb1)                \
    COLUMN(std::int32_t, gemPositon2)           \
    COLUMN(std::string, gemAtb2)                \
    COLUMN(std::string, backAtbNum)             \
    COLUMN(std::int32_t, backAtbBase)           \
    COLUMN(std::int32_t, specialAtbChance)      \
    COLUMN(std::int32_t, canLock)               \
    COLUMN(std::int32_t, canDiscard)            \
    COLUMN(std::int32_t, isMaterial)            \
    COLUMN(std::int32_t, packTab)               \
    COLUMN(std::string, atbExp)                 \
    COLUMN(std::int32_t, isFreePrice)           \
    COLUMN(std::int32_t, auctionPrice)          \
    COLUMN(std::int32_t, auctionUpPercentMax)   \
    COLUMN(std::int32_t, auctionDownPercentMax) \
    COLUMN(std::int32_t, commercePrice)         \
    COLUMN(std::string, resolveAward)           \
    COLUMN(std::int32_t, recoverPrice)          \
    COLUMN(std::int32_t, itemIndex)             \
    COLUMN(std::int32_t, useDelete)             \
    COLUMN(std::int32_t, useCd)                 \
    COLUMN(std::int32_t, autoUse)               \
    COLUMN(std::int32_t, useType)               \
    COLUMN(std::int32_t, useValue)              \
    COLUMN(std::int32_t, useValue2)             \
    COLUMN(std::int32_t, useValue3)             \
    COLUMN(std::int32_t, useLimitType)          \
    COLUMN(std::int32_t, useLimitNum)           \
    COLUMN(std::int32_t, useLimitLevel)         \
    COLUMN(std::string, itemDrop)               \
    COLUMN(std::string, bigIcon)                \
    COLUMN(std::int32_t, suitId)                \
    COLUMN(std::int32_t, auctionBasePrice)      \
    COLUMN(std::int32_t, directUse)             \
    COLUMN(std::int32_t, floorPrice)            \
    COLUMN(std::int32_t, buyPrice)
    TABLE_COLUMNS(NEW_ITEM_PO_COLUMNS)
#undef NEW_ITEM_PO_COLUMNS

    // Filled by Load: the (attribute id, value) a gem gives in slot `gemPositon1` and in slot
    // `gemPositon2`, and the market sub-category's id and name; absent for an empty text.
    std::optional<IdValueVO<int, int>> gemAtb1List;
    std::optional<IdValueVO<int, int>> gemAtb2List;
    std::optional<IdValueVO<int, std::string>> auctionSubTypeNameById;
};
