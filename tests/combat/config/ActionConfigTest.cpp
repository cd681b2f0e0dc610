/*
 * Checks how action configurations are parsed from JSON, indexed, cached and asked for battle
 * effects. Most tests pass an inline text through a small parsing helper and inspect the resulting
 * object, while the loading tests register text under "Action/Configs/<id>" and ask for it by id.
 * Pointer comparisons show where lookups hand out the stored entries themselves. Resources, cached
 * configurations and the current attack file are reached through static calls, so within a test
 * the order of registering, loading and replacing them decides the result.
 */
#include "combat/config/ActionConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConfigTestSupport.h"
#include "host/anim/AnimatorController.h"

namespace config_test {
namespace {

// Uses EXPECT_TRUE because gtest's ASSERT macros only work in functions returning void. A failed
// parse therefore still returns null to the caller, which has to ASSERT_TRUE the result before
// dereferencing it. The failure message carries both the parser's error and the text that caused
// it.
std::shared_ptr<ActionConfig> Parsed(const std::string& text) {
    std::string error;
    auto config = ActionConfig::Parse(text, &error);
    EXPECT_TRUE(config) << error << " in " << text;
    return config;
}

using ActionConfigTest = ConfigTest;

// The ids are 7, 8, 7, 12, 11 and 6. That is six entries but five distinct ids, hence 6 for the
// list and 5 for the dictionary. The combo count runs over entries, not ids: 7, 8, 7 and 11 give
// 4, while 12 and 6 add nothing.
TEST_F(ActionConfigTest, ADuplicateIdKeepsBothEntriesTheLaterInTheDictionaryAndCountsEveryComboEntry) {
    const auto config = Parsed(R"({"datas": [
        {"actionId": 7, "range": 100}, {"actionId": 8}, {"actionId": 7, "range": 200},
        {"actionId": 12}, {"actionId": 11}, {"actionId": 6}]})");
    ASSERT_TRUE(config);
    ASSERT_EQ(config->datas.size(), 6u) << "the controller plays the first of an id, so both stay";
    EXPECT_EQ(config->datas[0].range, 100);
    EXPECT_EQ(config->actionDic.size(), 5u);
    ASSERT_NE(config->Find(ActionID::atk01), nullptr);
    EXPECT_EQ(config->Find(ActionID::atk01)->range, 200);
    // Compares addresses: Find hands out the element inside datas, not a copy. A change that makes
    // the vector reallocate would leave pointers obtained earlier dangling.
    EXPECT_EQ(config->Find(ActionID::atk01), &config->datas[2]);
    EXPECT_EQ(config->attackActCount, 4) << "atk01 twice, atk02, atk05; not the skill or shoujian";
    EXPECT_EQ(config->Find(ActionID::hit), nullptr);
}

// An id with an enumerator gives that name, so 7 becomes "atk01". An id without one falls back to
// its digits, sign included: 26 directly after xuanyun, 40 in the gap below max, and -3.
TEST_F(ActionConfigTest, TheStateNameIsTheMemberNameOrTheDecimalDigitsAndTheHashIsTheAnimatorsOwn) {
    struct Case {
        int id;
        const char* name;
    };
    for (const Case& c :
         {Case{0, "idle00"}, Case{1, "idle02"}, Case{7, "atk01"}, Case{19, "jineng08"}, Case{25, "xuanyun"},
          Case{63, "max"}, Case{40, "40"}, Case{26, "26"}, Case{-3, "-3"}}) {
        const auto config = Parsed(R"({"datas": [{"actionId": )" + std::to_string(c.id) + "}]}");
        ASSERT_TRUE(config);
        const ActionData* data = config->Find(static_cast<ActionID>(c.id));
        ASSERT_NE(data, nullptr) << c.id;
        EXPECT_EQ(data->animStateName, c.name);
        // The expected hash comes from the animator's own function applied to the literal name, so
        // a different name or a different hash algorithm would both fail here.
        EXPECT_EQ(data->animHash, host::AnimatorStringToHash(c.name)) << c.name;
    }
}

