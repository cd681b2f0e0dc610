// The battle, battlefield, flag, task and peach-garden tables read their columns by name, and
// an empty table reads as no rows.

#include <gtest/gtest.h>

#include "features/battle/arena/BattleQiZhiPo.h"
#include "features/battle/arena/BattleTaskPo.h"
#include "features/battle/arena/BattlefieldScorePo.h"
#include "features/battle/peach/MartialBattlePo.h"
#include "features/dungeons/dreamland/ArmoryPo.h"

namespace {

// Po occurs only in the return type, so callers have to name it. The rows are put inside a RECORDS
// root, so an empty string still gives a complete document.
template <class Po>
std::vector<Po> Parse(const std::string& rows) {
    return Po::XmlParse("<RECORDS>" + rows + "</RECORDS>");
}

// Rows come back by position and not by id: the single ladder row has id 2 and is read at index 0.
TEST(BattleTablesTest, EachTableReadsItsColumnsAndAnEmptyOneNoRows) {
    const auto ladder = Parse<BattlefieldScorePo>(
        R"(<R id="2" groupId="1" groupName="青铜" name="青铜二" scoreLimit="300" victoryScore="30" failScore="-10" sensonScoreAdjust="-200"/>)");
    // ASSERT rather than EXPECT, because reading element 0 of an empty vector would be undefined
    // behaviour.
    ASSERT_EQ(ladder.size(), 1u);
    EXPECT_EQ(ladder[0].id, 2);
    EXPECT_EQ(ladder[0].groupName, "青铜");
    EXPECT_EQ(ladder[0].scoreLimit, 300);
    EXPECT_EQ(ladder[0].failScore, -10);
    EXPECT_EQ(ladder[0].sensonScoreAdjust, -200);

    const auto flags =
        Parse<BattleQiZhiPo>(R"(<R id="1" nowID="1" notice1="{0}的{1}夺下了{2}" notice2="{0}已被{1}占领"/>)");
    ASSERT_EQ(flags.size(), 1u);
    // The numbered places stay as written; parsing does not fill them in.
    EXPECT_EQ(flags[0].notice1, "{0}的{1}夺下了{2}");
    EXPECT_EQ(flags[0].notice2, "{0}已被{1}占领");

    const auto tasks = Parse<BattleTaskPo>(
        R"(<R id="1" desc="击败5名敌方玩家" num="5" quality="2" award="10|20|" award3="100001|3000" showProcess="1" award3Desc="铜钱3000"/>)");
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].desc, "击败5名敌方玩家");
    EXPECT_EQ(tasks[0].num, 5);
    EXPECT_EQ(tasks[0].award, "10|20|");
    // The row has no award1 column, and a missing text column reads as an empty string. The award
    // text above keeps its closing bar, so lists are not split while parsing.
    EXPECT_EQ(tasks[0].award1, "");
    EXPECT_EQ(tasks[0].award3Desc, "铜钱3000");

    const auto peach = Parse<MartialBattlePo>(
        R"(<R id="1" sceneId="3110" peaceTime="60000" prepareTime="30000" lastTime="600000" monster="1|2"/>)");
    ASSERT_EQ(peach.size(), 1u);
    EXPECT_EQ(peach[0].sceneId, 3110);
    EXPECT_EQ(peach[0].prepareTime, 30000);
    // Times become numbers, but a list such as 1|2 stays one string.
    EXPECT_EQ(peach[0].monster, "1|2");

    const auto armory = Parse<ArmoryPo>(
        R"(<R id="1" name="梦中宝窟" needLevel="30" dungeonId="1|2" image="a|b|c" dropList="1,2" teamTargetId="5|6"/>)");
    ASSERT_EQ(armory.size(), 1u);
    EXPECT_EQ(armory[0].needLevel, 30);
    EXPECT_EQ(armory[0].teamTargetId, "5|6");

    // A root without rows gives an empty vector, not an error or one row of defaults.
    EXPECT_TRUE(Parse<BattlefieldScorePo>("").empty());
    EXPECT_TRUE(Parse<BattleQiZhiPo>("").empty());
    EXPECT_TRUE(Parse<BattleTaskPo>("").empty());
    EXPECT_TRUE(Parse<MartialBattlePo>("").empty());
}

}  // namespace
