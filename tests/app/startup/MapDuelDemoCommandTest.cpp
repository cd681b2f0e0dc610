// The map and duel scenarios with the executables, as the demo runs them: the realm started with
// the scenario's options, the client from a copy of the demo package pointed at it, following the
// scenario's script with its options. Standard error tells what the player sees in the order the
// player does it, and the realm's lines tell what it answered; each run ends on its own with
// status 0.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheMapScenarioWalksTeleportsDiesAndCountsTheReviveDown) {
    ASSERT_EQ(Run("map"), 0) << err;
    ExpectInOrder(err, {
                           "emotes: plays 鞠躬 (animation 2002)",
                           "operation menu: 剑客 |",
                           "map: UI/MapView/MapView opens on 测试场景",
                           "map: walks to (",
                           "map: search walks to 心魔使者",
                           "world map: teleports to 测试场景二",
                           "revive: ways 回城复活, 原地复活",
                           "revive: 回城复活 9",
                           "revive: 回城复活 5",
                           "revive: 回城复活 0",
                       });
    EXPECT_TRUE(RealmSaid("realm: revive way 1 granted")) << realm->out;
    ExpectInOrder(realm->out, {"realm: the wanderer will kill hero", "realm: revive way 1 granted"});
    // The dump at the end: the scene's ways, and the panel of a tavern not visited.
    ExpectInOrder(out_, {"revive: alive, window closed", "  way 1 回城复活\n", "  way 2 原地复活\n",
                         "drinking panel: closed"});
}

TEST_F(DemoScenarioCommand, TheDuelScenarioChallengesFromTheMenuAndShowsTheResult) {
    ASSERT_EQ(Run("duel"), 0) << err;
    ExpectInOrder(err, {
                           "character picker: 擂主",
                           "operation menu: 擂主 |",
                           "镇江切磋",
                           "operation menu: presses 镇江切磋",
                           "compete: result Win",
                       });
    EXPECT_TRUE(RealmSaid("realm: 擂主 takes the challenge")) << realm->out;
    ExpectInOrder(realm->out, {"realm: player query 3000201 (擂主)", "realm: 擂主 takes the challenge"});
}

}  // namespace
