// The welfare scenario with the executables, as the demo runs it: the realm started with the
// scenario's options (Thursday, 595 s online, orders delivered two seconds on) and its scripted
// Android side, the client from a copy of the "quarnel" package pointed at it, following the
// scenario's script. Standard error tells the window on tab 0 with its dots, the seven-day take,
// the first online reward turning takeable and taken, Thursday signed, the level-10 gift, the level
// fund bought and a box taken, a free find-back and the questionnaire sent; the welfare dump at the
// end holds the taken rows and the questionnaire's tab gone.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheWelfareScenarioTakesEveryTabsRewardAndAnswersTheQuestionnaire) {
    ASSERT_EQ(Run("welfare"), 0) << err;
    ExpectInOrder(err, {
                           "welfare: tab 0 \"连续签到\" is shown",
                           "welfare: red dots on tabs 0, 1, 2, 3, 4",
                           // The seven-day reward taken: tab 0's dot goes out.
                           "welfare: red dots on tabs 1, 2, 3, 4",
                           "welfare: tab 5 \"在线奖励\" is shown",
                           "10分钟 可领取",
                           "10分钟 已领取",
                           "welfare: tab 1 \"每日签到\" is shown",
                           "welfare sign-in: week 1:3 2:3 3:3 4:2",
                           "welfare: tab 2 \"升级有礼\" is shown",
                           "welfare level gifts: 20:1 30:1 40:0 10:2",
                           "welfare: tab 6 \"等级基金\" is shown",
                           "recharge: order asked for 成长基金 (29014)",
                           "tip: 订单 成长基金 已经发货！",
                           "welfare: tab 3 \"奖励招领\" is shown",
                           "welfare: finds back entry 7 free",
                           "welfare: the questionnaire of group 5 sent with 3 answers",
                           "welfare: tab 0 \"连续签到\" is shown",
                       });
    // What the realm received, in order: the takes of every tab and the questionnaire's answers.
    ASSERT_TRUE(RealmSaid("welfare: 26001")) << realm->out;
    ExpectInOrder(realm->out,
                  {
                      "welfare: 17205 (2, 1)",
                      "welfare: 29001 0",
                      "welfare: 17205 (1, 4)",
                      "welfare: 17204 10",
                      "welfare: level fund bought",
                      "welfare: 15201 3",
                      "welfare: 25001 (7, 1)",
                      "welfare: 26001 91 65 05 00 00 00 03 00 00 00 01 00 00 00 01 00 00 00 41 02 00 "
                      "00 00 03 00 00 00 41 7C 43 03 00 00 00 00 00 00 00",
                  });
    ExpectInOrder(out_, {
                            "welfare tabs=1,1,1,1,0,1,1,1",
                            "welfare online 0 at=600s reward=100002|1000 state=received",
                            "welfare fund bought=1",
                            "welfare fund 3 level=30 state=3",
                            "welfare questionnaire offered=0 group=5",
                            "welfare seven-day taken=1",
                            "welfare find-back 7 row=1",
                        });
}

}  // namespace
