// The recruit scenario with the executables, as the demo runs it: the realm started with the
// scenario's options, the client from a copy of the demo package pointed at it, following the
// scenario's script with its options. Standard error tells what the player sees in the order the
// player does it: the recruit tab's halves, a common recruit revealed and closed, the free one, the
// super ten-recruit's three gained-companion panels, the pool preview and the scripture's next
// level opened; the run ends on its own with status 0.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

using RecruitDemoCommand = DemoScenarioCommand;

TEST_F(RecruitDemoCommand, TheScenarioShowsItsLinesInOrderAndEndsWell) {
    ASSERT_EQ(Run("recruit"), 0) << err;
    ExpectInOrder(err,
                  {
                      "companions: the window shows tab 4 \"招募\"",
                      "companions: the common recruit holds 1, costs 1 and 10, 1次免费招募",
                      "companions: the recruit tab reads \"剩余10次必出神品\"",
                      "companions: the reveal shows 侠客·云中鹤 x1",
                      "companions: the reveal lights 侠客·云中鹤's frame",
                      "companions: the reveal has shown every award",
                      "companions: the reveal closes",
                      "companions: the common recruit holds 0, costs 1 and 10, 今日免费次数已用完",
                      "companions: the reveal opens with 10 awards",
                      "companions: gained 剑无名 (JueShi)",
                      "companions: gained 花满楼 (JueShi)",
                      "companions: gained 铁掌僧 (XiYou)",
                      "companions: the reveal has shown every award",
                      "companions: the reveal closes",
                      "companions: the pool preview of recruit type 1 lists 4 and 4 companions and 2 items",
                  });
    // The realm paid the common recruit, gave the free one and the super ten-recruit.
    EXPECT_TRUE(RealmSaid("realm: recruit 1 x1")) << realm->out;
    EXPECT_TRUE(RealmSaid("realm: recruit 2 x10")) << realm->out;
    EXPECT_TRUE(RealmSaid("realm: scripture opened to level 1")) << realm->out;
    EXPECT_NE(out_.find("recruit commonUsed=5"), std::string::npos) << out_;
    EXPECT_NE(out_.find("scripture opened=1"), std::string::npos) << out_;
}

}  // namespace
