// The soul-stone scenario with the executables, as the demo runs it: the realm started with the
// scenario's options, the client from a copy of the demo package pointed at it, following the
// scenario's script. Standard error tells what the player does in the soul-stone window in order
// (a stone worn into cell 1, an upgrade, a wash saved, a hole unlocked and an affix melted with the
// luck, a stone made, a decomposition with its yield), and the run ends on its own with status 0.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheSoulStoneScenarioWearsUpgradesWashesMeltsMakesAndDecomposes) {
    ASSERT_EQ(Run("soulstone"), 0) << err;
    ExpectInOrder(err, {
                           "soulstone: the window shows tab 0 \"绝学\"",
                           "soulstone: cell 1 at level 2, a stone worn, 3 in the bag",
                           "soulstone: cell 2 went up",
                           "soulstone: stone 4001 wash saved",
                           "soulstone: unlocking hole 2 of stone 4001",
                           "soulstone: melting affix 3001 into hole 2 of stone 4001",
                           "soulstone: the melting luck reads",
                           "soulstone: made 魂石 at bag index",
                           "soulstone: decomposing 1 stones yields 105213 3-9 at 100%",
                       });
    // What the realm was asked, in the same order.
    for (const char* line :
         {"realm: soulstone: stone 400102 worn in cell 1", "realm: soulstone: cell 2 upgraded",
          "realm: soulstone: washing kept on stone 4001", "realm: soulstone: hole 2 of stone 4001 opened",
          "realm: soulstone: affix 3001 melted into hole 2 done",
          "realm: soulstone: stone 400101 made with colour stones", "realm: soulstone: 1 stones decomposed"})
        EXPECT_TRUE(RealmSaid(line)) << line << "\n" << realm->out;
    // The model at the end: the upgraded cell and the melting's luck.
    ExpectInOrder(out_, {"soulstone cells=2,1,0,0,0,1"});
}

}  // namespace
