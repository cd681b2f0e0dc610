#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

// The enumerations the action and attack files store as integers. The values are the files' own:
// never renumber a member. A value without a member (an action id 40, a sum of flags) is legal
// and is kept as read.

// The actions of a model; the member name is also the animator state and trigger that plays it.
enum class ActionID : std::int32_t {
    idle00 = 0,
    idle02 = 1,
    idle03 = 2,
    idle04 = 3,
    actrun = 4,
    bajian = 5,
    shoujian = 6,
    atk01 = 7,
    atk02 = 8,
    atk03 = 9,
    atk04 = 10,
    atk05 = 11,
    jineng01 = 12,
    jineng02 = 13,
    jineng03 = 14,
    jineng04 = 15,
    jineng05 = 16,
    jineng06 = 17,
    jineng07 = 18,
    jineng08 = 19,
    sk01 = 20,
    sk02 = 21,
    hit = 22,
    shoushang = 23,
    die = 24,
    xuanyun = 25,
    max = 63,
};

// The animator state name of an action: its member name, or its decimal digits for an id without
// a member (so the animator can still hold a state for it).
std::string ActionStateName(ActionID id);
// The member name of an action, or nullptr for an id without one.
const char* ActionMemberName(ActionID id);
// The five base attacks of the combo (atk01 to atk05).
constexpr bool IsComboAttack(ActionID id) { return id >= ActionID::atk01 && id <= ActionID::atk05; }
// Ids below the first skill count as base attacks where targeting tells them apart.
constexpr bool IsBaseAttack(ActionID id) { return id < ActionID::jineng01; }

enum class ActionEventType : std::int32_t {
    fireHit = 0,
    stateOpen = 1,
    stateClose = 2,
    interruptOpen = 3,
    interruptClose = 4,
    setLash = 5,
    addSceneObject = 8,
    addSound = 9,
    cameraStyle = 10,
    cameraShake = 11,
    warning = 12,
    broadCastShake = 13,
};

// The authoring tool's own numbering of the event types it offers; never stored in a file.
enum class ActionEventType_forShow : std::int32_t {
    fireHit = 0,
    stateOpen = 1,
    setLash = 2,
    addSceneObject = 3,
    addSound = 4,
    cameraShake = 5,
    warning = 6,
    broadCastShake = 7,
};

enum class ActInternalStatus : std::int32_t {
    none = 0,
    preCast = 1,
    overCast = 2,
    canCombo = 4,
};

enum class InterruptConditionType : std::int32_t {
    none = 0,
    input = 1,
    cd = 2,
    range = 4,
    inair = 8,
    touchGround = 16,
    hittarget = 32,
    targetdead = 64,
};

enum class CastConditionType : std::int32_t {
    none = 0,
    cd = 1,
    range = 2,
    inAir = 4,
    inground = 8,
};

// What a character is to the one looking at it; max means "take the configured value".
enum class IdentityType : std::int32_t {
    none = 0,
    self = 1,
    selfPet = 2,
    friendPlayer = 4,
    friendPlayerPet = 8,
    enemyPlayer = 16,
    enemyPlayerPet = 32,
    allPlayer = 20,
    monster = 64,
    boss = 128,
    allnoSelf = 254,
    all = 255,
    ignore = 256,
    max = 1024,
};

// Target rules; max means "take the configured value".
enum class SkillSelectAI : std::int32_t {
    self = 0,
    minDisTarget = 1,
    maxDisTarget = 2,
    minHPTarget = 3,
    maxHPTarget = 4,
    randomTarget = 5,
    randomPos = 6,
    coverMaxUnitsPos = 7,
    healTarget = 8,
    none = 9,
    dead = 10,
    faceDir = 11,
    master = 13,
    max = 31,
};

enum class CollidType : std::int32_t {
    Point = 0,
    Cube = 1,
    Cylinder = 2,
    Fan = 3,
    Ring = 4,
    ActorCollid = 5,
};

enum class BallisticMoveMode : std::int32_t {
    none = 0,
    followCaster = 1,
    driveCaster = 2,
    forward = 3,
    forwardLock = 4,
    path = 5,
    pathLock = 6,
    ctrlByServer = 7,
};

enum class BattleSyncMode : std::int32_t {
    offline = 0,
    localDrive = 1,
    serverDrive = 2,
    localTraceServer = 3,
    max = 4,
};

// The direction of a displacement.
enum class LashMode : std::int32_t {
    selfForward = 0,
    selfBack = 1,
    farawayTarget = 2,
    closetoTarget = 3,
    farawayHitPos = 4,
    closetoHitPos = 5,
    followTarget = 6,
    max = 7,
};

enum class AttackBehaviourType : std::int32_t {
    changeTarget = 0,
    changeDiffTarget = 1,
    copyBallistic = 2,
    newBallistic = 3,
    spawnPet = 4,
    spawnMirror = 5,
    revive = 6,
};

enum class BuffOverLayType : std::int32_t {
    timeOverlay = 0,
    effectOverlay = 1,
};

enum class BuffEffectConditionType : std::int32_t {
    onlyratio = 0,
    attribLarge = 1,
    attribEqual = 2,
    attribLess = 3,
    dieState = 4,
    onBuff = 5,
    onCastSkill = 6,
    onHurtBySkill = 7,
    onCastCritical = 8,
    onHurtCritical = 9,
};

enum class AttribType : std::int32_t {
    hp = 0,
    maxHp = 1,
    attackSpeed = 2,
    moveSpeed = 3,
    attack = 4,
    defence = 5,
    shield = 6,
    criticalRatio = 7,
    aroundFriendCount = 8,
    aroundSelfPetCount = 9,
    aroundEnemyCount = 10,
};

enum class Operat : std::int32_t {
    plus = 0,
    multi = 1,
};

// The aiming aid a skill shows while its button is held.
enum class SkilllIndicatorType : std::int32_t {
    none = 0,
    pointSelecter = 1,
    dirSelecter = 2,
    fanSelecter = 3,
    lockTarget = 4,
};

enum class ControllerType : std::int32_t {
    None = 0,
    Charactor = 1,
    Monster = 2,
};

// Set operations for the enumerations stored as sums of flags.
template <class E>
struct IsCombatFlags : std::false_type {};
template <>
struct IsCombatFlags<ActInternalStatus> : std::true_type {};
template <>
struct IsCombatFlags<InterruptConditionType> : std::true_type {};
template <>
struct IsCombatFlags<CastConditionType> : std::true_type {};
template <>
struct IsCombatFlags<IdentityType> : std::true_type {};

template <class E>
requires IsCombatFlags<E>::value constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
template <class E>
requires IsCombatFlags<E>::value constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
template <class E>
requires IsCombatFlags<E>::value constexpr E operator~(E a) {
    return static_cast<E>(~static_cast<std::int32_t>(a));
}
template <class E>
requires IsCombatFlags<E>::value constexpr E& operator|=(E& a, E b) { return a = a | b; }
template <class E>
requires IsCombatFlags<E>::value constexpr E& operator&=(E& a, E b) { return a = a & b; }
// True when the set holds any of the flags.
template <class E>
requires IsCombatFlags<E>::value constexpr bool HasAny(E set, E flags) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flags)) != 0;
}
