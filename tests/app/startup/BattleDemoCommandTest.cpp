// The battle scenario with the executables, as the demo runs it: the realm started with the
// scenario's options, the client from a copy of the demo package pointed at it, following the
// scenario's script. Standard error tells the arena's match from the battle tab's card in the order
// the player sees it (matching, ready check, result, account), then the guild war's invitation with
// the preliminaries open, the envoy's menu entering them and the pairing the realm answers, and the
// run ends on its own with status 0.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheBattleScenarioPlaysAnArenaMatchFromTheBattleTab) {
    ASSERT_EQ(Run("battle"), 0) << err;
    ExpectInOrder(err, {
                           "battle: matching panel, type 1",
                           "battle: matching 00:01",
                           "battle: ready 20",
                           "battle: confirmed, waiting 20",
                           "battle: matching panel closed",
                           "battle: result camp 1 wins 3:5",
                           "battle: account 1200 白银三",
                           "guildwar: preliminaries open",
                           "guildwar: pairing 青龙 vs 白虎",
                       });
    // The envoy's menu asked to enter the preliminaries.
    EXPECT_TRUE(RealmSaid("realm: guild war request 19540")) << realm->out;
    // The match is the realm's arena script, started by the card's request.
    EXPECT_TRUE(RealmSaid("realm: the arena fight runs")) << realm->out;
    // The dump at the end: the match the ready check was for.
    ExpectInOrder(out_, {"battle: match 7"});
}

}  // namespace
