/*
 * Checks how attack configurations are loaded, cached, looked up and parsed. The tests of shared
 * state put text into the host resources or hand a configuration to SetCurrent, then ask Current
 * and Find. The parsing tests call Parse on inline JSON and inspect the returned records without
 * touching that shared state. The ConfigTest fixture clears resources and caches around each test,
 * and some tests rely on it by starting with no file. A refused text gives a null configuration
 * and a message holding the path to the bad value.
 */
#include "combat/config/AttackConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ConfigTestSupport.h"

namespace config_test {
namespace {

using AttackConfigTest = ConfigTest;

// The file has three records but only two distinct skill ids. All three stay in attacks, while the
// lookup for 20001 answers the last of its two records, "second".
TEST_F(AttackConfigTest, TheFileIsReadFromItsResourcePathOnceAndTheLaterRecordOfASkillIdWins) {
    EXPECT_EQ(AttackConfig::ResourcePath(), "Action/AttackCfg");
    host::Resources::Instance().Add("Action/AttackCfg", R"({"attacks": [
        {"id": 1, "skillId": 20001, "name": "first"}, {"id": 2, "skillId": 20002},
        {"id": 3, "skillId": 20001, "name": "second"}]})");
    const auto current = AttackConfig::Current();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->attacks.size(), 3u);
    ASSERT_NE(AttackConfig::Find(20001), nullptr);
    EXPECT_EQ(AttackConfig::Find(20001)->name, "second");
    EXPECT_EQ(AttackConfig::Find(3), nullptr) << "found by skillId, never by id";
    // New text under the same path goes unnoticed once a configuration is loaded: Current must
    // return the very same pointer. Reading the resources again would give an empty list instead
    // of the three records.
    host::Resources::Instance().Add("Action/AttackCfg", R"({"attacks": []})");
    EXPECT_EQ(AttackConfig::Current(), current);
}

// Failure is not remembered. The path goes from missing to refused to readable, and the final Find
// succeeds with no reset in between; caching the first null would make it fail.
TEST_F(AttackConfigTest, AMissingOrRefusedFileGivesNoAttacksAndALaterUseTriesAgain) {
    EXPECT_EQ(AttackConfig::Current(), nullptr);
    EXPECT_EQ(AttackConfig::Find(20001), nullptr);
#if CLIENT_DEV_TOOLS
    // Expected only in builds with CLIENT_DEV_TOOLS. Logged compares whole lines, so the spelling
    // and the trailing space both count.
    EXPECT_TRUE(Logged("Get ActtackCfg Failed "));
#endif
    // A quoted number is refused, not converted to 20001, and this one field costs the whole file.
    host::Resources::Instance().Add("Action/AttackCfg", R"({"attacks": [{"skillId": "20001"}]})");
    EXPECT_EQ(AttackConfig::Current(), nullptr);
    EXPECT_TRUE(Logged("Action/AttackCfg refused: attacks[0].skillId: not an integer"));
    host::Resources::Instance().Add("Action/AttackCfg", R"({"attacks": [{"skillId": 20001}]})");
    EXPECT_NE(AttackConfig::Find(20001), nullptr);
}

// A lookup changes the record it finds: hasInitTemplate is false after parsing and true once
// GetAttackData has returned the record. Skill 8 is not asked for, so its record stays unmarked.
TEST_F(AttackConfigTest, TheFirstLookupMarksTheRecord) {
    AttackConfig::SetCurrent(AttackConfig::Parse(R"({"attacks": [{"skillId": 7}, {"skillId": 8}]})"));
    const auto current = AttackConfig::Current();
    EXPECT_FALSE(current->attacks[0].hasInitTemplate);
    // The addresses are compared: the lookup hands out the element inside attacks, not a copy, so
    // growing that vector could leave earlier results dangling.
    EXPECT_EQ(current->GetAttackData(7), &current->attacks[0]);
    EXPECT_TRUE(current->attacks[0].hasInitTemplate);
    EXPECT_FALSE(current->attacks[1].hasInitTemplate);
    EXPECT_EQ(current->GetAttackData(9), nullptr);
}