// Each nested array holds one empty object, because an empty array would leave no element whose
// defaults could be read.
TEST_F(ActionConfigTest, AbsentMembersKeepTheirDefaults) {
    const auto config = Parsed(R"({"datas": [{"interrupts": [{}], "events": [{}], "bindAttacks": [{}],
                                             "poseEventDatas": [{}]}]})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->attackInterval, 200);
    EXPECT_EQ(config->roleType, ControllerType::None);
    const ActionData& data = config->datas.at(0);
    EXPECT_EQ(data.actionId, ActionID::idle00);
    EXPECT_EQ(data.autoLinkActionID, ActionID::idle02);
    EXPECT_EQ(data.animSpeed, 100);
    EXPECT_FLOAT_EQ(data.forceAnimLength, 1);
    EXPECT_EQ(data.range, 500);
    EXPECT_TRUE(data.canHurt);
    EXPECT_TRUE(data.rotateOnHit);
    EXPECT_TRUE(data.autoFindTarget);
    EXPECT_FALSE(data.alwaysCanBeInterrupt);
    EXPECT_FALSE(data.ignoreGravity);
    EXPECT_FALSE(data.lookTarget);
    EXPECT_EQ(data.indicatorType, SkilllIndicatorType::none);
    EXPECT_EQ(data.velocity, 0);
    EXPECT_EQ(data.interrupts.at(0).endTime, 10000);
    EXPECT_EQ(data.events.at(0).eventType, ActionEventType::stateOpen);
    EXPECT_TRUE(data.bindAttacks.at(0).bindDelay.empty());
    const PoseEffect& pose = data.poseEventDatas.at(0);
    EXPECT_EQ(pose.id, -1);
    // An absent actionId means different things by type: max in a pose effect, but idle00 in an
    // action entry.
    EXPECT_EQ(pose.actionId, ActionID::max);
    EXPECT_EQ(pose.lashMode, LashMode::selfForward);
    EXPECT_TRUE(pose.stopByExternalPos);
    EXPECT_FALSE(pose.canCrossDiffNav);
    EXPECT_FLOAT_EQ(pose.stepHeight, 3);
    EXPECT_EQ(pose.syncMode, BattleSyncMode::serverDrive);
}

