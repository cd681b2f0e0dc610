/*
 * Turns the player's input, server turns and the automatic battle into actions, moves and messages
 * for one entity. A cast passes through target selection, which answers direct cast, run first or
 * failed; a direct cast goes on to the interrupt rules, a short turn to face the target, the
 * action itself and the request to the server. A run first leaves a check in _checkRuntoStatus
 * that Update polls until the hero is near enough to try again. The target list for each skill
 * lives in the BatController and is shared by selection, approach and request, as are
 * _castFaceTarget and _casterNewPos. While a turn before a cast is pending, inPrepareAct blocks
 * new actions and battle moves, so each way out of that turn has to reset it.
 */
#include "combat/control/LocalCtrl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>

#include "base/log/DebugUtil.h"
#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/config/ActionConfig.h"
#include "combat/config/ActionData.h"
#include "combat/config/AttackData.h"
#include "combat/control/AutoBattleController.h"
#include "combat/control/HeroControlSeams.h"
#include "combat/control/RoleControlProxy.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/message/BattleMessage.h"
#include "combat/scene/ActBatBehavior.h"
#include "combat/skill/SkillHelper.h"
#include "combat/skill/SkillIndicator.h"
#include "combat/skill/SkillItem.h"
#include "host/anim/Animator.h"
#include "host/mvc/Facade.h"
#include "host/nav/NavMesh.h"
#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "util/math/MapUtil.h"
#include "util/timer/EasyTimer.h"
#include "world/FrameClock.h"

namespace {

// Stands for "no position" in the target and destination checks below, so a real point exactly at
// the origin is treated as missing.
const glm::vec3 kZero{0, 0, 0};
constexpr std::int32_t kEnemySlot = 1;
constexpr float kIndicatorSeconds = 0.1f;
constexpr float kCastTurnSeconds = 0.1f;
constexpr float kExitTurnSeconds = 0.2f;
// Metres added to a target's half width before the skill's range is counted; kMinReach is the
// least range a skill is credited with.
constexpr float kChaseLimit = 0.5f;
constexpr float kMinReach = 1.5f;
// Base attacks stop short of their reach: a flying one, and the run before one.
constexpr float kShortReach = 0.7f;
constexpr float kFlyingSpeed = 1;
constexpr std::int32_t kLastBaseAttackId = 11;
constexpr float kStopDistance = 0.1f;
constexpr float kGroundHeightLimit = 1;
constexpr float kAutoWalkReach = 1.5f;
constexpr std::uint8_t kTurnType = 1;
// Releasing the stick is inferred from silence: with the last move in frame 100, the stick still
// counts as held in frame 102 and no longer in 103.
constexpr int kFramesOfJoystick = 2;

float Now() { return FrameClock::Now(); }

SkillIndicator* Indicator() {
    ActBatBehavior* scene = ActBatBehavior::Instance();
    return scene ? &scene->indicator : nullptr;
}

// Whole centimetres for the wire: truncated toward zero and held inside int32.
std::int32_t Centimetres(float metres) {
    // Worked out in double so that large coordinates don't overflow before the clamp: 1.239 metres
    // becomes 123, and -1.239 becomes -123. NaN would pass through the clamp unchanged, hence the
    // separate answer.
    const double cm = std::trunc(static_cast<double>(metres) * 100.0);
    if (std::isnan(cm)) return 0;
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::clamp(cm, kMin, kMax));
}

const BallisticData* FirstBallistic(const SkillItem* skill) {
    if (!skill || !skill->attackData || skill->attackData->ballistic.empty()) return nullptr;
    return &skill->attackData->ballistic.front();
}

bool IsMonsterOrBoss(IEntityChar& target) {
    return HasAny(target.type(), IdentityType::monster | IdentityType::boss);
}

