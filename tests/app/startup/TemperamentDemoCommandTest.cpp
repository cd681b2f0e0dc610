// The temperament scenario with the executables, as the demo runs it: the realm started with the
// scenario's options, the client from a copy of the demo package pointed at it, following the
// scenario's script. Standard error tells the screen's verdict and bars, trait 2's value tip, then
// buff 12's unlock tip, the equip and the slots with the new buff; the growth dump at the end holds
// the traits after the change, the verdict and the buffs.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheTemperamentScenarioShowsTheBarsTheValueTipTheUnlockTipAndTheEquip) {
    ASSERT_EQ(Run("temperament"), 0) << err;
    ExpectInOrder(
        err, {
                 "temperament: the screen opened, good, traits 热情 10, 自私 20, 鲁莽 0, 仁慈 35, 狭隘 5",
                 "temperament: equipped buffs 11",
                 "temperament: 无私 + 3 (shan_l)",
                 "temperament: buff unlocked: 舍己为人 天赋效果：防御+50",
                 "temperament: the buff screen opened",
                 "temperament: equip buff 12",
                 "temperament: equipped buffs 11,12",
             });
    EXPECT_TRUE(RealmSaid("realm: temperament: equip buff 12"));
    ExpectInOrder(out_, {
                            "temperament traits=10,-17,0,35,-5 verdict=good",
                            "temperament buff 11 unlocked=1 equipped=1",
                            "temperament buff 12 unlocked=1 equipped=1",
                            "temperament buff 13 unlocked=0 equipped=0",
                            "temperament tips waiting=0 unlocks=0",
                        });
}

}  // namespace