// Wherever the defaults test states a default, the value here differs from it, so a member that
// was silently skipped would keep its default and fail.
TEST_F(ActionConfigTest, EveryMemberIsReadByItsOwnName) {
    const auto config = Parsed(R"({"roleId": 31, "roleType": 2, "animControllerPath": "Ctl/Hero",
        "attackInterval": 350, "datas": [{
        "actionId": 13, "name": "吟唱", "autoLinkActionID": 4, "animName": "clip", "animResPath": "Anim/clip",
        "animSpeed": 80, "animCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.5}]},
        "forceAnimLength": 1.5, "fsmState": 3, "level": 2, "velocity": -120, "rotaSpeed": 720,
        "ignoreGravity": true, "canHurt": false, "rotateOnHit": false, "lookTarget": true,
        "autoFindTarget": false, "alwaysCanBeInterrupt": true, "chaseDistance": 500, "indicatorType": 3,
        "range": 1200, "castFinishTime": 90, "animLength": 1500,
        "interrupts": [{"id": 4, "name": "to run", "actionId": 4, "beginTime": 2500, "endTime": 9000,
                        "switchConditions": 5}],
        "events": [{"id": 6, "name": "fx", "begginTime": 1000, "eventType": 8, "strParam": "Effect/a",
                    "intParam": 800}],
        "bindAttacks": [{"id": 2, "bindAttackId": 20002, "attackRange": 7, "overrideEffect": "Effect/o",
                         "bindDelay": [500, 1000]}],
        "poseEventDatas": [{"id": 9, "actionId": 25, "straightTime": 150, "lashSpeed": 1500, "lashMode": 3,
                            "lashDelay": 100, "lashTime": 300, "stopMode": 250, "stopByExternalPos": false,
                            "canCrossDiffNav": true, "stepHeight": 1.5, "syncMode": 1}]}]})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->roleId, 31);
    EXPECT_EQ(config->roleType, ControllerType::Monster);
    EXPECT_EQ(config->animControllerPath, "Ctl/Hero");
    EXPECT_EQ(config->attackInterval, 350);
    const ActionData& d = config->datas.at(0);
    EXPECT_EQ(d.actionId, ActionID::jineng02);
    EXPECT_EQ(d.name, "吟唱");
    EXPECT_EQ(d.autoLinkActionID, ActionID::actrun);
    EXPECT_EQ(d.animName, "clip");
    EXPECT_EQ(d.animResPath, "Anim/clip");
    EXPECT_EQ(d.animSpeed, 80);
    // Asserted rather than expected, because the next line indexes the second key.
    ASSERT_EQ(d.animCurve.length(), 2);
    EXPECT_FLOAT_EQ(d.animCurve.keys()[1].value, 0.5f);
    EXPECT_FLOAT_EQ(d.forceAnimLength, 1.5f);
    EXPECT_EQ(d.fsmState, 3);
    EXPECT_EQ(d.level, 2);
    EXPECT_EQ(d.velocity, -120);
    EXPECT_EQ(d.rotaSpeed, 720);
    EXPECT_TRUE(d.ignoreGravity);
    EXPECT_FALSE(d.canHurt);
    EXPECT_FALSE(d.rotateOnHit);
    EXPECT_TRUE(d.lookTarget);
    EXPECT_FALSE(d.autoFindTarget);
    EXPECT_TRUE(d.alwaysCanBeInterrupt);
    EXPECT_EQ(d.chaseDistance, 500);
    EXPECT_EQ(d.indicatorType, SkilllIndicatorType::fanSelecter);
    EXPECT_EQ(d.range, 1200);
    EXPECT_EQ(d.castFinishTime, 90);
    EXPECT_EQ(d.animLength, 1500);
    const ActionInterruptData& interrupt = d.interrupts.at(0);
    EXPECT_EQ(interrupt.id, 4);
    EXPECT_EQ(interrupt.name, "to run");
    EXPECT_EQ(interrupt.actionId, ActionID::actrun);
    EXPECT_EQ(interrupt.beginTime, 2500);
    EXPECT_EQ(interrupt.endTime, 9000);
    // The conditions are stored as one integer of combined bits: 5 is 4 + 1, which has to equal
    // the two flags joined with |.
    EXPECT_EQ(interrupt.switchConditions, InterruptConditionType::input | InterruptConditionType::range);
    const ActionEventData& event = d.events.at(0);
    EXPECT_EQ(event.id, 6);
    EXPECT_EQ(event.name, "fx");
    // The JSON key carries the same double g as the field. Unknown members are skipped without an
    // error, so a file spelling it otherwise would just leave the field at its default.
    EXPECT_EQ(event.begginTime, 1000);
    EXPECT_EQ(event.eventType, ActionEventType::addSceneObject);
    EXPECT_EQ(event.strParam, "Effect/a");
    EXPECT_EQ(event.intParam, 800);
    const BindAttackInfo& bind = d.bindAttacks.at(0);
    EXPECT_EQ(bind.id, 2);
    EXPECT_EQ(bind.bindAttackId, 20002);
    EXPECT_EQ(bind.attackRange, 7);
    EXPECT_EQ(bind.overrideEffect, "Effect/o");
    EXPECT_EQ(bind.bindDelay, (std::vector<std::int32_t>{500, 1000}));
    const PoseEffect& pose = d.poseEventDatas.at(0);
    EXPECT_EQ(pose.id, 9);
    EXPECT_EQ(pose.actionId, ActionID::xuanyun);
    EXPECT_EQ(pose.straightTime, 150);
    EXPECT_EQ(pose.lashSpeed, 1500);
    EXPECT_EQ(pose.lashMode, LashMode::closetoTarget);
    EXPECT_EQ(pose.lashDelay, 100);
    EXPECT_EQ(pose.lashTime, 300);
    EXPECT_EQ(pose.stopMode, 250);
    EXPECT_FALSE(pose.stopByExternalPos);
    EXPECT_TRUE(pose.canCrossDiffNav);
    EXPECT_FLOAT_EQ(pose.stepHeight, 1.5f);
    EXPECT_EQ(pose.syncMode, BattleSyncMode::localDrive);
}

