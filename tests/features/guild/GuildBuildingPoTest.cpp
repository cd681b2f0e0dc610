// The building table: its per-level lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/GuildBuildingPo.h"
#include "role/RoleTestSupport.h"

namespace {

// Checks how the texts of a building row, split at '|', become lists. The position in a list
// carries the meaning, so a bad piece must hold its place instead of moving the later ones
// forward.
class GuildBuildingPoTest : public RoleTestBase {};

TEST_F(GuildBuildingPoTest, LevelListsKeepEveryPieceInItsPlace) {
    // An empty text gives no entries at all, whereas "|" below gives two zeros.
    EXPECT_TRUE(GuildBuildingPo::ParseLevels("").empty());
    EXPECT_EQ(GuildBuildingPo::ParseLevels("1|20|300"), (std::vector<std::int32_t>{1, 20, 300}));
    EXPECT_EQ(GuildBuildingPo::SplitLevels("a||c"), (std::vector<std::string>{"a", "", "c"}));
    // An entry that is no level value is logged and reads as absent (0) in its place.
    struct Case {
        const char* text;
        std::vector<std::int32_t> levels;
    };
    // The pieces fail in different ways: empty, a letter, a number beyond 32 bits (4294967296 is 2
    // to the power of 32) and a leading space, which makes " 5" read as 0 and not 5.
    for (const Case& c : {Case{"1||3", {1, 0, 3}}, Case{"1|x", {1, 0}}, Case{"|", {0, 0}},
                          Case{"4294967296|7", {0, 7}}, Case{" 5|6", {0, 6}}}) {
        EXPECT_EQ(GuildBuildingPo::ParseLevels(c.text), c.levels) << c.text;
    }
}

TEST_F(GuildBuildingPoTest, ABadLevelValueLeavesTheRowAndItsOtherLevels) {
    // Two columns each hold one bad piece, in the middle and at the end, and the third is whole.
    // The row must still load, with 0 in those two places.
    WriteTables({{"GuildBuilding", Records(R"(<R id="1" name="聚义厅" maxLv="4" needGuildLv="1|二|3" )"
                                           R"(costGold="100|200|x" costWood="5|6|7"/>)")}});
    const GuildBuildingPo* row = StaticDataManager::Instance().GetStaticData<GuildBuildingPo>(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->needGuildLvList, (std::vector<std::int32_t>{1, 0, 3}));
    EXPECT_EQ(row->costGoldList, (std::vector<std::int32_t>{100, 200, 0}));
    EXPECT_EQ(row->costWoodList, (std::vector<std::int32_t>{5, 6, 7}));
}

TEST_F(GuildBuildingPoTest, ARowHoldsItsListsAfterTheTableIsRead) {
    WriteTables(
        {{"GuildBuilding",
          Records(R"(<R id="2" name="厢房" resource="12" description="扩建厢房|成员上限{0}|需要帮会{0}级" )"
                  R"(initLv="1" maxLv="5" needGuildLv="1|2|3|4" needBuildingLv="0|1|2|3" )"
                  R"(costGold="100|200|300|400" costWood="" effectParam="20|30|40|50|60"/>)")}});
    const GuildBuildingPo* row = StaticDataManager::Instance().GetStaticData<GuildBuildingPo>(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, "厢房");
    EXPECT_EQ(row->resource, 12);
    // The {0} placeholders stay as they are; reading the table does not fill them in.
    EXPECT_EQ(row->descriptionList, (std::vector<std::string>{"扩建厢房", "成员上限{0}", "需要帮会{0}级"}));
    EXPECT_EQ(row->maxLv, 5);
    EXPECT_EQ(row->needGuildLvList, (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(row->needBuildingLvList, (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(row->costGoldList, (std::vector<std::int32_t>{100, 200, 300, 400}));
    // An empty attribute leaves its list empty, so code that looks up a level must check the size
    // first.
    EXPECT_TRUE(row->costWoodList.empty());
    // These stay text and number five, while the level and gold lists have four entries.
    EXPECT_EQ(row->effectParamList, (std::vector<std::string>{"20", "30", "40", "50", "60"}));
}

}  // namespace
