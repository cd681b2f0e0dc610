// The item table rows: the gem and market pairs Load fills, the colour, frame and sub-type texts,
// and the small tables of the item screens.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/records/NewItemPo.h"
#include "features/items/model/ChuanjiabaoPo.h"
#include "features/items/model/ComposePo.h"
#include "features/items/model/EquipSuitPo.h"
#include "features/shops/RmbShopPo.h"

namespace {

// Sets only the name and these three fields, leaving the rest of the record at its defaults, so
// the text methods can be read without parsing XML.
NewItemPo Row(std::int32_t quality, std::int32_t type = 1, std::int32_t subType = 0) {
    NewItemPo row;
    row.name = "青锋剑";
    row.quality = quality;
    row.type = type;
    row.subType = subType;
    return row;
}

// The bar splits a pair into id and value: "5|120" gives 5 and 120. An empty attribute leaves the
// pair absent rather than zeroed, so it has to be tested before it is read.
TEST(ItemTable, LoadSplitsTheGemAndMarketPairsAndLeavesEmptyOnesAbsent) {
    const std::vector<NewItemPo> rows =
        NewItemPo::XmlParse(R"(<RECORDS><R id="1" gemAtb1="5|120" gemAtb2="" auctionSubType="3|长剑"/>)"
                            R"(<R id="2" gemAtb1="" gemAtb2="7|30" auctionSubType=""/></RECORDS>)");
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(rows[0].gemAtb1List);
    EXPECT_EQ(rows[0].gemAtb1List->id, 5);
    EXPECT_EQ(rows[0].gemAtb1List->value, 120);
    EXPECT_FALSE(rows[0].gemAtb2List);
    ASSERT_TRUE(rows[0].auctionSubTypeNameById);
    EXPECT_EQ(rows[0].auctionSubTypeNameById->id, 3);
    EXPECT_EQ(rows[0].auctionSubTypeNameById->value, "长剑");
    EXPECT_FALSE(rows[1].gemAtb1List);
    EXPECT_EQ(rows[1].gemAtb2List->value, 30);
    EXPECT_FALSE(rows[1].auctionSubTypeNameById);
    // A missing half, a gem id that is no number and an auction id that is no number each throw.
    // The auction pair fails on its id alone, since its value may be text, as 长剑 above shows.
    for (const char* bad :
         {R"(<RECORDS><R id="1" gemAtb1="5"/></RECORDS>)", R"(<RECORDS><R id="1" gemAtb1="x|1"/></RECORDS>)",
          R"(<RECORDS><R id="1" auctionSubType="x|名"/></RECORDS>)"}) {
        EXPECT_THROW(NewItemPo::XmlParse(bad), std::invalid_argument) << bad;
    }
}

TEST(ItemTable, QualityTextsUseTheirOwnPalettesAndNothingOutsideOneToFive) {
    // Quality 3 is 399ef4 as a bare colour but 1f64f6 inside the name's tag, so neither can be
    // derived from the other.
    EXPECT_EQ(Row(3).GetQualityHexColor(), "399ef4");
    EXPECT_EQ(Row(3).GetQualityHexColorName("+1"), "<color=#1f64f6>青锋剑+1</color>");
    // 0 and 6 lie just outside the range. The coloured name then comes back empty, dropping even
    // the name and the suffix, while the image names still take the number as it is.
    for (const std::int32_t quality : {0, 6}) {
        EXPECT_EQ(Row(quality).GetQualityHexColor(), "");
        EXPECT_EQ(Row(quality).GetQualityHexColorName("+1"), "");
        EXPECT_EQ(Row(quality).GetQualityIconImgName(), "quality_icon_" + std::to_string(quality));
        EXPECT_EQ(Row(quality).GetQualityBgImgName(), "quality_bg_" + std::to_string(quality));
    }
    // The default icon stays at 1 although this row's quality is 5.
    EXPECT_EQ(Row(5).GetQualityDefaultIconImgName(), "quality_icon_1");
    EXPECT_EQ(Row(2).GetCircularQualityBgImgName(), "circular_qualitybg2");
}

TEST(ItemTable, SubTypeTextsNameTheKnownSubTypesOnly) {
    // A sub type has a text only together with its type: 1 reads StrengtheningStone under type 1,
    // arms under type 2 and nothing under type 3.
    struct Case {
        std::int32_t type;
        std::int32_t subType;
        const char* text;
    } cases[] = {
        {1, 1, "StrengtheningStone"},
        {1, 45, "SoulIndiv"},
        {1, 46, ""},
        {1, 47, ""},
        {1, 48, ""},
        {1, 99, "Other"},
        {1, 0, ""},
        {2, 1, "arms"},
        {2, 8, "Necklace"},
        {2, 9, ""},
        {3, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Row(1, c.type, c.subType).GetItemSubTypeInfo(), c.text) << c.subType;
}

TEST(ItemTable, TheSmallTablesHoldTheirColumns) {
    const auto heirlooms = ChuanjiabaoPo::XmlParse(
        R"(<RECORDS><R id="1" equipId="500001" lv="60" liuPai="2" attr1="1|600" attr2="3|30,4|40"/></RECORDS>)");
    ASSERT_EQ(heirlooms.size(), 1u);
    EXPECT_EQ(heirlooms[0].liuPai, 2);
    EXPECT_EQ(heirlooms[0].attr2, "3|30,4|40");
    const auto recipes = ComposePo::XmlParse(
        R"(<RECORDS><R id="3" type="1" typeName="宝石" makeItem="600" costItem="601|3" costMoney=""/></RECORDS>)");
    EXPECT_EQ(recipes.at(0).makeItem, 600);
    const auto suits = EquipSuitPo::XmlParse(
        R"(<RECORDS><R id="1" name="青锋" itemId1="300101" itemId8="300801" suitNum1="2" suitAtb1="1|50"/></RECORDS>)");
    EXPECT_EQ(suits.at(0).itemId8, 300801);
    // The row has no itemId2 attribute, and a missing number column reads as 0.
    EXPECT_EQ(suits.at(0).itemId2, 0);
    const auto shop = RmbShopPo::XmlParse(
        R"(<RECORDS><R id="1" itemId="600" resourceType="100004" price="20" ShowConditionType="1" ShowConditionNum="50"/></RECORDS>)");
    EXPECT_EQ(shop.at(0).ShowConditionNum, 50);
}

}  // namespace
