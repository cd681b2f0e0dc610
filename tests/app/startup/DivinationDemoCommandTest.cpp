// The divination scenario with the executables, as the demo runs it: the realm started with the
// scenario's options, the client from a copy of the demo package pointed at it, following the
// scenario's script. Standard error tells the HUD's divination entry, the shake and its request at
// the realm, the drawn sign's verse, the interpretation after its grant, then the fortune panel;
// the growth dump at the end holds the divination record.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand,
       TheDivinationScenarioShowsTheEntryTheShakeTheVerseTheInterpretationAndTheFortune) {
    ASSERT_EQ(Run("divination"), 0) << err;
    ExpectInOrder(err, {
                           "hud: divination entry shown",
                           "divination: the screen opened in state 1",
                           "divination: the canister is shaken",
                           "divination: sign 上上签 鸿运当头: 东方日出照乾坤|万里江山一片春",
                           "divination: the interpretation is asked for",
                           "divination: interpretation: 诸事顺遂，宜出行会友。",
                           "fortune: the panel opened: 任务进度：1/3",
                       });
    EXPECT_TRUE(RealmSaid("realm: divination request 17402 [01]"));
    EXPECT_TRUE(RealmSaid("realm: divination request 17401 []"));
    ExpectInOrder(out_, {"divination state=2 sign=1"});
}

}  // namespace