// One bad member discards the whole configuration, even when entries before it are valid. The
// error is the path to the member, with zero-based indexes, followed by the reason: a bad range in
// the second entry reads "datas[1].range: not an integer".
TEST_F(ActionConfigTest, AFileWithAMemberOfTheWrongTypeOrRangeIsRefusedWholeNamingThatMember) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {
             // The numeric cases sit outside the target types: 40000 and -32769 do not fit a
             // signed 16-bit integer, 3000000000 does not fit a signed 32-bit one, and 1e39
             // exceeds the largest float. 4294967297 is 2^32 + 1, which cut to 32 bits would pass
             // as action 1. Values are not converted either, so "500", 2.5 and 1 for a boolean are
             // refused.
             Case{"not json", "not JSON"},
             Case{"", "not JSON"},
             Case{R"({"datas": []} trailing)", "not JSON"},
             Case{"[]", "not a JSON object"},
             Case{"null", "not a JSON object"},
             Case{R"({"datas": 3})", "datas: not an array"},
             Case{R"({"datas": [1]})", "datas[0]: not an object"},
             Case{R"({"datas": [{}, {"range": "500"}]})", "datas[1].range: not an integer"},
             Case{R"({"datas": [{"range": 2.5}]})", "datas[0].range: not an integer"},
             Case{R"({"datas": [{"velocity": 40000}]})", "datas[0].velocity: out of range"},
             Case{R"({"datas": [{"velocity": -32769}]})", "datas[0].velocity: out of range"},
             Case{R"({"roleId": 3000000000})", "roleId: out of range"},
             Case{R"({"datas": [{"actionId": 4294967297}]})", "datas[0].actionId: out of range"},
             Case{R"({"datas": [{"canHurt": 1}]})", "datas[0].canHurt: not a boolean"},
             Case{R"({"datas": [{"name": null}]})", "datas[0].name: not a string"},
             Case{R"({"datas": [{"forceAnimLength": "1"}]})", "datas[0].forceAnimLength: not a number"},
             Case{R"({"datas": [{"forceAnimLength": 1e39}]})", "datas[0].forceAnimLength: out of range"},
             Case{R"({"datas": [{"poseEventDatas": [{}, {"stepHeight": true}]}]})",
                  "datas[0].poseEventDatas[1].stepHeight: not a number"},
             Case{R"({"datas": [{"bindAttacks": [{"bindDelay": [1, "2"]}]}]})",
                  "datas[0].bindAttacks[0].bindDelay[1]: not an integer"},
             Case{R"({"datas": [{"bindAttacks": [null]}]})", "datas[0].bindAttacks[0]: not an object"},
             Case{R"({"attackInterval": false, "datas": []})", "attackInterval: not an integer"},
         }) {
        // Declared inside the loop so that a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_EQ(ActionConfig::Parse(c.text, &error), nullptr) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// The speed curve is exempt from the type checks other members get: a bare number or a key with a
// text time must not cost the file its actions.
TEST_F(ActionConfigTest, UnknownMembersAreSkippedAndTheSpeedCurveTakesAnyForm) {
    for (const char* text :
         {R"({"datas": [{"actionId": 7, "note": [1, "x"]}], "version": "2"})",
          R"({"datas": [{"actionId": 7, "animCurve": 5}]})",
          R"({"datas": [{"actionId": 7, "animCurve": {"m_Curve": [{"time": "a"}, 3]}}]})"}) {
        const auto config = Parsed(text);
        ASSERT_TRUE(config);
        // Finding the action shows that the rest of the entry survived; what the curve itself
        // becomes is left open here.
        EXPECT_NE(config->Find(ActionID::atk01), nullptr) << text;
    }
}

TEST_F(ActionConfigTest, GetCfgLoadsAnIdOnceAndCachesItUnderTheRequestedId) {
    host::Resources::Instance().Add("Action/Configs/12", R"({"roleId": 99, "datas": [{"actionId": 7}]})");
    const auto first = ActionConfig::GetCfg(12);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->roleId, 99);
    // Puts different text under the same path. If the next GetCfg read the resource again, it
    // would return another object, with role id 12 and no actions.
    host::Resources::Instance().Add("Action/Configs/12", R"({"roleId": 12, "datas": []})");
    EXPECT_EQ(ActionConfig::GetCfg(12), first) << "every character of the model shares the first load";
    EXPECT_EQ(ActionConfig::GetCfg(99), nullptr) << "the file's own id names nothing";
    EXPECT_EQ(ActionConfig::GetActionData(12, ActionID::atk01), &first->datas[0]);
    // The two null results have different causes: here configuration 12 exists but has no such
    // action, and on the next line no configuration can be loaded for 13.
    EXPECT_EQ(ActionConfig::GetActionData(12, ActionID::atk02), nullptr);
    EXPECT_EQ(ActionConfig::GetActionData(13, ActionID::atk01), nullptr);
}

