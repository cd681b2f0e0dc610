// The skills scenario with the executables, as the demo runs it: the combat page's slot, upgrades
// and automatic release settings, then the genre page's switch, point exchange, reset and a
// breakthrough paid in two presses of its button, whose view shows the old and the new cap. The
// run ends on its own with status 0, and the skill model at the end holds what changed.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;
using demo_run::Has;

TEST_F(DemoScenarioCommand, TheSkillsScenarioEquipsRaisesSwitchesAndBreaksThrough) {
    ASSERT_EQ(Run("skills"), 0) << err;
    ExpectInOrder(err, {
                           "skills: the window UI/SkillUI/New/SkillRoot shows the combat skills page",
                           "skills: put 冰魄技1 into slot 2",
                           "skills: raise slot 2",
                           "skills: raise all slots",
                           "tip: 技能自动施放方案设置成功",
                           "skills: the window UI/SkillUI/New/SkillRoot shows the genre page",
                           "tip: 成功切换冰魄",
                           "tip: 兑换成功",
                           "skills: breakthrough of 寒锋绝式, cap 3 > 4",
                           // What the player reads, without the new cap's colour.
                           "skills: the breakthrough view shows 1/3 and 1/4",
                       });
    // The first press's progress tip waits behind the tips before it, so its place among the
    // lines above depends on timing.
    EXPECT_TRUE(Has(err, "tip: 突破进度提升25")) << err;
    ExpectInOrder(out_, {"skills slot 2 lv=3 skill=10201", "skills genre cur=102",
                         "skills genre skill 1103 lv=1 breaks=1 progress=0"});
}

}  // namespace
