// The ranks scenario with the executables, as the demo runs it: the realm started with the
// scenario's options, the client from a copy of the demo package pointed at it, following the
// scenario's script. Standard error tells board 1's request and its drawn rows, then the tapped
// row; the realm hears the request and the player menu's role query; the growth dump at the end
// holds the stored answer.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheRanksScenarioDrawsBoardOneAndATappedRowAsksForItsPlayer) {
    ASSERT_EQ(Run("ranks"), 0) << err;
    ExpectInOrder(err, {
                           "ranks: board 1 filter 0",
                           "ranks: board 1 drawn with 5 rows",
                           "ranks: row 2 tapped",
                       });
    EXPECT_TRUE(RealmSaid("realm: ranks: board 1 filter 0 asc 1")) << realm->out;
    EXPECT_TRUE(RealmSaid("realm: ranks: role query 9002 (1102)")) << realm->out;
    ExpectInOrder(out_, {
                            "ranks board=1 filter=0 place=4 score=32 rows=5",
                            "rank 1 role=9001 name=剑圣 columns=1|60|88000",
                            "rank 5 role=9005",
                        });
}

}  // namespace
