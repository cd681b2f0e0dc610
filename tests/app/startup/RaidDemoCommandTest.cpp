// The raid scenario with the executables, as the demo runs it: the envoy's menu enters the
// hundred-weapons raid, and the realm runs it from the camp to leaving. Standard error tells each
// window in the order the player sees them; the dump at the end has every raid window closed.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheRaidScenarioEntersRanksFightsAWaveAndLeaves) {
    ASSERT_EQ(Run("raid"), 0) << err;
    ExpectInOrder(err, {
                           "npc menu: 百器神诀",
                           "raid: request to enter the map",
                           "raid: join camp: 1 shadow_camp",
                           "raid: camp info: shadow 0, windy 0, wave 0 / 3, 20 s left",
                           "raid: request the ranking of camp 1",
                           "raid: ranking: shadow 120 (2), windy 90 (1), mine 80",
                           "raid: ActivityHundredCampInfoTemplate closed",
                           "raid: match: 逍遥子 剑无名 vs 风中客",
                           "raid: monsters: 己方(第1波) 3/10, 敌方(第1波) 5/10",
                           "raid: wave: win result_win, 第1关, shadow 00:42 1/3, windy 未完成 1/3, score 120",
                           "raid: ActivityHundredWaveInfoTemplate closed",
                           "raid: result: result_info_win, shadow 260, windy 210, mine 150, 1 awards",
                           "raid: ActivityHundredResultInfoTemplate closed",
                       });
    EXPECT_TRUE(RealmSaid("realm: the raid's ranking asked for camp 1")) << realm->out;
    ExpectInOrder(realm->out,
                  {"realm: the hundred-weapons raid entered", "realm: the raid's ranking asked for camp 1"});
    ExpectInOrder(out_, {"battle: raid camp 1, wave 0 of 3", "battle: raid camp info closed",
                         "battle: raid result closed"});
}

}  // namespace
