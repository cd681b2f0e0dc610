// The training scenario with the executables, as the demo runs it: the realm started with the
// scenario's options, the client from a copy of the demo package pointed at it, following the
// scenario's script with its options. Standard error tells what the player sees in the order the
// player does it: a foster of the companion in battle, a breakthrough at every cap, the one-key
// devour, two locks and a study, the rebirth of the companion at its stage's cap and the album;
// the run ends on its own with status 0.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

using TrainingDemoCommand = DemoScenarioCommand;

TEST_F(TrainingDemoCommand, TheScenarioShowsItsLinesInOrderAndEndsWell) {
    ASSERT_EQ(Run("training"), 0) << err;
    ExpectInOrder(
        err,
        {
            "companions: the window shows tab 0 \"Tovan\", 4 companions",
            "companions: foster of 云中鹤",
            "companions: 云中鹤 fostered: 810(+10)/1200",
            "companions: breakthrough of 铁掌僧, 当前突破次数：0/3",
            "companions: foster of 铁掌僧",
            "companions: devour of 云中鹤, awakening <color=#17334b>0</color>, 觉醒上限Lv5, 1 candidates",
            "companions: one-key pick took 1 to devour",
            "companions: devour of 云中鹤, awakening <color=#17334b>0</color>, 觉醒上限Lv5, 0 candidates",
            "companions: potential of 云中鹤: 2 of 3 passive skills",
            "companions: 1 passive skills locked, lock items 3/1",
            "companions: 2 passive skills locked, lock items 3/2",
            "companions: 云中鹤 studies skill 3002 with 2 locks",
            "companions: the study is done, 云中鹤 holds 3 of 3 passive skills",
            "companions: showing 5003 小书童, 60级, experience 6000/6000",
            "ready for rebirth",
            "companions: rebirth of 小书童: \"LV.60/60\", \"当前转生需要人物等级30级\"",
            "companions: 小书童 is to be reborn",
            "companions: the album lists",
            "companions: the album shows",
        });
    // The realm fostered, broke through, devoured, answered the study and the rebirth.
    for (const char* request :
         {"realm: companion request 19128 for 5001", "realm: companion request 19129 for 5002",
          "realm: companion request 19130 for 5001", "realm: companion request 19131 for 5001",
          "realm: companion request 19127 for 5003"})
        EXPECT_TRUE(RealmSaid(request)) << request << "\n" << realm->out;
}

}  // namespace