// Height is left out, so a target on a step or a slope isn't judged farther away than it is on the
// ground.
float Planar(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// The angle in degrees between the forward and the way to the point, on the ground.
float AngleTo(const host::Transform& from, const glm::vec3& point) {
    glm::vec3 forward = from.Forward();
    glm::vec3 way = point - from.Position();
    forward.y = 0;
    way.y = 0;
    // Standing on the point, or facing straight up or down, leaves no direction to compare. It
    // counts as already facing, and normalising a zero vector is avoided.
    if (glm::length(way) < 1e-5f || glm::length(forward) < 1e-5f) return 0;
    // Rounding can push the product of two unit vectors just past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(glm::normalize(forward), glm::normalize(way)), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

}  // namespace

LocalCtrl::LocalCtrl(IEntityChar& owner, bool /*offline*/) : entity(owner) {}

// The timer and several of the turns hold callbacks that capture this object, so all of them are
// stopped before it goes.
LocalCtrl::~LocalCtrl() {
    if (_baseAttackIndicatorTimer) EasyTimer::Cancel(_baseAttackIndicatorTimer);
    rotationTweener.Kill();
    prepareTweener_.Kill();
    serverTurnTweener_.Kill();
    endTurnTweener_.Kill();
    exitTurnTweener_.Kill();
}

ActController* LocalCtrl::actCtrl() const { return entity.ActCtrl(); }
BatController* LocalCtrl::batCtrl() const { return entity.BatCtrl(); }

bool LocalCtrl::IsSelf() const { return HasAny(entity.type(), IdentityType::self); }
bool LocalCtrl::Stale() const { return entity.IsDirty(true); }

glm::vec3 LocalCtrl::HeroPos() const {
    host::Transform* trans = entity.Trans();
    return trans ? trans->Position() : kZero;
}

// Without a model the last direction known from the server stands in.
float LocalCtrl::HeroYaw() const {
    host::Transform* trans = entity.Trans();
    return trans ? host::RotationToHeading(trans->Rotation()) : entity.SrvDir();
}

// Also refreshes _hasCamera, so a caller has to call this first and then test the flag before
// trusting the yaw.
float LocalCtrl::CameraYaw() {
    const auto& camera = HeroControlSeams::Instance().cameraDegree;
    _hasCamera = camera.Filled();
    return static_cast<float>(camera());
}

void LocalCtrl::ClearEnemySlot() { entity.Targets()[kEnemySlot].reset(); }

// Forgets the pending cast and its target; the walk already ordered isn't stopped here.
void LocalCtrl::DropApproach() {
    _checkRuntoStatus = nullptr;
    ClearEnemySlot();
}

// How near the hero must come to a target's centre, not counting the skill's range. Monsters and
// bosses add half their width: one 3 metres wide with a margin of 0.5 gives 1.5 + 0.5 = 2 metres.
// Other targets, and a bare point with id -1, get the margin alone.
float LocalCtrl::TargetReach(std::int32_t targetId, float margin, float withoutRenderer) const {
    if (targetId == -1) return margin;
    IEntityChar* target = ActBatSysUtils::GetEntityById(targetId, false);
    if (!target || !IsMonsterOrBoss(*target)) return margin;
    host::Renderer* renderer = target->Renderer();
    if (!renderer) {
        DebugUtil::log("entity " + std::to_string(targetId) + " no renderer", DebugUtil::INFO);
        return withoutRenderer;
    }
    return renderer->GetBounds().Extents().x + margin;
}

// The move statuses

void LocalCtrl::initBattleMoveStates() {
    // Fills the table of move states that ChangeMoveStatus names. Their callbacks capture this
    // object and so depend on it staying alive.
    BatController* battle = batCtrl();
    if (!battle) return;
    auto& states = battle->moveStates;
    states[BattleMoveStatus::none] = BattleMoveState(BattleMoveStatus::none);

    BattleMoveState run(BattleMoveStatus::run);
    run.StartCallback = [this] {
        ActController* actions = actCtrl();
        if (!actions) return;
        if (ActState* running = actions->GetActionById(static_cast<std::int32_t>(ActionID::actrun))) {
            actions->InternalChangeAct(running);
            if (host::Animator* animator = entity.Aanimator()) animator->SetInteger("MoveSubType", 2);
        }
    };
    // True lets processBattleMove fit the step to the walkable ground, as it does for castingMove.
    run.UpdateCallback = [this](float dt) { processBattleMove(dt, true); };
    run.EndCallback = [this] {
        if (host::Animator* animator = entity.Aanimator()) animator->SetInteger("MoveSubType", 0);
    };
    states[BattleMoveStatus::run] = run;

    BattleMoveState casting(BattleMoveStatus::castingMove);
    casting.UpdateCallback = [this](float dt) { processBattleMove(dt, true); };
    states[BattleMoveStatus::castingMove] = casting;

    // Has no update of its own because the tween started in OnMove does the turning. Leaving the
    // state stops that tween and reports the final yaw.
    BattleMoveState rotate(BattleMoveStatus::castingRotate);
    rotate.EndCallback = [this] { requestEndChangeDir(); };
    states[BattleMoveStatus::castingRotate] = rotate;

    BattleMoveState lash(BattleMoveStatus::serverLash);
    // A displacement given by castMove goes straight to its destination without being fitted to
    // the ground.
    lash.UpdateCallback = [this](float dt) { processBattleMove(dt, false); };
    states[BattleMoveStatus::serverLash] = lash;
}

// The frame

void LocalCtrl::Update(float deltaTime) {
    if (IsSelf()) {
        // A base attack pressed too early is tried again on each frame until it is cast, replaced
        // by another order or too old for the combo.
        if (cachedInputAttack) TryRequestBaseAttack();
        if (FrameClock::FrameCount() - _lastInputFrame > kFramesOfJoystick) _onJoystick = false;
        if (_pauseAutoAttackLeftTime > 0) {
            _pauseAutoAttackLeftTime -= deltaTime;
            // The pause runs out on its own, but fighting resumes only if automatic battle is
            // still switched on.
            if (_pauseAutoAttackLeftTime <= 0 && _isAutoBattle) StartAutoAttack();
        }
    }
    // The server's turn moves the model; the server direction follows it.
    if (serverTurnTweener_) entity.SrvDir(HeroYaw());
    if (_checkRuntoStatus) {
        // The check may replace or drop itself.
        const std::function<void()> check = _checkRuntoStatus;
        check();
    }
    // Comes after the approach check, so the automatic battle sees the result of a cast that check
    // may have started in this frame.
    if (_autoBattleCtrl && !Stale()) _autoBattleCtrl->Update(deltaTime);
}

// The base-attack combo

std::int32_t LocalCtrl::_NextAttackNum() {
    // Reading the number can change it: after too long a gap the combo starts over and a
    // remembered press is dropped.
    if (Now() - _lastInputAttackTime > kComboResetTime) {
        cachedInputAttack = false;
        _nextAttackNum = ATTACK_01_INT;
    }
    return _nextAttackNum;
}

void LocalCtrl::_NextAttackNum(std::int32_t value) {
    // Stamps the time on each call, which both keeps the combo alive and restarts the interval
    // that TryRequestBaseAttack waits for.
    _lastInputAttackTime = Now();
    ActController* actions = actCtrl();
    const std::int32_t count = actions && actions->actionCfg ? actions->actionCfg->attackActCount : 0;
    // Past the last attack the combo wraps round. With five attacks, the first number plus 5
    // becomes the first again; with a count of 0 it stays on the first.
    _nextAttackNum = value >= ATTACK_01_INT + count ? ATTACK_01_INT : value;
}

float LocalCtrl::BaseAttackInterval(bool isChase) const {
    ActController* actions = actCtrl();
    // The interval that depends on the attack's duration applies only while the stick steers and
    // the skill doesn't chase.
    if (isChase || !_onJoystick || !actions) return _REQUEST_INTERVAL;
    return baseAttackDuration + actions->moveAttackInterval;
}

void LocalCtrl::TryRequestBaseAttack() {
    ActController* actions = actCtrl();
    BatController* battle = batCtrl();
    if (!actions || !battle) return;
    ActState* action = actions->GetActionById(_NextAttackNum());
    if (!action) return;
    // Each press restarts the timer, so the indicator is followed up 0.1 seconds after the last
    // press and not after the first.
    if (_baseAttackIndicatorTimer) {
        EasyTimer::Cancel(_baseAttackIndicatorTimer);
        _baseAttackIndicatorTimer.reset();
    }
    SkillItem* skill = action->CurBindSkill();
    // A combo step without a bound skill can't be cast, so the next press begins at the first
    // attack.
    if (!skill) {
        _NextAttackNum(ATTACK_01_INT);
        return;
    }
    battle->SwitchIndicatorOpen(skill->key.attackId, true);
    _baseAttackIndicatorTimer = EasyTimer::Start(kIndicatorSeconds, [this] {
        _baseAttackIndicatorTimer.reset();
        if (SkillIndicator* indicator = Indicator()) indicator->GetTarget(entity, false);
    });
    // Checked after the indicator is opened, so the player sees the range even when the attack is
    // refused.
    if (battle->CheckCurAbnormal(AbnormalType::notAttack)) return;
    // Measured from the last change of the combo number, not from the last press, so pressing
    // faster doesn't push the attack back.
    if (Now() - _lastInputAttackTime < BaseAttackInterval(skill->_isChaseMode)) return;
    BaseAttack(action, true);
}

// True only when the action was accepted now. Starting a run towards the target answers false, and
// the check left by StartApproach calls this again on arrival.
bool LocalCtrl::BaseAttack(ActState* action, bool canEmptyCast) {
    if (!action) return false;
    if (host::Facade* facade = host::Facade::Current())
        if (auto* role = facade->RetrieveProxy<RoleInfoProxy>(); role && role->isRoleInLockSKill())
            return false;
    SkillItem* skill = action->CurBindSkill();
    const std::int32_t actionId = static_cast<std::int32_t>(action->actionId);
    switch (SkillSelector(skill, true, canEmptyCast)) {
        case SkillSelectResult::DirectCast: {
            if (TryChangeAction(actionId, nullptr, false)) {
                // The combo moves on only once the change was accepted, so a refused press repeats
                // the same step.
                _NextAttackNum(actionId + 1);
                cachedInputAttack = false;
                return true;
            }
            ActController* actions = actCtrl();
            const ActState* running = actions ? actions->curAction : nullptr;
            // The running action has an interrupt entry for this attack but isn't letting it in
            // yet. The press is remembered under the same number, and Update tries it again after
            // the interval.
            if (running && running->_interruptCheckDic.count(actionId) != 0) {
                _NextAttackNum(actionId);
                cachedInputAttack = true;
            }
            return false;
        }
        case SkillSelectResult::RunToCast:
            StartApproach(skill, action, ApproachKind::BaseAttack, 0, nullptr, nullptr);
            return false;
        case SkillSelectResult::Failed:
            break;
    }
    return false;
}

// Skill casts

bool LocalCtrl::TryCastSkill(std::int32_t skillId, std::function<void()> onSuccess,
                             std::function<void()> onFailed, bool recursion, bool ignoreAbnormal) {
    // Asking for a skill replaces a remembered base attack, which could otherwise cut in during
    // the following frames.
    cachedInputAttack = false;
    BatController* battle = batCtrl();
    ActController* actions = actCtrl();
    if (!battle) return false;
    if (!ignoreAbnormal && battle->CheckCurAbnormal(AbnormalType::notAttack | AbnormalType::notSpell))
        return false;

    SkillItem* skill = actions ? actions->GetBindSkill(skillId, true) : nullptr;
    // An attack no action of the model fires: only the server plays it.
    std::unique_ptr<SkillItem> unbound;
    if (!skill) {
        // This item is owned here and dies on return. That works because the approach keeps the
        // skill's id, not the pointer, and looks the item up again on arrival.
        unbound = SkillHelper::GetDefaultSkillItem(skillId);
        skill = unbound.get();
    }
    if (!skill) return false;

    switch (SkillSelector(skill, false, true)) {
        case SkillSelectResult::Failed:
            // A healing skill without a target tells the player why nothing happened; other skills
            // fail silently here.
            if (const BallisticData* first = FirstBallistic(skill);
                first && first->selectTargetType == SkillSelectAI::healTarget)
                PopTips::ShowPopTips("当前范围内没有低血量的目标!");
            return false;
        case SkillSelectResult::DirectCast:
            if (!unbound) {
                if (TryChangeAction(static_cast<std::int32_t>(skill->key.actId), onSuccess, false))
                    return true;
                // Set for casts that come from an approach: a refused one waits on the running
                // action and is tried once more, with the flag off so that it can't queue itself
                // again.
                if (!recursion) return false;
                if (ActState* running = actions ? actions->curAction : nullptr) {
                    running->onComboNextAct = [this, running, skillId, onSuccess, onFailed] {
                        running->onComboNextAct = nullptr;
                        TryCastSkill(skillId, onSuccess, onFailed, false, false);
                    };
                }
                return false;
            }
            // There is no action to play, so the request alone is the cast, and onSuccess, which
            // belongs to an action's beginning, isn't run.
            RequestServer(skill);
            return true;
        case SkillSelectResult::RunToCast:
            StartApproach(skill, nullptr, ApproachKind::Skill, skillId, onSuccess, onFailed);
            // True means the run has begun, not the cast; onSuccess follows later if the action
            // starts.
            return true;
    }
    return false;
}

LocalCtrl::SkillSelectResult LocalCtrl::SkillSelector(SkillItem* skill, bool isBaseAttack,
                                                      bool usefulEmptyCast) {
    // Any cast, base attacks included, ends the dragging of a skill button.
    if (BatController* battle = batCtrl()) battle->_curDragingSkill = nullptr;
    if (!skill) return SkillSelectResult::Failed;
    if (!isBaseAttack) {
        if (SkillIndicator* indicator = Indicator()) {
            // A cancelled drag still asks the indicator for its target once, with false, and then
            // gives the cast up. Base attacks skip the indicator altogether.
            if (indicator->hasCancle) {
                indicator->GetTarget(entity, false);
                return SkillSelectResult::Failed;
            }
            indicator->GetTarget(entity, true);
        }
    }
    return AISelectTarget(skill, usefulEmptyCast);
}

// Target choice

LocalCtrl::SkillSelectResult LocalCtrl::AISelectTarget(SkillItem* skill, bool usefulEmptyCast) {
    // Fills the skill's target list and says whether the cast can start from here. On success
    // list[0] holds the target or point, _castFaceTarget the same position and _casterNewPos the
    // caster's place; the approach and the server request read them afterwards.
    BatController* battle = batCtrl();
    if (!battle || !skill) return SkillSelectResult::Failed;
    std::vector<BattleTarget>& list = battle->skillTargetsDic[skill->key];
    // One entry for each ballistic and at least one, so list[0] exists even for a skill without
    // any.
    if (list.empty()) {
        const std::size_t count = skill->attackData ? skill->attackData->ballistic.size() : 0;
        list.assign(std::max<std::size_t>(count, 1), BattleTarget());
    }
    SkillHelper::AutoGetTarget(*skill, true, entity, list, _curTargetId, -1, SkillSelectAI::max,
                               IdentityType::max);

    const bool valid = list[0].IsValid();
    bool forceChase = false;
    // For a chasing skill the stick overrides even a target that was found, and the cast goes
    // where the player steers. For other skills the stick only replaces a missing target.
    if (skill->_isChaseMode) {
        glm::vec3 point = list[0].pos;
        // Forcing skips the range test further down, since a point just ahead of the hero needs no
        // run.
        forceChase = !valid && CanEmptyCast(skill, usefulEmptyCast, point);
        if (!valid && forceChase) list[0] = BattleTarget(-1, point);
        if (_onJoystick) {
            list[0] = BattleTarget(-1, _curInputLookAtPos);
            forceChase = true;
        }
    } else {
        if (!valid) {
            glm::vec3 point = list[0].pos;
            // Without a target and without leave to cast at nothing the choice ends here. The
            // automatic battle passes false for that leave and so doesn't strike at thin air.
            if (!CanEmptyCast(skill, usefulEmptyCast, point)) return SkillSelectResult::Failed;
            list[0] = BattleTarget(-1, point);
            if (_onJoystick) list[0] = BattleTarget(-1, _curInputLookAtPos);
        }
    }

    // Worked out after the replacements above, because a bare point has no width to add.
    float chaseLimit = TargetReach(list[0].id, kChaseLimit, 1);
    if (!SkillHelper::GetActualFirePos(*skill, entity, forceChase, list, _casterNewPos, chaseLimit)) {
        // The old position is wiped so that a failed choice can't be mistaken for a goal by code
        // that reads it later.
        _castFaceTarget = kZero;
        return SkillSelectResult::Failed;
    }
    _castFaceTarget = list[0].pos;

    // A run is ordered only when the player isn't steering; with the stick held the cast happens
    // on the spot.
    if (!forceChase && !_onJoystick) {
        float factor = 1;
        const BallisticData* first = FirstBallistic(skill);
        const bool baseAttack =
            skill->actData && static_cast<std::int32_t>(skill->key.actId) <= kLastBaseAttackId;
        // A flying base attack must be nearer than its full reach. With range 10 and a plain
        // target the limit is 0.7 * (0.5 + 10) = 7.35 metres, and beyond that the hero runs first.
        if (baseAttack && first && first->moveSpeed >= kFlyingSpeed) factor = kShortReach;
        // A ballistic that doesn't move reaches farther by its own bound, which is kept in
        // centimetres.
        if (first && first->moveSpeed == 0) chaseLimit += first->collisionBound.x * 0.01f;
        if (Planar(HeroPos(), _castFaceTarget) > factor * (chaseLimit + std::max(skill->range, kMinReach)))
            return SkillSelectResult::RunToCast;
    }
    // Stored under the action id, with the caster's place worked out for this very cast.
    if (skill->actData) battle->hitMoveDesDic[static_cast<std::int32_t>(skill->key.actId)] = _casterNewPos;
    return SkillSelectResult::DirectCast;
}

bool LocalCtrl::CanEmptyCast(SkillItem* skill, bool supportEmptyCast, glm::vec3& point) const {
    if (!supportEmptyCast || !skill || !skill->actData) return false;
    // A skill that locks on needs somebody to lock on to, so it can't be cast at a point.
    if (skill->actData->indicatorType == SkilllIndicatorType::lockTarget) return false;
    host::Transform* trans = entity.Trans();
    // One metre ahead of the hero, or along the world's z axis without a model. The point is
    // written only when the answer is true.
    point = HeroPos() + (trans ? trans->Forward() : glm::vec3(0, 0, 1));
    return true;
}

// Finds a place to walk to, under another range, choice rule or target kind than the skill's own.
// The result goes into _castFaceTarget, and a failure leaves zero there. With realCast it is
// checked as a firing position instead.
bool LocalCtrl::AICustomSelectTarget(SkillItem* skill, float overrideSearchRange, SkillSelectAI overrideAI,
                                     IdentityType overrideType, bool realCast) {
    BatController* battle = batCtrl();
    if (!battle || !skill) return false;
    std::vector<BattleTarget>& list = battle->skillTargetsDic[skill->key];
    if (list.empty()) {
        const std::size_t count = skill->attackData ? skill->attackData->ballistic.size() : 0;
        list.assign(std::max<std::size_t>(count, 1), BattleTarget());
    }
    SkillHelper::AutoGetTarget(*skill, true, entity, list, _curTargetId, overrideSearchRange, overrideAI,
                               overrideType);
    if (realCast) {
        if (!SkillHelper::GetActualFirePos(*skill, entity, false, list, _casterNewPos, kAutoWalkReach)) {
            _castFaceTarget = kZero;
            return false;
        }
        _castFaceTarget = list[0].pos;
        return true;
    }
    const BattleTarget& first = list[0];
    IEntityChar* target = first.id != -1 ? ActBatSysUtils::GetEntityById(first.id, false) : nullptr;
    // Large targets are approached to their edge, not their centre, because the centre may lie
    // inside the model.
    if (target && IsMonsterOrBoss(*target) && first.pos != kZero) {
        const float reach = TargetReach(first.id, kChaseLimit, 1);
        const glm::vec3 hero = HeroPos();
        const float distance = glm::length(first.pos - hero);
        if (distance > reach) {
            // Goes along the line to the target and stops short by the reach: at 10 metres with a
            // reach of 2 the goal lies 8 metres away. The branch also guarantees a distance above
            // zero for the normalising.
            _castFaceTarget = hero + glm::normalize(first.pos - hero) * (distance - reach);
            if (host::NavMesh* mesh = host::NavMesh::Active()) {
                host::NavMeshHit hit;
                // The shortened point may fall off the walkable ground, so the nearest point on
                // the mesh is taken when there is one.
                if (mesh->SamplePosition(_castFaceTarget, hit, SkillHelper::kNearestWalkable))
                    _castFaceTarget = hit.position;
            }
        } else {
            _castFaceTarget = first.pos;
        }
        return true;
    }
    // No monster and no position means nothing was found. Any other target, such as a player, is
    // walked to at its exact position.
    if (first.pos == kZero) {
        _castFaceTarget = kZero;
        return false;
    }
    _castFaceTarget = first.pos;
    return true;
}

// The run before a cast

void LocalCtrl::StartApproach(SkillItem* skill, ActState* action, ApproachKind kind, std::int32_t skillId,
                              std::function<void()> onSuccess, std::function<void()> onFailed) {
    BatController* battle = batCtrl();
    if (!battle || !skill) return;
    // Uses the list that AISelectTarget has just filled. Without an entry there is nowhere to run,
    // and no check is set.
    const auto found = battle->skillTargetsDic.find(skill->key);
    if (found == battle->skillTargetsDic.end() || found->second.empty()) return;
    // Copied out, since a later search for the same skill rewrites the list while the hero is
    // still running.
    const glm::vec3 destination = found->second[0].pos;
    const std::int32_t targetId = found->second[0].id;
    const float radius = TargetReach(targetId, kChaseLimit, kChaseLimit);
    const float reach = radius + std::max(skill->range, kMinReach);
    // Ordered before the check is stored. MoveToPoint drops a pending approach through MoveGate,
    // so if the walk passes through there, the other order would lose the check.
    entity.MovePoint(destination);

    if (kind == ApproachKind::BaseAttack) {
        _checkRuntoStatus = [this, destination, targetId, reach, action] {
            IEntityChar* target = targetId != -1 ? ActBatSysUtils::GetEntityById(targetId, false) : nullptr;
            // Follows a moving target, and falls back to the first destination once the target
            // can't be found.
            const glm::vec3 goal = target && target->Trans() ? target->Trans()->Position() : destination;
            if (Stale()) return;
            // Base attacks wait until the hero is well inside: with range 3 the reach is 3.5, and
            // the attack starts within 2.45 metres.
            if (Planar(HeroPos(), goal) > reach * kShortReach) return;
            // Cleared before the attack because BaseAttack may set a new approach, which clearing
            // afterwards would wipe out.
            _checkRuntoStatus = nullptr;
            entity.Targets()[kEnemySlot] = BattleTarget(targetId, goal);
            BaseAttack(action, true);
        };
        return;
    }
    _checkRuntoStatus = [this, destination, targetId, reach, skillId, onSuccess, onFailed] {
        IEntityChar* target = targetId != -1 ? ActBatSysUtils::GetEntityById(targetId, false) : nullptr;
        // Unlike a base attack, a skill gives up when its target has gone; a bare point, id -1,
        // has nobody to lose.
        if (Stale() || (targetId != -1 && (!target || target->IsDirty(true)))) {
            DropApproach();
            return;
        }
        const glm::vec3 goal = target && target->Trans() ? target->Trans()->Position() : destination;
        if (Planar(HeroPos(), goal) > reach) return;
        _checkRuntoStatus = nullptr;
        // Passed on as a point without an id, so the retry aims at where the target stands now.
        entity.Targets()[kEnemySlot] = BattleTarget(-1, goal);
        TryCastSkill(skillId, onSuccess, onFailed, true, false);
    };
}

// Starting the action

bool LocalCtrl::TryChangeAction(std::int32_t targetActionID, std::function<void()> onActBegin, bool legacy) {
    // Decides whether the running action may be replaced. A turn before a cast blocks everything;
    // an action that is enabled and not always interruptible gives way in its interrupt window,
    // once its cast is over, or to an action of a higher level.
    ActController* actions = actCtrl();
    if (!actions || Stale() || actions->inPrepareAct != ActionID::max) return false;
    const ActState* running = actions->curAction;
    if (running && running->data && running->enable && !running->data->alwaysCanBeInterrupt) {
        // Ids below 2 can't break into such an action, whatever their level.
        if (targetActionID < 2) return false;
        if (!running->CheckInInterruptStatus(targetActionID) &&
            !running->GetInternalStatus(ActInternalStatus::overCast)) {
            const ActState* target = actions->GetActionById(targetActionID);
            // Equal levels are refused: against a running level 3, another 3 has to wait while a 4
            // breaks in.
            if (!target || !target->data || target->data->level <= running->data->level) return false;
        }
    }
    return CastSkillAction(targetActionID, std::move(onActBegin), legacy);
}

// Clears whatever still turns the model, so that an old tween can't pull against the next action
// or turn.
void LocalCtrl::KillHeroTweens() {
    rotationTweener.Kill();
    serverTurnTweener_.Kill();
    endTurnTweener_.Kill();
    // A turn cut short before its cast gives the wait back and plays nothing.
    if (prepareTweener_) {
        prepareTweener_.Kill();
        // Left set, inPrepareAct would go on refusing actions in TryChangeAction and moves in
        // OnMove and MoveToPoint.
        if (ActController* actions = actCtrl()) actions->inPrepareAct = ActionID::max;
        entity.SrvDir(HeroYaw());
    }
    prepareTweener_ = {};
    // Cut short, the turn out of battle still leaves the hero facing the steering point.
    if (exitTurnTweener_) {
        // Killed before the model is faced, so that no later step of the tween overwrites the
        // final direction.
        exitTurnTweener_.Kill();
        FaceExitLook();
    }
    exitTurnTweener_ = {};
    if (host::Transform* trans = entity.Trans())
        host::TweenManager::Instance().KillTweensOf(&trans->GetGameObject());
}

void LocalCtrl::FaceExitLook() {
    if (host::Transform* trans = entity.Trans())
        trans->LookAt(glm::vec3(exitLook_.x, trans->Position().y, exitLook_.z));
}

void LocalCtrl::PlayAndRequest(ActState* action, std::function<void()> onActBegin, bool legacyPlay) {
    ActController* actions = actCtrl();
    if (!actions) return;
    // The action plays at once, without waiting for the server's answer.
    actions->InternalChangeAct(action, std::move(onActBegin), legacyPlay);
    SkillItem* skill = action->CurBindSkill();
    // Nothing is sent for an action without a skill or for an entity that fights offline.
    if (skill && entity.SyncMode() != BattleSyncMode::offline) RequestServer(skill);
}

bool LocalCtrl::CastSkillAction(std::int32_t actionID, std::function<void()> onActBegin, bool legacyPlay) {
    ActController* actions = actCtrl();
    if (!actions) return false;
    // Turns and walking end before the new action looks at the direction, so the angle below is
    // measured on a model at rest.
    KillHeroTweens();
    entity.MoveStop(true);
    ActState* action = actions->GetActionById(actionID);
    // The hero has already been stopped, so an unknown action puts it into the idle state rather
    // than leaving it in between.
    if (!action) {
        if (auto* wrap = dynamic_cast<CharacterWrap*>(&entity)) wrap->ToIdleState();
        return false;
    }
    if (entity.BaseState() != FSMStatus::battle)
        if (auto* wrap = dynamic_cast<CharacterWrap*>(&entity)) wrap->ToBattleState();

    host::Transform* trans = entity.Trans();
    // A deviation below one degree isn't worth a turn; from there on the hero turns for 0.1
    // seconds first and plays the action afterwards.
    if (trans && action->CurBindSkill() && AngleTo(*trans, _castFaceTarget) >= 1) {
        // Reserves the action for the length of the turn. OnComplete gives it back, and
        // KillHeroTweens does so when the turn is cut short.
        actions->inPrepareAct = static_cast<ActionID>(actionID);
        const glm::vec3 look(_castFaceTarget.x, trans->Position().y, _castFaceTarget.z);
        auto turn = host::Tweens::LookAt(*trans, look, kCastTurnSeconds);
        turn->OnComplete([this, actions, action, onActBegin, legacyPlay] {
            prepareTweener_ = {};
            // Released before the action is played, so its begin callback already finds the
            // controller free.
            actions->inPrepareAct = ActionID::max;
            entity.SrvDir(HeroYaw());
            PlayAndRequest(action, onActBegin, legacyPlay);
        });
        prepareTweener_ = host::TweenManager::Instance().Start(turn);
        // True although the action hasn't begun: if something cuts the turn short, neither the
        // action nor the request follows.
        return true;
    }
    PlayAndRequest(action, std::move(onActBegin), legacyPlay);
    return true;
}

// Sends the target, the attack and two ground positions as whole centimetres; heights aren't sent.
// The caster's place and the target list must come from the selection made for this cast.
void LocalCtrl::RequestServer(SkillItem* skill) {
    BatController* battle = batCtrl();
    if (!skill || !battle) return;
    // The first displacement among the action's pose events is started locally before the request
    // goes out.
    if (skill->actData && !skill->actData->poseEventDatas.empty())
        battle->OnForcemove(skill->actData->poseEventDatas.front(), _casterNewPos, _castFaceTarget, nullptr,
                            -1);
    BattleTarget target;
    if (const auto found = battle->skillTargetsDic.find(skill->key);
        found != battle->skillTargetsDic.end() && !found->second.empty())
        target = found->second.front();
    Message::BattleMessage::RequestAttack(target.id, skill->key.attackId, Centimetres(target.pos.x),
                                          Centimetres(target.pos.z), Centimetres(_casterNewPos.x),
                                          Centimetres(_casterNewPos.z));
    // The enemy slot was filled for this one cast by the approach, so it is emptied and the next
    // cast chooses afresh.
    ClearEnemySlot();
}

// The joystick and moves in battle

// A move is answered here before the battle's own rules: true leaves it to the world's walk, false
// refuses it; none lets the battle decide.
std::optional<bool> LocalCtrl::MoveGate() {
    // Any new move cancels the pending approach, even one refused just below: the player has
    // decided otherwise.
    DropApproach();
    BatController* battle = batCtrl();
    if (!battle || !actCtrl()) return true;
    // Both states refuse the move, but only notMove also halts the hero; under forceMove stopping
    // would break off the displacement in progress.
    if (battle->CheckCurAbnormal(AbnormalType::notMove)) {
        entity.MoveStop(true);
        return false;
    }
    if (battle->CheckCurAbnormal(AbnormalType::forceMove)) return false;
    if (entity.BaseState() != FSMStatus::battle) return true;
    // Reached only with a BatController and an action controller present, which is why the callers
    // use both without testing them.
    return std::nullopt;
}

bool LocalCtrl::OnMove(const glm::vec2& vect2) {
    const float yaw = CameraYaw();
    // Answers before MoveGate, so without a camera the move is left to the world's walk and a
    // pending approach stays.
    if (!_hasCamera) return true;
    if (const std::optional<bool> answer = MoveGate()) return *answer;
    BatController* battle = batCtrl();
    ActController* actions = actCtrl();

    // Noted before any refusal below, so target selection knows where the player steers even while
    // the action doesn't allow moving.
    _onJoystick = true;
    _lastInputFrame = FrameClock::FrameCount();
    // The joystick's x is screen right and y screen up; the camera's yaw turns them into the world.
    const glm::vec3 offset = host::HeadingToRotation(yaw) * glm::vec3(vect2.x, 0, vect2.y);
    const glm::vec3 hero = HeroPos();
    _curInputLookAtPos = hero + offset;

    if (actions->inPrepareAct != ActionID::max) return false;
    const ActState* running = actions->curAction;
    const float rotaSpeed = running && running->data ? running->data->rotaSpeed : 0;
    // An action with a turning rate lets the hero turn but not walk.
    if (rotaSpeed != 0) {
        host::Transform* trans = entity.Trans();
        if (trans) {
            rotationTweener.Kill();
            const float angle = AngleTo(*trans, _curInputLookAtPos);
            const glm::vec3 look(_curInputLookAtPos.x, hero.y, _curInputLookAtPos.z);
            // Time is angle over rate, so the turn keeps its pace: 90 degrees at a rate of 180
            // take half a second.
            auto turn = host::Tweens::LookAt(*trans, look, angle / std::abs(rotaSpeed));
            // The link is asked on every step of the turn: each step reports the yaw.
            turn->SetLink([this, object = host::Handle<host::GameObject>(&trans->GetGameObject())] {
                if (!object) return false;
                requestCurDir();
                return true;
            });
            rotationTweener = host::TweenManager::Instance().Start(turn);
        }
        requestStartChangeDir(MapUtil::getDegree(hero.x, hero.z, _curInputLookAtPos.x, _curInputLookAtPos.z),
                              rotaSpeed, kTurnType);
        battle->ChangeMoveStatus(BattleMoveStatus::castingRotate);
        return false;
    }
    // The action carries the hero along. The stick bends its course by setting a new destination,
    // and processBattleMove takes the steps.
    if (running && running->velocity > 0) {
        const glm::vec3 way = _curInputLookAtPos - hero;
        if (glm::length(way) > 1e-5f) entity.MovingDirect(glm::normalize(way));
        entity.SrvDir(MapUtil::getDegree(hero.x, hero.z, _curInputLookAtPos.x, _curInputLookAtPos.z));
        entity.MovingPos(_curInputLookAtPos);
        battle->ChangeMoveStatus(BattleMoveStatus::castingMove);
        return false;
    }
    if (battle->CanRun()) {
        actions->exitAnim = "Run";
        // Running off drops a remembered base attack, so it doesn't fire in the middle of the run.
        cachedInputAttack = false;
        return true;
    }
    return false;
}

bool LocalCtrl::MoveToPoint(const glm::vec3& destination, bool castMove) {
    if (const std::optional<bool> answer = MoveGate()) return *answer;
    BatController* battle = batCtrl();
    ActController* actions = actCtrl();
    if (actions->inPrepareAct != ActionID::max) return false;
    const ActState* running = actions->curAction;
    // castMove wins over the running action's own movement and uses the status that isn't fitted
    // to the ground.
    if (castMove || (running && running->velocity > 0)) {
        battle->ChangeMoveStatus(castMove ? BattleMoveStatus::serverLash : BattleMoveStatus::castingMove);
        entity.MovingPos(destination);
        return false;
    }
    if (battle->CanRun()) {
        actions->exitAnim = "Run";
        return true;
    }
    return false;
}

// Leaving the status runs its end callback where it has one; the server is told only when asked
// to.
void LocalCtrl::OnRunStop(bool sync) {
    if (BatController* battle = batCtrl()) battle->ChangeMoveStatus(BattleMoveStatus::none);
    if (sync) entity.SyncStop();
}

void LocalCtrl::processBattleMove(float deltaTime, bool adjustGround) {
    BatController* battle = batCtrl();
    ActController* actions = actCtrl();
    host::Transform* trans = entity.Trans();
    if (!battle || !actions || !trans) return;
    // Standing, turning on the spot and the turn before a cast all leave the position alone.
    if (battle->battleMoveStatus == BattleMoveStatus::none ||
        battle->battleMoveStatus == BattleMoveStatus::castingRotate || actions->inPrepareAct != ActionID::max)
        return;
    const glm::vec3 target = entity.MovingPos();
    if (target == kZero) return;
    const glm::vec3 hero = trans->Position();
    const glm::vec3 way = target - hero;
    const float distance = glm::length(way);
    if (distance <= kStopDistance) return;
    // The smoothed frame time evens out the steps; the plain one stands in while no smoothed value
    // is available.
    const float smoothed = FrameClock::SmoothDelta() > 0 ? FrameClock::SmoothDelta() : deltaTime;
    // Never goes past the goal: at speed 5 and 0.02 seconds the step is 0.1 metres, or less when
    // less is left.
    const float step = std::min(entity.moveSpeed() * smoothed, distance);
    glm::vec3 next = hero + way / distance * step;
    if (adjustGround) SkillHelper::AdjustNavmeshPos(hero, next, kGroundHeightLimit, false, true);
    trans->SetPosition(next);
    entity.SrvDir(host::RotationToHeading(trans->LocalRotation()));
    // Comes last, after the position and the direction have been brought up to date.
    entity.SyncMove();
}

// Turns

void LocalCtrl::requestStartChangeDir(float targetDir, float speed, std::int32_t type) {
    Message::BattleMessage::RequestStartChangeDir(HeroYaw(), targetDir, speed,
                                                  static_cast<std::uint8_t>(type));
}

void LocalCtrl::requestCurDir() {
    // Stored first, because the message sends the entity's own direction.
    entity.SrvDir(HeroYaw());
    Message::BattleMessage::RequestPosChangeDir(entity.SrvDir());
}

void LocalCtrl::requestEndChangeDir() {
    // Stopped before the yaw is read, so the direction reported as final can't change afterwards.
    rotationTweener.Kill();
    entity.SrvDir(HeroYaw());
    Message::BattleMessage::RequestEndChangeDir(entity.SrvDir());
}

void LocalCtrl::StartChangeDir(float dir, float dirTarget, float speed, float /*type*/) {
    host::Transform* trans = entity.Trans();
    entity.SrvDir(dir);
    if (!trans) return;
    serverTurnTweener_.Kill();
    // The model jumps to the server's starting direction, so the turn covers the same arc as on
    // the server.
    trans->SetRotation(host::HeadingToRotation(dir));
    // The shorter way round at the server's speed; a turn without a usable speed is left to the end.
    const float delta = std::abs(host::NormalizeHeading(dirTarget - dir + 180.0f) - 180.0f);
    // Written as a negated comparison so that a NaN speed is caught along with zero and negative
    // ones.
    if (!(speed > 0) || !std::isfinite(speed) || !std::isfinite(delta)) return;
    // From 350 to 10 degrees the arc is 20 and not 340; at a speed of 40 the turn takes half a
    // second.
    auto turn = host::Tweens::Rotate(*trans, glm::vec3(0, dirTarget, 0), delta / speed);
    turn->SetLink([this, object = host::Handle<host::GameObject>(&trans->GetGameObject())] {
        if (!object) return false;
        entity.SrvDir(HeroYaw());
        return true;
    });
    serverTurnTweener_ = host::TweenManager::Instance().Start(turn);
}

void LocalCtrl::EndChangeDir(float dir) {
    // The stored direction is final at once, while the model takes another 0.1 seconds to get
    // there.
    entity.SrvDir(dir);
    host::Transform* trans = entity.Trans();
    if (!trans) return;
    // Both earlier turns are ended, since two tweens on the same rotation would fight over it.
    serverTurnTweener_.Kill();
    endTurnTweener_.Kill();
    endTurnTweener_ = host::TweenManager::Instance().Start(
        host::Tweens::Rotate(*trans, glm::vec3(0, dir, 0), kCastTurnSeconds));
}

void LocalCtrl::OnExitBattleState() {
    if (!IsSelf()) return;
    if (!joystcCtrl) joystcCtrl = RoleControlProxy::Current();
    // Turns the hero out of battle only while the stick is held; otherwise it keeps the direction
    // of its last action.
    if (!joystcCtrl || !joystcCtrl->isJoyStick) return;
    host::Transform* trans = entity.Trans();
    if (!trans) return;
    // Must come before exitLook_ is set: cutting short an earlier exit turn snaps the hero to the
    // stored point, and with the new point there nothing would be left to turn.
    KillHeroTweens();
    exitLook_ = joystcCtrl->moveVec;
    auto turn = host::Tweens::LookAt(*trans, exitLook_, kExitTurnSeconds);
    turn->OnComplete([this] {
        exitTurnTweener_ = {};
        // The tween aims at the raw point; this last step brings the look down to the hero's own
        // height.
        FaceExitLook();
    });
    exitTurnTweener_ = host::TweenManager::Instance().Start(turn);
}

// Shows nothing until a target list exists for the skill. A bullet index outside the list still
// shows the frame, with the origin as its firing position.
void LocalCtrl::ShowWarningFrame(SkillItem* skill, std::int32_t bulletIndex, float life) {
    BatController* battle = batCtrl();
    if (!skill || !battle) return;
    const auto found = battle->skillTargetsDic.find(skill->key);
    if (found == battle->skillTargetsDic.end()) return;
    glm::vec3 firePos = kZero;
    if (bulletIndex >= 0 && static_cast<std::size_t>(bulletIndex) < found->second.size())
        firePos = found->second[static_cast<std::size_t>(bulletIndex)].pos;
    SkillHelper::ShowWarningFrame(*skill, life, HeroPos(), firePos, bulletIndex);
}

// The automatic battle

void LocalCtrl::SwitchAutoBattle(bool isAuto) {
    // Remembers the player's wish apart from whether the fight is running now; pausing and
    // stopping leave it as it is, and the resume paths ask for it.
    _isAutoBattle = isAuto;
    if (isAuto) {
        StartAutoAttack();
        return;
    }
    if (_autoBattleCtrl) _autoBattleCtrl->Exit();
    _pauseAutoAttackLeftTime = 0;
}

void LocalCtrl::StartAutoAttack() {
    // Created on first use and kept, so progress along the map points outlives a stop.
    if (!_autoBattleCtrl) _autoBattleCtrl = std::make_unique<AutoBattleController>(actCtrl());
    _autoBattleCtrl->Start();
    _pauseAutoAttackLeftTime = 0;
}

// Ends the fight without a timer, so only a later start or ResumeAutoAttack brings it back.
void LocalCtrl::StopAutoAttack() {
    if (_autoBattleCtrl) _autoBattleCtrl->Exit();
    _pauseAutoAttackLeftTime = 0;
}

void LocalCtrl::PauseAutoAttack() {
    if (_autoBattleCtrl) _autoBattleCtrl->Exit();
    // Counted down in Update, which does so only for the player's own hero.
    _pauseAutoAttackLeftTime = PAUSE_AUTOATTACK_LIMITTIME;
}

void LocalCtrl::ResumeAutoAttack() {
    if (_isAutoBattle) StartAutoAttack();
}

void LocalCtrl::SetSkillList() {
    // Before the first start there is no controller to tell; Start builds the lists itself.
    if (_autoBattleCtrl) _autoBattleCtrl->setSkillList();
}
