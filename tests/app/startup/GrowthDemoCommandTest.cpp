// The growth scenario with the executables, as the demo runs it: the realm started with the
// scenario's options, the client from a copy of the demo package pointed at it, following the
// scenario's script. Standard error tells the grow-up button's reasons after the bag's updates,
// then task 7's finish and its popup closing by itself, its reward claimed on the growth-task
// screen and the grow-stronger guide's power level; the growth dump at the end holds the chapters
// (task 7 claimed), the score and boxes and the guide's power level.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheGrowthScenarioShowsTheReasonsTheFinishedTaskItsClaimAndThePowerLevel) {
    ASSERT_EQ(Run("growth"), 0) << err;
    ExpectInOrder(err, {
                           "grow-up: reasons 1,4",
                           "growth: task 7 finished: 强化装备",
                           "growth: the finish popup closed",
                           "growth: the task screen opened",
                           "growth: claim task 7",
                           "growth: task 7 claimed",
                           "grow-stronger: power level 4",
                       });
    ExpectInOrder(out_, {
                            "grow-up reasons=1,4",
                            "chapter 48230 open=1 rewardState=1",
                            "task 7 finish=1 reward=1 num=1",
                            "chapter 48231 open=0 rewardState=0",
                            "growth score=20 boxes=101",
                            "power level=4 steps=6400,10240,12800,15360,19200",
                        });
}

}  // namespace
