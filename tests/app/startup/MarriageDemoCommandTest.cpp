// The marriage scenario with the executables, as the demo runs it: the realm started with the
// scenario's options (the partner 红袖 agreeing), the client from a copy of the demo package pointed
// at it, following the scenario's script. Standard error shows the confirmation's panels in order
// with the certificate's count-down, and the run ends on its own with status 0.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheMarriageScenarioWalksTheConfirmationWithThePartner) {
    ASSERT_EQ(Run("marriage"), 0) << err;
    ExpectInOrder(err, {
                           "marriage: 结婚确认",
                           "marriage: 正在眷写婚书(2s)",
                           "marriage: 正在眷写婚书(1s)",
                           "marriage: 正在眷写婚书(0s)",
                           "marriage: 结婚誓言",
                           "marriage: 结婚礼服",
                           "marriage: 正在拍摄结婚照(0s)",
                           "marriage: 结婚照",
                           "marriage: 来宾邀请",
                           "marriage: 开启婚宴",
                       });
    EXPECT_TRUE(RealmSaid("realm: 红袖 joins role")) << realm->out;
    // The application as it went out, and the confirmation at the end: both marked at step 5.
    EXPECT_TRUE(RealmSaid("realm: marriage 23102 3E 5A 00 00 00 00 02 00 00 00 00 00")) << realm->out;
    ExpectInOrder(
        out_,
        {"marriage record none",
         "confirmation step=5 role=3000102 agree=2 husband=3000102 红袖 mark=2 wife=2000001 逍遥子 mark=2"});
}

}  // namespace