// The test keeps only a raw pointer into the first configuration, because the shared pointer from
// Parse was a temporary. Reading old->name after the replacement therefore needs the replaced
// configuration to be kept alive elsewhere; freeing it in SetCurrent would leave old dangling.
TEST_F(AttackConfigTest, AReplacedConfigurationAnswersTheNewRecordsAndTheOldOnesStayReadable) {
    AttackConfig::SetCurrent(AttackConfig::Parse(R"({"attacks": [{"skillId": 7, "name": "old"}]})"));
    const AttackData* old = AttackConfig::Find(7);
    ASSERT_NE(old, nullptr);
    // Filled by hand rather than through Parse, so indexing the records cannot be left to the
    // parser.
    auto built = std::make_shared<AttackConfig>();
    built->attacks.resize(1);
    built->attacks[0].skillId = 7;
    built->attacks[0].name = "new";
    AttackConfig::SetCurrent(built);
    EXPECT_EQ(AttackConfig::Find(7)->name, "new") << "the lookup table is built on assignment";
    EXPECT_EQ(old->name, "old");
    // Null drops the current configuration and the next Find turns to the resources, which SetUp
    // left empty.
    AttackConfig::SetCurrent(nullptr);
    EXPECT_EQ(AttackConfig::Find(7), nullptr) << "no file in the resources either";
}

// The nested objects are present but empty, so the parser creates each record and leaves its
// fields at their defaults. Leaving the arrays out instead would make the at(0) calls throw.
TEST_F(AttackConfigTest, AbsentMembersKeepTheirDefaults) {
    const auto config = AttackConfig::Parse(
        R"({"attacks": [{"ballistic": [{"modifiers": [{}], "castEffect": {}, "attackeeHitEffect": {"buffs": [
            {"conditions": [{}]}]}}]}]})");
    ASSERT_TRUE(config);
    const BallisticData& b = config->attacks.at(0).ballistic.at(0);
    EXPECT_EQ(b.moveSpeed, -1) << "follows the caster";
    EXPECT_EQ(b.reUseWhoTarget, -1);
    EXPECT_EQ(b.selectTargetType, SkillSelectAI::self);
    EXPECT_EQ(b.collisionType, CollidType::Point);
    // The two vectors differ in their defaults: the offset is one unit along z, the collision
    // bound is zero.
    EXPECT_EQ(b.initPosOffset, glm::vec3(0, 0, 1));
    EXPECT_EQ(b.collisionBound, glm::vec3(0));
    EXPECT_EQ(b.subBallisticCount, 1);
    EXPECT_EQ(b.checkHitInterval, -1);
    EXPECT_TRUE(b.crossWall);
    EXPECT_TRUE(b.closeFloor);
    EXPECT_TRUE(b.boundChangeAdd);
    EXPECT_FALSE(b.showWarning);
    EXPECT_EQ(b.syncMode, BattleSyncMode::serverDrive);
    const BallisticModifier& m = b.modifiers.at(0);
    // Absent target fields of a modifier read as max, whereas the ballistic's own selectTargetType
    // and a condition's targetType read as self.
    EXPECT_EQ(m.changeTarget, SkillSelectAI::max);
    EXPECT_EQ(m.onEffectTargetType, IdentityType::max);
    EXPECT_TRUE(m.reachDestroy);
    EXPECT_EQ(b.castEffect.id, -1);
    EXPECT_EQ(b.castEffect.poseEffect.actionId, ActionID::max);
    const BuffData& buff = b.attackeeHitEffect.buffs.at(0);
    EXPECT_EQ(buff.interval, -1);
    EXPECT_EQ(buff.overlayCount, 1);
    EXPECT_EQ(buff.conditions.at(0).id, -1);
    EXPECT_EQ(buff.conditions.at(0).triggerRatio, 10000);
    EXPECT_EQ(buff.conditions.at(0).targetType, IdentityType::self);
}

