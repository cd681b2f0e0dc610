// The building table: its per-level lists.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/GuildBuildingPo.h"
#include "role/RoleTestSupport.h"

namespace {

class GuildBuildingPoTest : public RoleTestBase {};

TEST_F(GuildBuildingPoTest, LevelListsKeepEveryPieceInItsPlace) {
    EXPECT_TRUE(GuildBuildingPo::ParseLevels("").empty());
    EXPECT_EQ(GuildBuildingPo::ParseLevels("1|20|300"), (std::vector<std::int32_t>{1, 20, 300}));
    EXPECT_EQ(GuildBuildingPo::SplitLevels("a||c"), (std::vector<std::string>{"a", "", "c"}));
    for (const char* bad : {"1||3", "1|x", "|", "4294967296"}) {
        EXPECT_THROW(GuildBuildingPo::ParseLevels(bad), std::invalid_argument) << bad;
    }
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
    EXPECT_EQ(row->descriptionList, (std::vector<std::string>{"扩建厢房", "成员上限{0}", "需要帮会{0}级"}));
    EXPECT_EQ(row->maxLv, 5);
    EXPECT_EQ(row->needGuildLvList, (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(row->needBuildingLvList, (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(row->costGoldList, (std::vector<std::int32_t>{100, 200, 300, 400}));
    EXPECT_TRUE(row->costWoodList.empty());
    EXPECT_EQ(row->effectParamList, (std::vector<std::string>{"20", "30", "40", "50", "60"}));
}

}  // namespace
