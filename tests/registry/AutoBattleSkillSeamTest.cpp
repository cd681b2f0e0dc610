// Automatic battle asks the skill slots and the role's stored release choices through the seam
// start-up installs.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "account/UserPersistentData.h"
#include "combat/control/AutoBattleSeams.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "core/records/IdValueVO.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillSeamFills.h"
#include "features/skills/SkillSeams.h"
#include "host/prefs/Prefs.h"
#include "login/SkillSettingsSeamFill.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"

namespace {

using Ids = std::vector<std::int32_t>;
// This is 2^53 + 1, the first whole number a double cannot hold. An id that passed through
// floating point would come back as 9007199254740992 and match no stored role.
constexpr std::int64_t kRole = 9007199254740993LL;

class AutoBattleSkillSeamTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        host::Prefs::ResetForTests();
        AutoBattleSeams::ResetForTests();
        // The table's 4500 is not a whole number of thousands, so the answer of 4 expected below
        // shows that the remainder is dropped and not rounded up.
        WriteTables({{"NewSkill", Records(R"(<R id="300" skillCd="4500"/>)")}});
        FillAutoBattleSeams();
        FillSkillSettingsSeam();
    }
    void TearDown() override {
        // The facade and its proxies go first, while the seams, the preferences and the base
        // fixture they were built on are still in place.
        capture.reset();
        AutoBattleSeams::ResetForTests();
        SkillSeams::ResetForTests();
        host::Prefs::ResetForTests();
        RoleTestBase::TearDown();
    }
    // A facade with the role and its slots 1 to 4 holding 100, 200, 300, 400.
    void LogIn() {
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{NotificationConstant::MAINUI_UPDATE_SKILL_CD});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<SkillProxy>());
        capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = kRole;
        capture->RetrieveProxy<SkillProxy>()->listSkills =
            std::vector<SkillSlotVo>{{1, 1, 100}, {2, 1, 200}, {3, 1, 300}, {4, 1, 400}};
    }
    // The neighbouring role is stored first and selects 100 and 200, both slotted. A lookup that
    // took the first record, or ignored the role id, would return those two.
    static void Store(std::vector<SkillSettingItemVO> mine) {
        UserPersistentDataVO record;
        record.userOwnRoleList.push_back({kRole + 1, {{100, true}, {200, true}}});
        record.userOwnRoleList.push_back({kRole, std::move(mine)});
        UserPersistentData::Save(record);
    }
    static AutoBattleSeams& Skills() { return AutoBattleSeams::Instance(); }

    // Null until LogIn runs, so a question asked before it meets no facade.
    std::unique_ptr<NotificationCapture> capture;
};

// Stored order is 400, 200 but the answer follows slots 2 and 4. Skill 300 is switched off, 999
// sits in no slot, and 100 is slotted but has no choice stored for this role.
TEST_F(AutoBattleSkillSeamTest, TheRolesSelectedSlottedSkillsAreCastInSlotOrder) {
    LogIn();
    Store({{400, true}, {200, true}, {300, false}, {999, true}});
    EXPECT_EQ(Skills().autoReleaseEquipedSkills(), (Ids{200, 400}));
    // The settings window saves while the battle runs: the next question reads the new choices.
    Store({{300, true}});
    EXPECT_EQ(Skills().autoReleaseEquipedSkills(), (Ids{300}));
}

TEST_F(AutoBattleSkillSeamTest, NoStoredChoicesOrNoRoleCastNoSkill) {
    EXPECT_TRUE(Skills().autoReleaseEquipedSkills().empty());  // no facade at all
    LogIn();
    EXPECT_TRUE(Skills().autoReleaseEquipedSkills().empty());  // nothing stored
    UserPersistentDataVO others;
    others.userOwnRoleList.push_back({kRole + 1, {{200, true}}});
    UserPersistentData::Save(others);
    EXPECT_TRUE(Skills().autoReleaseEquipedSkills().empty());  // only another role's choices
}

TEST_F(AutoBattleSkillSeamTest, ACastStartsTheTablesCoolDownOnTheSlotHoldingTheSkill) {
    LogIn();
    EXPECT_EQ(Skills().skillCD(300), 4);
    EXPECT_EQ(Skills().skillCD(12345), 0);
    EXPECT_EQ(Skills().skillSlotId(300), 3);
    EXPECT_EQ(Skills().skillSlotId(12345), 0);
    Skills().updateSkillCD(300, 4);
    // An assertion that ends the test, because the next statement reads the first element.
    ASSERT_EQ(capture->Heard().size(), 1u);
    const auto& body =
        std::any_cast<const IdValueVO<std::int32_t, std::int32_t>&>(capture->Heard()[0].Body());
    // The notification carries a position counted from zero: slot 3 is sent as 2, while
    // skillSlotId counts from one and keeps 0 for "no slot".
    EXPECT_EQ(body.id, 2);
    EXPECT_EQ(body.value, 300);
    EXPECT_TRUE(capture->RetrieveProxy<SkillProxy>()->isSkillInCD());
}

// The cast comes before LogIn on purpose. The checks after it show that the early call was not
// kept and replayed once the skill model exists.
TEST_F(AutoBattleSkillSeamTest, WithoutTheSkillModelTheSeamAnswersNothingAndStartsNothing) {
    Skills().updateSkillCD(300, 4);
    EXPECT_EQ(Skills().skillSlotId(300), 0);
    LogIn();
    EXPECT_FALSE(capture->RetrieveProxy<SkillProxy>()->isSkillInCD());
    EXPECT_TRUE(capture->Heard().empty());
}

}  // namespace
