#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "combat/config/CombatEnums.h"
#include "combat/config/PoseEffect.h"

// The records below BuffData are carried for the game server; the client reads none of their
// keys, but the files hold them and they must load.

struct BuffEffectCondition {
    std::int32_t id = -1;
    bool powerDecision = false;
    BuffEffectConditionType type = BuffEffectConditionType::onlyratio;
    // Chance in ten-thousandths.
    std::int16_t triggerRatio = 10000;
    IdentityType targetType = IdentityType::self;
    AttribType attribId = AttribType::hp;
    std::int32_t checkValue = 0;
    std::string paramsExt;
};

struct AttribEffect {
    std::int32_t id = 0;
    float damageRatio = 0;
    float damageRatioAdd = 0;
    float damageNum = 0;
    float damageNumAdd = 0;
    // AbnormalType flags, kept as their integer sum.
    std::int32_t abnormalTypes = 0;
};

struct AttribCaculaterElement {
    std::int32_t id = 0;
    Operat op = Operat::plus;
    AttribType x = AttribType::hp;
    float k = 1;
    float b = 0;
};

struct AttribChanger {
    std::int32_t id = 0;
    AttribType attribId = AttribType::hp;
    std::vector<AttribCaculaterElement> calculateArray;
    // Below 0 never restored, 0 restored when the buff ends, above 0 restored after that time.
    std::int32_t backTime = -1;
    float recorverRatio = 1;
    bool hasElapsed = false;
};

struct OtherEffect {
    std::int32_t id = 0;
    std::int32_t delay = 0;
    AttackBehaviourType type = AttackBehaviourType::changeTarget;
    std::int32_t num = 0;
    std::string param;
};

struct BuffData {
    std::int32_t id = 0;
    std::int32_t tid = 0;
    std::int32_t lifeTime = 0;
    std::int32_t effectCount = 0;
    std::int32_t interval = -1;
    std::vector<BuffEffectCondition> conditions;
    BuffOverLayType overlayType = BuffOverLayType::timeOverlay;
    std::int32_t overlayCount = 1;
    std::string buffIcon;
    std::string HUDTxt;
    std::string HUDTemplate;
    std::string beginEffectTemplate;
    std::string keepEffectTemplate;
    std::string endEffectTemplate;
    PoseEffect poseEffect;
    std::vector<AttribEffect> buffEffects;
};

// What happens to one side (the caster or the target) when a ballistic applies.
struct AttackResponse {
    std::int32_t id = -1;
    PoseEffect poseEffect;
    std::vector<BuffData> buffs;
    std::vector<OtherEffect> otherEffect;
    std::string showEffect;
};

// A change of a ballistic at a time of its life.
struct BallisticModifier {
    std::int32_t id = 0;
    std::int32_t triggerTime = 0;
    std::int32_t delay = 0;
    std::int32_t moveSpeed = 0;
    // max: no change.
    SkillSelectAI changeTarget = SkillSelectAI::max;
    // max: no change.
    IdentityType onEffectTargetType = IdentityType::max;
    std::int32_t dir = 0;
    bool reachDestroy = true;
};

// One hit volume or projectile of an attack. Centimetres, milliseconds and degrees, as in the file.
struct BallisticData {
    std::int32_t id = 0;
    std::string name;
    // The file's "template": the effect path of the ballistic's body.
    std::string templateName;
    std::string endTemplate;
    // The first ballistic's delay is the skill's singing time.
    std::int32_t delay = 0;
    CastConditionType castConditionType = CastConditionType::none;
    std::int32_t reUseWhoTarget = -1;
    IdentityType onEffectTargetType = IdentityType::none;
    SkillSelectAI selectTargetType = SkillSelectAI::self;
    bool lockTarget = false;
    bool move2TargetPos = false;
    CollidType collisionType = CollidType::Point;
    // Cube: x width, y height, z length; Cylinder: x radius, y height; Fan: x radius, y height,
    // z angle in degrees; Ring: x inner radius, y height, z outer radius.
    glm::vec3 collisionBound{0, 0, 0};
    // Metres, in the caster's frame.
    glm::vec3 initPosOffset{0, 0, 1};
    std::int16_t firstAngle = 0;
    // Below 0 follows the caster (-1 also after the action, -2 stays after it); 0 placed at once
    // on the target point; above 0 a flight speed in centimetres per second.
    std::int32_t moveSpeed = -1;
    float effcetFadeTime = 0;
    std::int16_t rotateSpeed = 0;
    std::int32_t stopDistance = 0;
    bool driveCaster = false;
    std::int32_t externalMoveSpeed = 0;
    glm::vec3 boundChangeSpeed{0, 0, 0};
    bool boundChangeAdd = true;
    bool crossWall = true;
    bool closeFloor = true;
    // x, y, z a point, w the speed of the leg to it.
    std::vector<glm::vec4> movePath;
    std::int32_t subBallisticCount = 1;
    std::int32_t subBallisticTotalAngle = 0;
    bool randomAngle = false;
    std::int32_t life = 0;
    bool keepFullLife = false;
    BattleSyncMode syncMode = BattleSyncMode::serverDrive;
    std::int32_t checkHitDelay = 0;
    bool showWarning = false;
    std::int32_t hitMaxCount = 0;
    std::int32_t attackeeCountLimit = 0;
    std::int32_t oneTargetHitCount = 0;
    // Below 1 the client checks every 0.1 s.
    std::int32_t checkHitInterval = -1;
    std::vector<BallisticModifier> modifiers;
    std::vector<OtherEffect> otherEffect;
    AttackResponse castEffect;
    AttackResponse attackerHitEffect;
    AttackResponse attackeeHitEffect;
};