// A failure is not remembered. The same id is tried with no file, then with a refused one, then
// with a good one, and the last attempt has to succeed.
TEST_F(ActionConfigTest, AMissingOrRefusedFileGivesNoConfigurationAndALaterCallTriesAgain) {
    EXPECT_EQ(ActionConfig::GetCfg(5), nullptr);
#if CLIENT_DEV_TOOLS
    // The message for a missing file is expected only in builds with the developer tools, whereas
    // the refusal message further down is expected in every build.
    EXPECT_TRUE(Logged("Get Cfg Failed : 5"));
#endif
    host::Resources::Instance().Add("Action/Configs/5", R"({"datas": [{"actionId": 7}, {"range": "far"}]})");
    EXPECT_EQ(ActionConfig::GetCfg(5), nullptr);
    EXPECT_TRUE(Logged("Action/Configs/5 refused: datas[1].range: not an integer"));
    host::Resources::Instance().Add("Action/Configs/5", R"({"datas": [{"actionId": 7}]})");
    ASSERT_TRUE(ActionConfig::GetCfg(5));
    EXPECT_NE(ActionConfig::GetCfg(5)->Find(ActionID::atk01), nullptr);
}

// The sign is part of the path, so id -1 reads "Action/Configs/-1".
TEST_F(ActionConfigTest, ANegativeIdReadsOnlyItsOwnDecimalPath) {
    host::Resources::Instance().Add("Action/Configs/-1", R"({"datas": [{"actionId": 8}]})");
    ASSERT_TRUE(ActionConfig::GetCfg(-1));
    EXPECT_NE(ActionConfig::GetCfg(-1)->Find(ActionID::atk02), nullptr);
}

// A configuration built in code never passes through Parse, so its state names, combo count and
// dictionary have to be derived on this route too. The action ids are set before SetCfg because
// those fields depend on them.
TEST_F(ActionConfigTest, SetCfgFillsTheDerivedFieldsOfAConfigurationBuiltInCode) {
    auto config = std::make_shared<ActionConfig>();
    config->datas.resize(2);
    config->datas[0].actionId = ActionID::atk03;
    config->datas[1].actionId = static_cast<ActionID>(40);
    ActionConfig::SetCfg(8, config);
    EXPECT_EQ(ActionConfig::GetCfg(8), config);
    // The derived values are read through the caller's own pointer, so the object is filled in
    // place and not copied. Only atk03 counts as a combo entry; id 40 does not.
    EXPECT_EQ(config->attackActCount, 1);
    EXPECT_EQ(config->datas[1].animStateName, "40");
    EXPECT_EQ(ActionConfig::GetActionData(8, ActionID::atk03), &config->datas[0]);
    // Storing null takes the configuration away again, and this test registers no file for 8 that
    // could replace it.
    ActionConfig::SetCfg(8, nullptr);
    EXPECT_EQ(ActionConfig::GetCfg(8), nullptr);
}

// Names are gathered entry by entry, events before bound attacks, and repeats are kept. With
// attack 4 known, the first entry gives "fx", "bolt", "bolt" and the second gives "fx". The type 9
// event, the ballistic without a template and the unknown attack 77 add nothing.
TEST_F(ActionConfigTest, TheBattleEffectsAreTheSceneObjectEventsThenTheKnownBoundBallistics) {
    const auto config = Parsed(R"({"datas": [
        {"events": [{"eventType": 8, "strParam": "fx"}, {"eventType": 9, "strParam": "snd"},
                    {"eventType": 8, "strParam": ""}],
         "bindAttacks": [{"bindAttackId": 4}, {"bindAttackId": 77}]},
        {"events": [{"eventType": 8, "strParam": "fx"}]}]})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->BattleEffectNames(), (std::vector<std::string>{"fx", "fx"})) << "no attack file yet";
    AttackConfig::SetCurrent(AttackConfig::Parse(
        R"({"attacks": [{"skillId": 4, "ballistic": [{"template": "bolt"}, {}, {"template": "bolt"}]}]})"));
    // The same object now gives a longer list, so the names are worked out against the attack file
    // current at the time of the call, not fixed when the configuration is parsed.
    EXPECT_EQ(config->BattleEffectNames(), (std::vector<std::string>{"fx", "bolt", "bolt", "fx"}));
}

}  // namespace
}  // namespace config_test
