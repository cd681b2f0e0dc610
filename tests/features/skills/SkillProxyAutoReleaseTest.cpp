// What automatic battle learns from the skill slots: which slot holds a skill, and which slotted
// skills the stored settings let it cast.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "base/singleton/TestReset.h"
#include "core/seam/SeamOverride.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillSeams.h"
#include "features/skills/SkillSlotVo.h"

namespace {

using Ids = std::vector<std::int32_t>;

class SkillProxyAutoReleaseTest : public ::testing::Test {
protected:
    void SetUp() override { TestReset::All(); }
    void TearDown() override { TestReset::All(); }
    void Select(Ids ids) {
        seams.Set(SkillSeams::Instance().autoReleaseSettings, [ids] { return ids; });
    }

    SeamOverride seams;
    SkillProxy skills;
};

TEST_F(SkillProxyAutoReleaseTest, TheSlotOfASkillIsTheFirstHoldingIt) {
    skills.listSkills = std::vector<SkillSlotVo>{{1, 1, 100}, {2, 1, 0}, {3, 1, 300}, {4, 1, 300}};
    struct Case {
        std::int32_t skill;
        std::int32_t slot;
    };
    // Skill 0 finds the first empty slot.
    for (const Case& c : {Case{100, 1}, Case{300, 3}, Case{999, 0}, Case{0, 2}}) {
        EXPECT_EQ(skills.GetSkillSlotIdBySkillId(c.skill), c.slot) << c.skill;
    }
    skills.listSkills.reset();
    EXPECT_EQ(skills.GetSkillSlotIdBySkillId(100), 0);
}

TEST_F(SkillProxyAutoReleaseTest, SelectedSkillsComeInSlotOrderAndOnlyWhenSlotted) {
    skills.listSkills =
        std::vector<SkillSlotVo>{{1, 1, 100}, {2, 1, 200}, {3, 1, 0}, {4, 1, 400}, {5, 1, 500}};
    struct Case {
        Ids selected;
        Ids cast;
    };
    const std::vector<Case> cases = {
        {{500, 200}, {200, 500}},       // the settings' order does not matter, the slots' does
        {{400, 777, 100}, {100, 400}},  // a selected skill no slot holds is not cast
        {{0}, {}},                      // an empty slot is never a skill
        {{}, {}},
    };
    for (const Case& c : cases) {
        Select(c.selected);
        EXPECT_EQ(skills.GetAutoReleaseEquipedSkills(), c.cast);
    }
}

TEST_F(SkillProxyAutoReleaseTest, NothingIsCastWithoutSlotsOrWithoutStoredSettings) {
    skills.listSkills = std::vector<SkillSlotVo>{{2, 1, 200}};
    EXPECT_TRUE(skills.GetAutoReleaseEquipedSkills().empty());  // no reader installed
    Select({200});
    EXPECT_EQ(skills.GetAutoReleaseEquipedSkills(), Ids{200});
    skills.listSkills.reset();
    EXPECT_TRUE(skills.GetAutoReleaseEquipedSkills().empty());
}

}  // namespace
