// The action and attack files the client ships with its built-in resources, as the fight and the
// other combat tests use them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ConfigTestSupport.h"

namespace config_test {
namespace {

// Numbers of action files: GetCfg(1001) reads Action/Configs/1001 from the resources.
constexpr std::int32_t kHeroCfg = 1001;
constexpr std::int32_t kBossCfg = 300001;

// Runs the loaders on the real fixture directory instead of text added by the test. Attacks are
// reached as the game data links them: configuration number and action id give an action, and its
// binding gives the skill id to look up.
class ConfigFixturesTest : public ConfigTest {
protected:
    void SetUp() override {
        // Must come before SetRoot, because the base SetUp resets the resources and the root set
        // on them would be lost.
        ConfigTest::SetUp();
        host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
    }

    // Every attack an action binds is in the attack file.
    static void ExpectBoundAttacksExist(const ActionConfig& config) {
        for (const ActionData& action : config.datas) {
            for (const BindAttackInfo& bind : action.bindAttacks)
                EXPECT_NE(AttackConfig::Find(bind.bindAttackId), nullptr)
                    << action.animStateName << " binds " << bind.bindAttackId;
        }
    }
    // Follows only the first binding of the action. Null means one of three things: no such
    // action, an action that binds nothing, or a bound id the attack file does not have.
    static const AttackData* BoundAttack(std::int32_t cfgId, ActionID id) {
        const ActionData* action = ActionConfig::GetActionData(cfgId, id);
        if (!action || action->bindAttacks.empty()) return nullptr;
        return AttackConfig::Find(action->bindAttacks.front().bindAttackId);
    }
};

TEST_F(ConfigFixturesTest, TheHeroHasThreeBaseAttacksAndTheFiveKindsOfSkill) {
    const auto hero = ActionConfig::GetCfg(kHeroCfg);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->attackActCount, 3);
    ExpectBoundAttacksExist(*hero);
    for (ActionID id : {ActionID::idle02, ActionID::actrun, ActionID::hit, ActionID::die, ActionID::xuanyun})
        EXPECT_NE(hero->Find(id), nullptr) << ActionStateName(id);

    const AttackData* point = BoundAttack(kHeroCfg, ActionID::jineng01);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->skillId, 20001);
    EXPECT_EQ(hero->Find(ActionID::jineng01)->indicatorType, SkilllIndicatorType::pointSelecter);
    EXPECT_TRUE(hero->Find(ActionID::jineng01)->poseEventDatas.empty()) << "the point cast has no dash";

    const AttackData* chant = BoundAttack(kHeroCfg, ActionID::jineng02);
    ASSERT_NE(chant, nullptr);
    ASSERT_FALSE(chant->ballistic.empty());
    // Times are in milliseconds. The chant takes 500 and interruptArea ends at 1500, which leaves
    // 1500 - 500 = 1000 for the guided part.
    EXPECT_EQ(chant->ballistic[0].delay, 500) << "sings 0.5 s";
    EXPECT_EQ(chant->interruptArea, 1500) << "then guides 1 s";

    const AttackData* fan = BoundAttack(kHeroCfg, ActionID::jineng03);
    ASSERT_NE(fan, nullptr);
    ASSERT_FALSE(fan->ballistic.empty());
    EXPECT_EQ(fan->ballistic[0].subBallisticCount, 5);
    EXPECT_EQ(fan->ballistic[0].subBallisticTotalAngle, 90);
    EXPECT_EQ(fan->ballistic[0].moveSpeed, 850);
    EXPECT_FALSE(fan->ballistic[0].modifiers.empty());

    const ActionData* dash = hero->Find(ActionID::jineng04);
    ASSERT_NE(dash, nullptr);
    ASSERT_FALSE(dash->poseEventDatas.empty());
    EXPECT_GT(dash->poseEventDatas[0].lashSpeed, 0);
    EXPECT_GT(dash->chaseDistance, 10) << "a chase skill";

    const AttackData* heal = BoundAttack(kHeroCfg, ActionID::jineng05);
    ASSERT_NE(heal, nullptr);
    ASSERT_FALSE(heal->ballistic.empty());
    EXPECT_EQ(heal->ballistic[0].selectTargetType, SkillSelectAI::healTarget);
}

TEST_F(ConfigFixturesTest, TheBossHasAChantedSkillAndAWarnedDamageArea) {
    const auto boss = ActionConfig::GetCfg(kBossCfg);
    ASSERT_TRUE(boss);
    ExpectBoundAttacksExist(*boss);
    const AttackData* chant = BoundAttack(kBossCfg, ActionID::jineng01);
    ASSERT_NE(chant, nullptr);
    // The same relation as in the hero's chant: an interruptArea beyond the delay leaves time
    // after the chant. Equal values would leave none.
    EXPECT_GT(chant->interruptArea, chant->ballistic.at(0).delay);
    const AttackData* area = BoundAttack(kBossCfg, ActionID::jineng02);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->ballistic.at(0).showWarning);
    // Zero differs from the default of -1, which makes the ballistic follow its caster.
    EXPECT_EQ(area->ballistic.at(0).moveSpeed, 0) << "placed at once on the target point";
}

TEST_F(ConfigFixturesTest, TheBrokenFilesAreRefusedAndLogged) {
    for (const std::int32_t id : {9998, 9999}) {
        EXPECT_EQ(ActionConfig::GetCfg(id), nullptr) << id;
        // Only the start of the line is compared, so the loop accepts whatever reason follows. The
        // exact reason is pinned for 9999 alone, after the loop.
        const std::string prefix = "Action/Configs/" + std::to_string(id) + " refused: ";
        EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [&prefix](const std::string& line) {
            return line.starts_with(prefix);
        })) << id;
    }
    // Index 1 is the second entry, so the first one was accepted before the file was refused.
    EXPECT_TRUE(Logged("Action/Configs/9999 refused: datas[1].range: not an integer"));
}

}  // namespace
}  // namespace config_test
