// The market's search conditions: the level range of each band, the names of the values (empty
// outside their ranges) and which item rows pass the conditions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/shops/market/FilterconditionVO.h"
#include "role/screens/RoleScreensFixture.h"

namespace {

// Checks the search conditions without any page: static lookups turn a chosen value into a level
// range or a text key, and Passes weighs an item row against the conditions that are set.
// AnyItemPasses asks the same of the whole item table, so the rows are written before it is
// called.
class FilterconditionVOTest : public role_screens_test::RoleScreensTest {};

// Band 0 spans all levels, 0 to 101. Band 2 starts at 20 + 10 * 2 = 40 and ends at 49, while band
// 8 stops at 101. Values outside 0 to 8 give 0 to 0.
TEST_F(FilterconditionVOTest, EachLevelBandSendsItsLevelRange) {
    struct Case {
        std::int32_t band, min, max;
    };
    for (const Case& c : {Case{0, 0, 101}, Case{1, 30, 39}, Case{2, 40, 49}, Case{7, 90, 99},
                          Case{8, 100, 101}, Case{9, 0, 0}, Case{-1, 0, 0}}) {
        EXPECT_EQ(FilterconditionVO::MinLv(c.band), c.min) << c.band;
        EXPECT_EQ(FilterconditionVO::MaxLv(c.band), c.max) << c.band;
    }
}

// Zero stands for no restriction in four of the lists, but the notice list starts at -1, where 0
// is already a real choice. A value past the end gives an empty name.
TEST_F(FilterconditionVOTest, ValuesAreNamedByTheirKeysAndOutOfRangeOnesHaveNoName) {
    EXPECT_EQ(FilterconditionVO::TypeName(0), "Filter_AllType");
    EXPECT_EQ(FilterconditionVO::TypeName(25), "FilterType25");
    EXPECT_EQ(FilterconditionVO::TypeName(26), "");
    EXPECT_EQ(FilterconditionVO::CareerName(0), "Filter_AllClan");
    EXPECT_EQ(FilterconditionVO::CareerName(6), "Clan6");
    EXPECT_EQ(FilterconditionVO::CareerName(7), "");
    EXPECT_EQ(FilterconditionVO::QualityName(0), "Filter_AllQuality");
    EXPECT_EQ(FilterconditionVO::QualityName(5), "Violet");
    EXPECT_EQ(FilterconditionVO::QualityName(6), "");
    EXPECT_EQ(FilterconditionVO::LevelName(0), "Filter_AllLevel");
    EXPECT_EQ(FilterconditionVO::LevelName(3), "50Parcel_Level");
    EXPECT_EQ(FilterconditionVO::LevelName(9), "");
    EXPECT_EQ(FilterconditionVO::PublicityName(-1), "Filter_AllProp");
    EXPECT_EQ(FilterconditionVO::PublicityName(0), "Filter_Publcity_Now");
    EXPECT_EQ(FilterconditionVO::PublicityName(1), "Filter_Publcity_Over");
    EXPECT_EQ(FilterconditionVO::PublicityName(2), "");
}

TEST_F(FilterconditionVOTest, ARowPassesWhenItHasASubTypeAndMatchesEverySetCondition) {
    // The sword's sub-type is the number before the bar, 3. The second row leaves the sub-type out
    // on purpose.
    WriteTables(
        {{"NewItem",
          R"(<R id="1" name="剑" type="2" auctionType="5" auctionSubType="3|单手剑" career="2" quality="4" lv="60"/>)"
          R"(<R id="2" name="杂物" type="1" auctionType="5" career="0" quality="1" lv="100"/>)"}});
    const auto& rows = StaticDataManager::Instance().GetStaticData<NewItemPo>();
    ASSERT_EQ(rows.size(), 2u);
    const NewItemPo& sword = rows[0];
    const NewItemPo& plain = rows[1];
    FilterconditionVO all;
    EXPECT_TRUE(all.IsDefault());
    EXPECT_TRUE(all.Passes(sword));
    // A row without a sub-type never passes, even with no condition set.
    EXPECT_FALSE(all.Passes(plain));
    struct Case {
        std::int32_t c1, c2, c3, c4, c5;
        bool passes;
    };
    // The sword's level 60 lies in band 4, 60 to 69, and below band 5, which starts at 70.
    // Sub-types are tried together with their type.
    for (const Case& c : {Case{5, 0, 0, 0, 0, true}, Case{6, 0, 0, 0, 0, false}, Case{5, 3, 0, 0, 0, true},
                          Case{5, 4, 0, 0, 0, false}, Case{0, 0, 2, 0, 0, true}, Case{0, 0, 1, 0, 0, false},
                          Case{0, 0, 0, 4, 0, true}, Case{0, 0, 0, 3, 0, false}, Case{0, 0, 0, 0, 4, true},
                          Case{0, 0, 0, 0, 5, false}}) {
        FilterconditionVO vo;
        vo.condition1 = c.c1;
        vo.condition2 = c.c2;
        vo.condition3 = c.c3;
        vo.condition4 = c.c4;
        vo.condition5 = c.c5;
        EXPECT_EQ(vo.Passes(sword), c.passes)
            << c.c1 << "," << c.c2 << "," << c.c3 << "," << c.c4 << "," << c.c5;
        // The other row fails whatever is set, so the table's answer equals the sword's.
        EXPECT_EQ(vo.AnyItemPasses(), c.passes);
        EXPECT_FALSE(vo.IsDefault());
    }
    // Type 5 at band 8 (level 100): only the row without a sub-type has that level.
    FilterconditionVO top;
    // The sword has the type but is level 60; the other row is level 100 but lacks a sub-type, so
    // neither passes.
    top.condition1 = 5;
    top.condition5 = 8;
    EXPECT_FALSE(top.AnyItemPasses());
}

}  // namespace