// The text differs from the defaults checked in the previous test, so a member the parser skipped
// would keep its default and fail here. Flags that default to true are given as false,
// reUseWhoTarget is 0 instead of -1, and subBallisticCount is 5 instead of 1.
TEST_F(AttackConfigTest, EveryMemberIsReadByItsOwnName) {
    // Enumerations and flag sets are written as numbers, so the checks below also pin the numeric
    // values of the enumerators; renumbering one would change what existing files mean.
    const auto config = AttackConfig::Parse(R"({"attacks": [{
        "id": 4, "skillId": 20003, "name": "扇形飞刃", "cd": 1500, "effectFadeTime": 0.5, "range": 1200,
        "effect": "Effect/cast", "interruptArea": 1500,
        "poseEventDatas": [{"lashSpeed": 10}],
        "ballistic": [{
            "id": 1, "name": "blade", "template": "Effect/blade", "endTemplate": "Effect/end", "delay": 300,
            "castConditionType": 3, "reUseWhoTarget": 0, "onEffectTargetType": 240, "selectTargetType": 11,
            "lockTarget": true, "move2TargetPos": true, "collisionType": 3,
            "collisionBound": {"x": 300, "y": 200, "z": 90}, "initPosOffset": {"x": 0.5, "y": 1, "z": 2},
            "firstAngle": -45, "moveSpeed": 850, "effcetFadeTime": 0.25, "rotateSpeed": 360,
            "stopDistance": 50, "driveCaster": true, "externalMoveSpeed": 100,
            "boundChangeSpeed": {"x": 10, "y": 0, "z": 5}, "boundChangeAdd": false, "crossWall": false,
            "closeFloor": false, "movePath": [{"x": 1, "y": 0, "z": 2, "w": 600}],
            "subBallisticCount": 5, "subBallisticTotalAngle": 90, "randomAngle": true, "life": 1500,
            "keepFullLife": true, "syncMode": 1, "checkHitDelay": 100, "showWarning": true, "hitMaxCount": 10,
            "attackeeCountLimit": 2, "oneTargetHitCount": 3, "checkHitInterval": 250,
            "modifiers": [{"id": 1, "triggerTime": 600, "delay": 50, "moveSpeed": 1200, "changeTarget": 1,
                           "onEffectTargetType": 64, "dir": 90, "reachDestroy": false}],
            "otherEffect": [{"id": 2, "delay": 10, "type": 5, "num": 3, "param": "20001|5000|3000"}],
            "castEffect": {"id": 3, "showEffect": "Effect/self"},
            "attackerHitEffect": {"poseEffect": {"actionId": 8}},
            "attackeeHitEffect": {"id": 5, "poseEffect": {"actionId": 22}, "showEffect": "Effect/hit",
                "otherEffect": [{"type": 6}],
                "buffs": [{"id": 1, "tid": 501, "lifeTime": 3000, "effectCount": 3, "interval": 1000,
                    "overlayType": 1, "overlayCount": 5, "buffIcon": "i", "HUDTxt": "t", "HUDTemplate": "h",
                    "beginEffectTemplate": "b", "keepEffectTemplate": "k", "endEffectTemplate": "e",
                    "poseEffect": {"lashTime": 40},
                    "conditions": [{"id": 1, "powerDecision": true, "type": 3, "triggerRatio": 5000,
                                    "targetType": 64, "attribId": 1, "checkValue": 30, "paramsExt": "p"}],
                    "buffEffects": [{"id": 1, "damageRatio": 1.5, "damageRatioAdd": 0.25, "damageNum": 10,
                                     "damageNumAdd": 2, "abnormalTypes": 6}]}]}}]}]})");
    ASSERT_TRUE(config);
    const AttackData& a = config->attacks.at(0);
    EXPECT_EQ(a.id, 4);
    EXPECT_EQ(a.skillId, 20003);
    EXPECT_EQ(a.name, "扇形飞刃");
    EXPECT_EQ(a.cd, 1500);
    EXPECT_FLOAT_EQ(a.effectFadeTime, 0.5f);
    EXPECT_EQ(a.range, 1200);
    EXPECT_EQ(a.effect, "Effect/cast");
    EXPECT_EQ(a.interruptArea, 1500);
    EXPECT_EQ(a.poseEventDatas.at(0).lashSpeed, 10);
    const BallisticData& b = a.ballistic.at(0);
    EXPECT_EQ(b.id, 1);
    EXPECT_EQ(b.name, "blade");
    // The key in the file is "template", a reserved word in C++, so the member has to carry
    // another name.
    EXPECT_EQ(b.templateName, "Effect/blade");
    EXPECT_EQ(b.endTemplate, "Effect/end");
    EXPECT_EQ(b.delay, 300);
    // A set of flags: 3 is the two conditions combined, not a third one.
    EXPECT_EQ(b.castConditionType, CastConditionType::cd | CastConditionType::range);
    EXPECT_EQ(b.reUseWhoTarget, 0);
    // 240 has four bits set, 16 + 32 + 64 + 128, and equals these four identities combined. The
    // modifier further down gives 64 alone, which reads as monster.
    EXPECT_EQ(b.onEffectTargetType, IdentityType::enemyPlayer | IdentityType::enemyPlayerPet |
                                        IdentityType::monster | IdentityType::boss);
    // A single choice rather than a flag set: 11 is faceDir, not 8 + 2 + 1.
    EXPECT_EQ(b.selectTargetType, SkillSelectAI::faceDir);
    EXPECT_TRUE(b.lockTarget);
    EXPECT_TRUE(b.move2TargetPos);
    EXPECT_EQ(b.collisionType, CollidType::Fan);
    // Whole numbers in the file are accepted for the float components of a vector.
    EXPECT_EQ(b.collisionBound, glm::vec3(300, 200, 90));
    EXPECT_EQ(b.initPosOffset, glm::vec3(0.5f, 1, 2));
    EXPECT_EQ(b.firstAngle, -45);
    EXPECT_EQ(b.moveSpeed, 850);
    // The key in the file has this same spelling; a parser looking for another one would leave the
    // default in place.
    EXPECT_FLOAT_EQ(b.effcetFadeTime, 0.25f);
    EXPECT_EQ(b.rotateSpeed, 360);
    EXPECT_EQ(b.stopDistance, 50);
    EXPECT_TRUE(b.driveCaster);
    EXPECT_EQ(b.externalMoveSpeed, 100);
    EXPECT_EQ(b.boundChangeSpeed, glm::vec3(10, 0, 5));
    EXPECT_FALSE(b.boundChangeAdd);
    EXPECT_FALSE(b.crossWall);
    EXPECT_FALSE(b.closeFloor);
    ASSERT_EQ(b.movePath.size(), 1u);
    // The entry's w is kept as a fourth component beside x, y and z, hence a vec4 where the other
    // vectors are vec3.
    EXPECT_EQ(b.movePath[0], glm::vec4(1, 0, 2, 600));
    EXPECT_EQ(b.subBallisticCount, 5);
    EXPECT_EQ(b.subBallisticTotalAngle, 90);
    EXPECT_TRUE(b.randomAngle);
    EXPECT_EQ(b.life, 1500);
    EXPECT_TRUE(b.keepFullLife);
    EXPECT_EQ(b.syncMode, BattleSyncMode::localDrive);
    EXPECT_EQ(b.checkHitDelay, 100);
    EXPECT_TRUE(b.showWarning);
    EXPECT_EQ(b.hitMaxCount, 10);
    EXPECT_EQ(b.attackeeCountLimit, 2);
    EXPECT_EQ(b.oneTargetHitCount, 3);
    EXPECT_EQ(b.checkHitInterval, 250);
    const BallisticModifier& m = b.modifiers.at(0);
    EXPECT_EQ(m.id, 1);
    EXPECT_EQ(m.triggerTime, 600);
    EXPECT_EQ(m.delay, 50);
    EXPECT_EQ(m.moveSpeed, 1200);
    EXPECT_EQ(m.changeTarget, SkillSelectAI::minDisTarget);
    EXPECT_EQ(m.onEffectTargetType, IdentityType::monster);
    EXPECT_EQ(m.dir, 90);
    EXPECT_FALSE(m.reachDestroy);
    const OtherEffect& other = b.otherEffect.at(0);
    EXPECT_EQ(other.id, 2);
    EXPECT_EQ(other.delay, 10);
    EXPECT_EQ(other.type, AttackBehaviourType::spawnMirror);
    EXPECT_EQ(other.num, 3);
    // Kept as one string, bars included; loading does not split it.
    EXPECT_EQ(other.param, "20001|5000|3000");
    EXPECT_EQ(b.castEffect.id, 3);
    EXPECT_EQ(b.castEffect.showEffect, "Effect/self");
    EXPECT_EQ(b.attackerHitEffect.poseEffect.actionId, ActionID::atk02);
    const AttackResponse& hit = b.attackeeHitEffect;
    EXPECT_EQ(hit.id, 5);
    EXPECT_EQ(hit.poseEffect.actionId, ActionID::hit);
    EXPECT_EQ(hit.showEffect, "Effect/hit");
    EXPECT_EQ(hit.otherEffect.at(0).type, AttackBehaviourType::revive);
    const BuffData& buff = hit.buffs.at(0);
    EXPECT_EQ(buff.id, 1);
    EXPECT_EQ(buff.tid, 501);
    EXPECT_EQ(buff.lifeTime, 3000);
    EXPECT_EQ(buff.effectCount, 3);
    EXPECT_EQ(buff.interval, 1000);
    EXPECT_EQ(buff.overlayType, BuffOverLayType::effectOverlay);
    EXPECT_EQ(buff.overlayCount, 5);
    EXPECT_EQ(buff.buffIcon, "i");
    EXPECT_EQ(buff.HUDTxt, "t");
    EXPECT_EQ(buff.HUDTemplate, "h");
    EXPECT_EQ(buff.beginEffectTemplate, "b");
    EXPECT_EQ(buff.keepEffectTemplate, "k");
    EXPECT_EQ(buff.endEffectTemplate, "e");
    EXPECT_EQ(buff.poseEffect.lashTime, 40);
    const BuffEffectCondition& condition = buff.conditions.at(0);
    EXPECT_EQ(condition.id, 1);
    EXPECT_TRUE(condition.powerDecision);
    // 3 is attribLess here, yet Fan for collisionType and a pair of flags for castConditionType: a
    // number has meaning only within its own field's enumeration.
    EXPECT_EQ(condition.type, BuffEffectConditionType::attribLess);
    EXPECT_EQ(condition.triggerRatio, 5000);
    EXPECT_EQ(condition.targetType, IdentityType::monster);
    EXPECT_EQ(condition.attribId, AttribType::maxHp);
    EXPECT_EQ(condition.checkValue, 30);
    EXPECT_EQ(condition.paramsExt, "p");
    const AttribEffect& effect = buff.buffEffects.at(0);
    EXPECT_EQ(effect.id, 1);
    EXPECT_FLOAT_EQ(effect.damageRatio, 1.5f);
    EXPECT_FLOAT_EQ(effect.damageRatioAdd, 0.25f);
    EXPECT_FLOAT_EQ(effect.damageNum, 10);
    EXPECT_FLOAT_EQ(effect.damageNumAdd, 2);
    EXPECT_EQ(effect.abnormalTypes, 6);
}

