// The startup scenario with the executables, as the demo runs it: the realm started with the
// scenario's options, the client from a copy of the demo package pointed at it, following the
// scenario's script. Standard error tells the patch counted to its total, the server list asked
// for and the login music; the realm's login queue is shown by the script's waits on the queue
// panel's places, then the account with its two roles, the second role entering the world, and
// the dump at the end holds the account.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheStartupScenarioPatchesWaitsInTheQueueAndEntersWithTheSecondRole) {
    ASSERT_EQ(Run("startup"), 0) << err;
    ExpectInOrder(err, {
                           "client: 正在下载更新资源 0/6 0%",
                           "client: 正在下载更新资源 6/6 100%",
                           "client: 海内存知己，天涯若比邻 100%",
                           "client: login: REQUEST_SERVERLIST",
                           "client: sound: the login music denglu starts",
                           // The queue panel's two places, each an expect step of the script.
                           "client: script line 13: done",
                           "client: script line 14: done",
                           "client: login: account 10001 logged in, 2 roles",
                           "client: login: role login accepted",
                           "client: world: the hero 紫霞 enters scene 1001",
                           "client: hud: the main HUD is ready",
                       });
    ExpectInOrder(out_, {
                            "account: user 10001, 2 roles",
                            "role 2000001 \"逍遥子\" level 32 clan 1",
                            "role 2000002 \"紫霞\" level 18 clan 2",
                        });
}

}  // namespace
