#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/config/CombatEnums.h"
#include "combat/config/PoseEffect.h"
#include "host/anim/AnimationCurve.h"

// One entry of an action's interrupt table: an action that may replace it. The client reads only
// which actions are listed; the windows open and close on the clip's events.
struct ActionInterruptData {
    std::int32_t id = 0;
    std::string name;
    ActionID actionId = ActionID::idle00;
    // Normalized animation time in ten-thousandths.
    std::int32_t beginTime = 0;
    std::int32_t endTime = 10000;
    InterruptConditionType switchConditions = InterruptConditionType::none;
};

// One timed event as the authoring tool stores it. At run time the events come from the clip
// instead, so nothing reads these.
struct ActionEventData {
    std::int32_t id = 0;
    std::string name;
    // Normalized animation time in ten-thousandths.
    std::int32_t begginTime = 0;
    ActionEventType eventType = ActionEventType::stateOpen;
    std::string strParam;
    std::int32_t intParam = 0;
};

// An attack an action can fire, named by the attack's skillId.
struct BindAttackInfo {
    std::int32_t id = 0;
    std::int32_t bindAttackId = 0;
    std::int32_t attackRange = 0;
    std::string overrideEffect;
    // Per-ballistic hit delays, for the game server.
    std::vector<std::int32_t> bindDelay;
};

// One action of a model. Distances in centimetres, times in milliseconds.
struct ActionData {
    ActionID actionId = ActionID::idle00;
    std::string name;
    ActionID autoLinkActionID = ActionID::idle02;
    std::string animName;
    std::string animResPath;
    // Percent, 0-100.
    std::int16_t animSpeed = 100;
    // Carried as read; never applied.
    host::AnimationCurve animCurve;
    // Normalized time at which the action ends; above 1 the clip repeats until then.
    float forceAnimLength = 1;
    std::int16_t fsmState = 0;
    std::int32_t level = 0;
    // Centimetres per second while it plays; 0 holds the character in place.
    std::int16_t velocity = 0;
    // Degrees per second while it plays; 0 forbids turning.
    std::int16_t rotaSpeed = 0;
    bool ignoreGravity = false;
    bool canHurt = true;
    bool rotateOnHit = true;
    bool lookTarget = false;
    bool autoFindTarget = true;
    bool alwaysCanBeInterrupt = false;
    std::int32_t chaseDistance = 0;
    SkilllIndicatorType indicatorType = SkilllIndicatorType::none;
    std::int32_t range = 500;
    std::int32_t castFinishTime = 0;
    std::int32_t animLength = 0;
    std::vector<ActionInterruptData> interrupts;
    std::vector<ActionEventData> events;
    std::vector<BindAttackInfo> bindAttacks;
    // Only the first entry is used.
    std::vector<PoseEffect> poseEventDatas;

    // Filled by the loader, never read from the file.
    std::string animStateName;
    std::int32_t animHash = 0;
};