// A bad value far down gives a null result for the entire text, not a configuration lacking one
// record. The message spells the path from the root, with member names joined by dots and array
// positions counted from zero in brackets.
TEST_F(AttackConfigTest, AWrongTypeDeepInABallisticRefusesTheWholeFile) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The positions show that valid entries before the bad one are passed over. In the movePath
    // case {"w": 1} is accepted without x, y and z, so the array after it is reported as [1]; in
    // the triggerRatio case the empty first attack is accepted, hence attacks[1]. 70000 is an
    // integer, so it is refused for its range and not its type.
    for (const Case& c : {
             Case{R"({"attacks": {}})", "attacks: not an array"},
             Case{R"({"attacks": [{"ballistic": [{"collisionBound": {"x": "1"}}]}]})",
                  "attacks[0].ballistic[0].collisionBound.x: not a number"},
             Case{R"({"attacks": [{"ballistic": [{"movePath": [{"w": 1}, [1, 2, 3, 4]]}]}]})",
                  "attacks[0].ballistic[0].movePath[1]: not an object"},
             Case{R"({"attacks": [{}, {"ballistic": [{"attackeeHitEffect": {"buffs": [{"conditions": [
                  {"triggerRatio": 70000}]}]}}]}]})",
                  "attacks[1].ballistic[0].attackeeHitEffect.buffs[0].conditions[0].triggerRatio: out of "
                  "range"},
             Case{R"({"attacks": [{"ballistic": [{"template": 5}]}]})",
                  "attacks[0].ballistic[0].template: not a string"},
         }) {
        // Declared inside the loop, so a case cannot pass on the message left by the one before
        // it.
        std::string error;
        EXPECT_EQ(AttackConfig::Parse(c.text, &error), nullptr) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
}  // namespace config_test
