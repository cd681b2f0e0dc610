// The recharge scenario with the executables, as the demo runs it: the realm started with the
// scenario's options and its scripted Android side, the client from a copy of the "quarnel" package
// pointed at it, following the scenario's script. Standard error tells the mall's pages, the month
// card's order and its payment through the store channel, the delivery with the card's days and
// take, first recharge on day 1, a tier of the new-server events taken, a luck draw asked once its
// effect ended and the seven-day ranking on day 1; the recharge dump at the end holds the bought
// key, the card and the paid total.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheRechargeScenarioBuysTheMonthCardThroughTheChannelAndTakesItsReward) {
    ASSERT_EQ(Run("recharge"), 0) << err;
    ExpectInOrder(err, {
                           "trade hub: page 4 \"充值\"",
                           "trade hub: page 3 \"月卡\"",
                           "recharge: order asked for 月卡 (29014)",
                           "recharge: the store channel pays order-1",
                           "month card: 剩余天数30天, 当前可领取1次",
                           "month card: 剩余天数30天, 当前可领取0次",
                           "first recharge: day 1 ready to take",
                           "new-server events: the page of 每日累充 is shown",
                           "new-server events: takes tier 60 of event 2",
                           "tip: 领取成功！",
                           "new-server events: the page of 幸运抽奖 is shown",
                           "new-server events: the luck draw's effect plays",
                           "new-server events: the luck draw's effect ended, draws",
                           "seven-day ranking: asks for day 1",
                           "seven-day ranking: day 1 shows",
                       });
    ExpectInOrder(err, {"recharge: the store channel pays order-1", "tip: 订单 月卡 已经发货！"});
    ExpectInOrder(out_, {
                            "recharge bought keys=1001",
                            "cards month bought=1 days=29 takes=0",
                            "first recharge paid=30",
                        });
}

}  // namespace
