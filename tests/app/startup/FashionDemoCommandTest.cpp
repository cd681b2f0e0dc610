// The fashion scenario with the executables, as the demo runs it: the fashion screen opens on the
// clothes, the second robe is previewed and worn (the realm answers 12003), the black horse is
// unlocked for a week through the popup (the realm's 12008 tips its name), and the treasure-point
// level is raised on its own screen. Standard error tells what the player sees in order.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheFashionScenarioWearsUnlocksAndRaisesTheTreasureLevel) {
    ASSERT_EQ(Run("fashion"), 0) << err;
    ExpectInOrder(err, {
                           "fashion: 选择时装",
                           "fashion: preview 墨衫",
                           "fashion: wear 3002",
                           // The realm's 12003 chooses the worn robe again.
                           "fashion: preview 墨衫",
                           "fashion: 选择坐骑",
                           "fashion: preview 黑马",
                           "fashion: unlock 黑马 for a week, 500 copper",
                           "fashion: confirmed for a week",
                           "tip: 成功解锁外观：黑马",
                           "fashion: treasure-point level 1, 150 points",
                           "fashion: treasure-point level-up from 1",
                       });
    EXPECT_TRUE(RealmSaid("realm: fashion request 10012 dress 3002")) << realm->out;
    EXPECT_TRUE(RealmSaid("realm: fashion request 10011 dress 3102 period 1")) << realm->out;
    EXPECT_TRUE(RealmSaid("realm: fashion request 10010")) << realm->out;
    // The model at the end: level 2, the robe worn (12003) and the black horse unlocked for a week
    // (12006).
    ExpectInOrder(out_, {"fashion level=2 ", "fashion dress 3002 state=1 lock=3",
                         "fashion dress 3102 state=0 lock=1 "});
}

}  // namespace
