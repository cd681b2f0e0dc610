// The marriage scenario with the executables, as the demo runs it: the realm started with the
// scenario's options (the partner 红袖 agreeing), the client from a copy of the demo package pointed
// at it, following the scenario's script. Standard error shows the confirmation's panels in order
// with the certificate's count-down, then the ceremony and the copper of the red packet tapped, and
// the run ends on its own with status 0.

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
                           "marriage: the wedding ceremony, 10:05 left, red packets in 00:03",
                           "tip: 恭喜你获得红包：88铜钱！",
                           "marriage: the book of ",
                           "; 距离铜婚还剩30天",
                       });
    EXPECT_TRUE(RealmSaid("realm: 红袖 joins role")) << realm->out;
    EXPECT_TRUE(RealmSaid("realm: a red packet tapped")) << realm->out;
    // The application as it went out; at the end the record of the wedding started, both sides
    // marked at the start, and the ceremony counting down with its red packet.
    EXPECT_TRUE(RealmSaid("realm: marriage 23102 3E 5A 00 00 00 00 02 00 00 00 00 00")) << realm->out;
    ExpectInOrder(
        out_,
        {"marriage married=1 lover=3000102 红袖 step=6",
         "confirmation step=6 role=3000102 agree=2 husband=3000102 红袖 mark=2 wife=2000001 逍遥子 mark=2"});
    ExpectInOrder(out_, {"wedding ceremony identity=2 time=",
                         "wedding couple husband=2000001 逍遥子 wife=3000102 红袖"});
}

}  // namespace
