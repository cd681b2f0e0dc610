// The gems scenario with the executables, as the demo runs it: the role window's gem tab opens a
// hole for copper the exchange pays first, puts the bag's best gem in, tells a locked hole its
// level, raises the new gem twice by the quick level-up (from the bag, then buying from the
// chamber), and the synthesis window combines three gems and its quick tab's chooser picks kind 3
// and level 5, confirmed (the script stops when a click misses). Standard error tells what the player
// sees in order, the realm's lines what it answered, and the dump at the end the holes that
// changed.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheGemsScenarioOpensFillsAndRaisesAHoleAndSynthesises) {
    ASSERT_EQ(Run("gems"), 0) << err;
    ExpectInOrder(err,
                  {
                      "gems: the gem panel is shown",
                      // 5000 of the opening's 20000 copper: the prompt, paid in silver ingots,
                      // and the opening asked only once the realm confirms.
                      "gems: opening hole 1 lacks 15000 copper, the exchange is offered",
                      "exchange: 15000 copper short: 150 silver ingots (held 405)",
                      "exchange: type 1 count 150 is asked for",
                      "exchange: the server confirmed the exchange",
                      "gems: hole 1 of slot 2 is asked to open",
                      "tip: 宝石孔已开启",
                      "gems: gem 600102 goes into hole 1 of slot 2",
                      "tip: 等级不足50级",
                      "gems: the quick level-up of hole 1 of slot 2 is shown",
                      "gems: quick level-up of hole 1 of slot 2 to gem 600103, 1 bag and 0 bought stacks",
                      "gems: the quick level-up lacks 18000 copper, the exchange is offered",
                      "exchange: 18000 copper short: 180 silver ingots (held 255)",
                      "exchange: type 1 count 180 is asked for",
                      "exchange: the server confirmed the exchange",
                      "gems: quick level-up of hole 1 of slot 2 to gem 600104, 0 bag and 1 bought stacks",
                      "gems: the synthesis window opens on the ordinary tab",
                      "gems: ordinary synthesis of recipe 1",
                      "gems: the quick synthesis of 600002 covers 3/3",
                      // The confirmed choice re-plans the tab for its gem.
                      "gems: the chooser picks kind 3 level 5 (recipe 204)",
                      "gems: the quick synthesis of 600205 covers 81/81",
                  });
    // The realm's last answer, read once it is out.
    EXPECT_TRUE(RealmSaid("realm: gems: recipe 1 makes gem 600002")) << realm->out;
    ExpectInOrder(realm->out,
                  {
                      "realm: exchange type 1 count 150 done",
                      "realm: gems: hole 1 of slot 2 opened",
                      "realm: gems: gem 600102 set into hole 1 of slot 2",
                      "realm: gems: quick compose makes gem 600103 in hole 1 of slot 2, 1 used and 0 "
                      "bought stacks, 0 copper",
                      "realm: exchange type 1 count 180 done",
                      "realm: gems: quick compose makes gem 600104 in hole 1 of slot 2, 0 used and 1 "
                      "bought stacks, 18000 copper",
                      "realm: gems: recipe 1 makes gem 600002",
                  });
    ExpectInOrder(out_, {"slot 1 level=4 stage=0 step=4 holes=1,600001,0",
                         "slot 2 level=12 stage=2 step=2 holes=600104,0,0"});
}

}  // namespace
