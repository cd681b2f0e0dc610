// The position table: its rights lists read as right ids.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/GuildPowerPo.h"
#include "role/RoleTestSupport.h"

namespace {

// Checks how rights text split by "|" becomes lists of ids, first by calling the parser directly
// and then through table rows fetched by id. The second test writes its own rows before asking the
// shared data manager for them, so the lists it reads have gone through the whole table load.
class GuildPowerPoTest : public RoleTestBase {};

TEST_F(GuildPowerPoTest, RightsListsSkipEmptyPiecesAndRefuseOthers) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> rights;
    };
    for (const Case& c : {Case{"", {}}, Case{"1|2|6", {1, 2, 6}}, Case{"|3||4|", {3, 4}}, Case{"8", {8}}}) {
        EXPECT_EQ(GuildPowerPo::ParsePowerList(c.text), c.rights) << c.text;
    }
    // One bad piece refuses the whole text, even after a good one as in "1|x". A blank before a
    // number is refused too, and 99999999999 is numeric but beyond the int32 limit of 2147483647.
    for (const char* bad : {"1|x", "1| 2", "99999999999"}) {
        EXPECT_THROW(GuildPowerPo::ParsePowerList(bad), std::invalid_argument) << bad;
    }
}

TEST_F(GuildPowerPoTest, ARowHoldsItsListsAfterTheTableIsRead) {
    WriteTables(
        {{"GuildPower",
          Records(R"(<R id="999" name="帮主" fixedPower="1|2|6|7|8" initPower="1" optionalPower="3|4" )"
                  R"(forbidPower="" guildDividPercent="30" maxNum="1"/>)"
                  R"(<R id="10" name="帮众" fixedPower="" forbidPower="1|8" maxNum="100"/>)")}});
    // The pointer is borrowed from the data manager and is null for an id without a row, hence the
    // check before it is read.
    const GuildPowerPo* leader = StaticDataManager::Instance().GetStaticData<GuildPowerPo>(999);
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->name, "帮主");
    EXPECT_EQ(leader->fixedPowerList, (std::vector<std::int32_t>{1, 2, 6, 7, 8}));
    EXPECT_EQ(leader->initPowerList, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(leader->optionalPowerList, (std::vector<std::int32_t>{3, 4}));
    EXPECT_TRUE(leader->forbidPowerList.empty());
    EXPECT_EQ(leader->guildDividPercent, 30);
    EXPECT_EQ(leader->maxNum, 1);
    const GuildPowerPo* member = StaticDataManager::Instance().GetStaticData<GuildPowerPo>(10);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->forbidPowerList, (std::vector<std::int32_t>{1, 8}));
}

}  // namespace
