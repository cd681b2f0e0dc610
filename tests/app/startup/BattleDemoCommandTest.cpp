// The battle scenario with the executables, as the demo runs it: the realm started with the
// scenario's options, the client from a copy of the demo package pointed at it, following the
// scenario's script. Standard error tells the arena's matching and ready check in the order the
// player sees them, then the guild war's invitation with the preliminaries open, and the run ends
// on its own with status 0.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheBattleScenarioMatchesForTheArenaAndPassesTheReadyCheck) {
    ASSERT_EQ(Run("battle"), 0) << err;
    ExpectInOrder(err, {
                           "battle: matching panel, type 1",
                           "battle: matching 00:01",
                           "battle: ready 20",
                           "battle: confirmed, waiting 20",
                           "battle: matching panel closed",
                           "guildwar: preliminaries open",
                       });
    EXPECT_TRUE(RealmSaid("realm: sent 20200")) << realm->out;
    // The dump at the end: the match the ready check was for.
    ExpectInOrder(out_, {"battle: match 7"});
}

}  // namespace
