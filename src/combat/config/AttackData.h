#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/config/BallisticData.h"
#include "combat/config/PoseEffect.h"

// One attack (a skill elsewhere), found by its skillId: the id the combat messages carry.
struct AttackData {
    std::int32_t id = 0;
    std::int32_t skillId = 0;
    std::string name;
    std::int32_t cd = 0;
    float effectFadeTime = 0;
    std::int32_t range = 0;
    // When not empty, replaces the effect of every addSceneObject event of an action firing it.
    std::string effect;
    // Milliseconds from the skill's start during which a control skill can interrupt it: singing
    // up to the first ballistic's delay, guiding from there to this time; 0: no such phases.
    std::int32_t interruptArea = 0;
    // In firing order: the n-th fireHit of an action fires the n-th ballistic.
    std::vector<BallisticData> ballistic;
    std::vector<PoseEffect> poseEventDatas;

    // Set by the first lookup; nothing depends on it.
    mutable bool hasInitTemplate = false;
};
