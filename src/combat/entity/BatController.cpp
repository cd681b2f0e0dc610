/*
 * Drives the combat state of one entity: abnormal flags, stiffness, buffs, forced moves, pose
 * actions, move statuses and the targets of its skills. Update prepares the tables on its first
 * call, then advances stiffness, the forced move, the current move status and finally the
 * controller. Requests from outside are handed to a remote or a local controller, and the remote
 * one takes precedence when both exist. The parts meet in curAbnormalStatus: buffs, stiffness and
 * forced moves raise their own flags there, and each must clear only its own.
 */
#include "combat/entity/BatController.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "combat/GeometryCheckHelper.h"
#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/config/ActionData.h"
#include "combat/config/AttackData.h"
#include "combat/config/PoseEffect.h"
#include "combat/control/LocalCtrl.h"
#include "combat/control/RemoteCtrl.h"
#include "combat/effect/EffectCache.h"
#include "combat/effect/EffectHelper.h"
#include "combat/effect/OnHitEffect.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/entity/IEntityChar.h"
#include "combat/message/ServerBuff.h"
#include "combat/scene/ActBatBehavior.h"
#include "combat/skill/SkillHelper.h"
#include "combat/skill/SkillIndicator.h"
#include "combat/skill/SkillItem.h"
#include "core/data/StaticDataManager.h"
#include "core/records/BuffPo.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "world/characters/Character.h"
#include "world/FrameClock.h"
#include "world/characters/Player.h"

namespace {

// The flash takes 0.2 seconds to rise and 0.2 to fall.
constexpr float kHitColourSeconds = 0.4f;
constexpr float kHitGrey = 0.588f;
constexpr const char* kDefaultHitEffect = "Template/Effect/other/shoujitx_001";
constexpr float kHitEffectOwnedSeconds = 30;
constexpr int kHitEffectPoolSize = 10;
constexpr float kChaseTweenSeconds = 0.3f;
// A server-verified move has passed its point once it is this much farther than a tick before.
constexpr float kPassedSlack = 0.05f;
constexpr float kArrivedDistance = 0.2f;
constexpr float kFollowGapShare = 0.6f;
constexpr std::size_t kMaxBuffsRebuilt = 1000;
constexpr std::size_t kMaxSkillsListed = 1000;

// The flags buffs give; the others follow the forced move and the stiffness.
constexpr AbnormalType kBuffFlags = AbnormalType::notMove | AbnormalType::notAttack | AbnormalType::notSpell;

// The zero vector stands for "no point given" in the forced moves, so a real point exactly at the
// origin reads as none.
bool IsZero(const glm::vec3& v) { return v == glm::vec3(0, 0, 0); }

// Two equal points give the zero vector instead of a division by zero, which would put NaN into
// the velocity and then into the position.
glm::vec3 DirectionOrZero(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    return length > 0 ? d / length : glm::vec3(0, 0, 0);
}

bool IsActionIdMember(int id) {
    // Every configured action id is a member below max; ids the enumeration skips are not.
    if (id < 0 || id >= static_cast<int>(ActionID::max)) return false;
    return ActionMemberName(static_cast<ActionID>(id)) != nullptr;
}

host::GameObject* ObjectOf(IEntityChar& entity) {
    host::Transform* trans = entity.Trans();
    return trans ? &trans->GetGameObject() : nullptr;
}

// Null for an entity that is not a CharacterWrap as well as for a wrap without an actor, so
// callers test the result.
Character* ActorOf(IEntityChar& entity) {
    auto* wrap = dynamic_cast<CharacterWrap*>(&entity);
    return wrap ? wrap->actor() : nullptr;
}

// -1 marks a missing renderer; OnForcemove then falls back to a fixed gap.
float HalfWidth(IEntityChar& entity) {
    host::Renderer* renderer = entity.Renderer();
    return renderer ? renderer->GetBounds().Extents().x : -1;
}

// The indicator is a member of the scene behaviour, so it is fetched for each use and not kept
// beyond the behaviour's life.
SkillIndicator* Indicator() {
    ActBatBehavior* behaviour = ActBatBehavior::Instance();
    return behaviour ? &behaviour->indicator : nullptr;
}

}  // namespace

// Either controller, both or neither may be made. The action controller is read from the entity
// once, here, so it has to exist before this object does; a null one is tolerated by the methods
// that use it. The flash effect also accepts a null model and then has no materials to tint.
BatController::BatController(IEntityChar& entity, bool hasOwnClient, bool hasPuppetClient)
    : entity_(entity), actCtrl_(entity.ActCtrl()) {
    if (hasOwnClient) localCtrl_ = std::make_unique<LocalCtrl>(entity, false);
    if (hasPuppetClient) remoteCtrl_ = std::make_unique<RemoteCtrl>(entity);
    onHitColorEffect_ = std::make_unique<OnHitEffect>(ObjectOf(entity), kHitColourSeconds, ActorOf(entity));
}

// The buffs' effects belong to the entity, which hands them back itself; closing the buffs here
// would play poses on a character whose controllers are going.
BatController::~BatController() = default;

// The tick

void BatController::FirstTick() {
    // Runs from the first Update and not from the constructor. The move states are filled by
    // whichever controller is in charge, and until then ChangeMoveStatus records a status without
    // starting or ending anything.
    moveStates.clear();
    if (remoteCtrl_) {
        remoteCtrl_->initBattleMoveStates();
    } else if (localCtrl_) {
        localCtrl_->initBattleMoveStates();
    }
    if (actCtrl_) {
        std::size_t listed = 0;
        for (const auto& [skillId, skill] : actCtrl_->bindSkills) {
            if (listed++ >= kMaxSkillsListed) break;
            if (!skill) continue;
            // One target slot for each ballistic entry, so that OnFire can index them by bullet. A
            // skill without attack data gets an empty list, and OnFire then launches nothing for
            // it.
            const std::size_t ballistics = skill->attackData ? skill->attackData->ballistic.size() : 0;
            skillTargetsDic[skill->key] = std::vector<BattleTarget>(ballistics);
        }
    }
    if (std::vector<ServerBuffVo>* buffs = entity_.Buffs()) {
        // A buff may end the character's record list while it opens: walk a copy.
        const std::vector<ServerBuffVo> spawned = *buffs;
        for (const ServerBuffVo& vo : spawned)
            SetBuff(static_cast<int>(vo.buffUid), vo.bufftid, vo.stack, vo.param, vo.leftTime, 0);
    }
    hasInit = true;
}

// The remote controller may change the length of the tick; stiffness, forced moves, move states
// and the controllers all run on the changed time.
float BatController::AjustPlaySpeed(float deltaTime) const {
    return remoteCtrl_ ? remoteCtrl_->ProcessPlaySpeed(deltaTime) : deltaTime;
}

void BatController::Update(float deltaTime) {
    if (!hasInit) FirstTick();
    const float frameTime = deltaTime;
    const float t = AjustPlaySpeed(deltaTime);
    // Stiffness is counted down before the controllers run, so a flag that ends in this tick is
    // already clear when they test it.
    if (CheckCurAbnormal(AbnormalType::straight)) {
        _straightTime -= t;
        if (_straightTime <= 0) {
            _straightTime = 0;
            SetAbunormal(AbnormalType::straight, false);
        }
    }
    UpdateForceMove(t);
    if (auto found = moveStates.find(battleMoveStatus); found != moveStates.end()) found->second.Update(t);
    // The flash is the model's own look: it keeps the engine's pace however fast commands replay.
    if (onHitColorEffect_) onHitColorEffect_->Update(frameTime);
    if (remoteCtrl_) {
        remoteCtrl_->Update(t);
    } else if (localCtrl_) {
        localCtrl_->Update(t);
    }
}

void BatController::OnExitBattleState() {
    // The current move status ends first, while the controller is still in its battle state.
    ChangeMoveStatus(BattleMoveStatus::none);
    if (remoteCtrl_) {
        remoteCtrl_->OnExitBattleState();
    } else if (localCtrl_) {
        localCtrl_->OnExitBattleState();
    }
}

// The duration is kept just for an entity that its local controller drives. For a skill action the
// recorded chase destination is dropped too, so that a later use of the same action does not chase
// an old point.
void BatController::OnActExit(ActState& act) {
    if (localCtrl_ && !remoteCtrl_) localCtrl_->baseAttackDuration = act.Duration();
    if (act.CurBindSkill()) hitMoveDesDic.erase(static_cast<int>(act.actionId));
}

// Called when a skill's bullet is due. A chase destination recorded for the action is used once,
// and then the bullet is fired at the target in its slot.
void BatController::OnFire(float fireTime, SkillItem* skill, bool hasChaseDis, int bulletIndex) {
    if (!skill || !skill->actData) return;
    const int actionId = static_cast<int>(skill->actData->actionId);
    auto targets = skillTargetsDic.find(skill->key);
    // A dirty entity fires nothing, and its targets and chase point are cleared so that none of
    // them is left for a later cast.
    if (entity_.IsDirty(true)) {
        if (targets != skillTargetsDic.end()) {
            for (BattleTarget& target : targets->second) target.Reset();
        }
        hitMoveDesDic.erase(actionId);
        return;
    }
    if (hasChaseDis) {
        if (auto chase = hitMoveDesDic.find(actionId); chase != hitMoveDesDic.end()) {
            if (host::Transform* trans = entity_.Trans()) {
                // Tweens already running on the object are ended first; otherwise an older one
                // could go on writing the position against the chase.
                host::TweenManager::Instance().KillTweensOf(&trans->GetGameObject());
                host::TweenManager::Instance().Start(
                    host::Tweens::Move(*trans, chase->second, kChaseTweenSeconds));
            }
            hitMoveDesDic.erase(chase);
        }
    }
    // The chase above happens even when this check stops the bullet: a skill without slots, or an
    // index outside them, fires nothing.
    if (targets == skillTargetsDic.end() || bulletIndex < 0 ||
        targets->second.size() <= static_cast<std::size_t>(bulletIndex))
        return;
    SkillHelper::Fire(*skill, fireTime, entity_, bulletIndex,
                      targets->second[static_cast<std::size_t>(bulletIndex)]);
}

void BatController::OnHurt(int casterId, int hp, int damage, int damageType, int skillId, int subIndex) {
    if (entity_.IsDirty(true)) return;
    // The hit points change before the attacker is looked up, so they stay right when the caster
    // is unknown or gone. What follows is only the reaction to a hit.
    if (Character* actor = ActorOf(entity_)) actor->changeHp(hp, damage, casterId, damageType);
    IEntityChar* attacker = ActBatSysUtils::GetEntityById(casterId, false);
    // Damage is negative for a hit: -30 goes on to the response and the effect, while 0 or a
    // positive value only changes the hit points.
    if (!attacker || damage >= 0 || attacker->IsDirty(true)) return;
    if (const AttackData* attack = SkillHelper::GetAttackData(skillId)) {
        if (subIndex >= 0 && static_cast<std::size_t>(subIndex) < attack->ballistic.size())
            SkillHelper::ProcessAttackeeResponse(*attacker, entity_,
                                                 attack->ballistic[static_cast<std::size_t>(subIndex)]);
    }
    CommonOnHurtEffect("");
}

// An empty path selects the default hit effect. The colour flash starts over on each call, even
// when no effect item could be had.
void BatController::CommonOnHurtEffect(const std::string& path) {
    const std::string effectPath = path.empty() ? std::string(kDefaultHitEffect) : path;
    if (EffectCache* effect = EffectHelper::GetEffectItem(effectPath, &entity_, kHitEffectOwnedSeconds, false,
                                                          kHitEffectPoolSize, false, "", 0, 0, 0))
        effect->Open(0, 1);
    if (onHitColorEffect_) onHitColorEffect_->Start(kHitGrey, kHitGrey, kHitGrey);
}

// Abnormal flags and stiffness

void BatController::SetAbunormal(AbnormalType status, bool open) {
    SetAbnormalStatus(curAbnormalStatus, status, open);
}

// Opening adds bits and closing removes just the given ones: flags 3 (notMove and notAttack) with
// notMove closed become 3 & ~1 = 2, so notAttack stays.
void BatController::SetAbnormalStatus(AbnormalType& cur, AbnormalType status, bool open) {
    if (open) {
        cur |= status;
    } else {
        cur &= ~status;
    }
}

bool BatController::CheckCurAbnormal(AbnormalType status) const {
    return CheckAbnormalStatus(curAbnormalStatus, status);
}

// One shared flag is enough; when several are asked for, they need not all be set.
bool BatController::CheckAbnormalStatus(AbnormalType cur, AbnormalType status) { return Any(cur & status); }

// The longer stiffness wins and times are not added: 0.3 on top of a remaining 0.5 leaves 0.5. A
// time of zero or less on an entity that is not stiff raises no flag.
void BatController::SetStraight(float time) {
    _straightTime = std::max(_straightTime, time);
    SetAbunormal(AbnormalType::straight, _straightTime > 0);
}

// Buffs

void BatController::SetBuff(int uid, int tid, int overlayCount, int param, int leftTime, int skillLv) {
    // A positive time with a template id opens or refreshes a buff; anything else closes the one
    // known by uid. Closing needs no template id, because the uid was recorded with it at opening.
    Character* actor = ActorOf(entity_);
    if (leftTime > 0 && tid != 0) {
        const BuffPo* row = StaticDataManager::Instance().GetStaticData<BuffPo>(tid);
        if (!row) return;
        _curBuffsUid[uid] = tid;
        // Live buffs are kept by template, so another opening of the same template reuses the
        // ServerBuff and only passes it the new stack, time, level and parameter.
        auto& buff = _buffsDic[tid];
        if (!buff) {
            host::Transform* trans = entity_.Trans();
            buff =
                std::make_unique<ServerBuff>(*row, entity_, trans ? trans->Position() : glm::vec3(0, 0, 0));
        }
        buff->Open(overlayCount, leftTime, skillLv, param);
        if (row->insaneShader == 1 && actor) actor->violent(true);
        return;
    }
    const auto known = _curBuffsUid.find(uid);
    if (known == _curBuffsUid.end()) return;
    // Copied, since the uid's entry is erased before the template's row is read again below.
    const int templateId = known->second;
    if (auto live = _buffsDic.find(templateId); live != _buffsDic.end()) {
        // Closing may play the idle pose through this controller: take the buff out first.
        std::unique_ptr<ServerBuff> ended = std::move(live->second);
        _buffsDic.erase(live);
        ended->Close(true);
        // The flags are gathered after the ended buff has left the map, so its own are not
        // counted. If it gave notMove and notAttack and a remaining buff gives notMove, only
        // notMove comes back.
        RebuildBuffFlags();
    }
    _curBuffsUid.erase(uid);
    const BuffPo* row = StaticDataManager::Instance().GetStaticData<BuffPo>(templateId);
    if (row && row->insaneShader == 1 && actor) actor->violent(false);
}

void BatController::RebuildBuffFlags() {
    // Only the buffs' own flags are gathered again: a forced move or stiffness under way keeps its
    // flag, which its own end clears.
    SetAbunormal(kBuffFlags, false);
    std::size_t counted = 0;
    for (const auto& [tid, buff] : _buffsDic) {
        if (counted++ >= kMaxBuffsRebuilt) break;
        // The mask keeps a buff from raising a flag that the next rebuild would not clear, such as
        // forceMove.
        SetAbunormal(buff->AbnormalStatus() & kBuffFlags, true);
    }
}

void BatController::HideBuffEffects(bool hide) {
    for (auto& [tid, buff] : _buffsDic) buff->HideEffect(hide);
}

// Forced moves

void BatController::OnForcemove(const PoseEffect& pose, const glm::vec3& verifyPos,
                                const glm::vec3& externalPos, IEntityChar* externalTarget,
                                float externalSpeed) {
    // Sets up a forced move that UpdateForceMove then carries out. With a verified point the
    // character travels to that point; without one the pose's mode decides the direction and how
    // the move ends.
    host::Transform* trans = entity_.Trans();
    if (!trans) return;
    // -1 means that the caller gave no speed, and the pose's own is used in hundredths: a
    // lashSpeed of 500 gives 5 units a second. If neither has one and there is no verified point,
    // the method returns before it raises the flag.
    if (externalSpeed == -1 && pose.lashSpeed != 0)
        externalSpeed = static_cast<float>(pose.lashSpeed) * 0.01f;
    if (externalSpeed == -1 && IsZero(verifyPos)) return;
    const glm::vec3 here = trans->Position();

    if (!IsZero(verifyPos)) {
        SetAbunormal(AbnormalType::forceMove, true);
        entity_.MoveStop(false);
        // An entity outside battle is brought into it first, and then shows the hit action through
        // its controller.
        if (entity_.BaseState() != FSMStatus::battle) {
            if (auto* wrap = dynamic_cast<CharacterWrap*>(&entity_)) wrap->ToBattleState();
            TryChangeAction(static_cast<int>(ActionID::hit), {}, false);
        }
        // A speed of zero or below cannot carry the character to its point (nor away from it).
        _curLashVelocity =
            externalSpeed > 0 ? DirectionOrZero(here, verifyPos) * externalSpeed : glm::vec3(0, 0, 0);
        // A negative stop mode selects the verified ending in IsForceMoveComplete, which goes by
        // the distance to the point.
        _lashStopMode = -1;
        _lashDelay = static_cast<float>(pose.lashDelay) * 0.001f;
        _verifyLashPos = verifyPos;
        // Zero means no distance has been measured yet, so the first tick cannot take the point as
        // passed.
        _lashLastDistance = 0;
        _lashMode = pose.lashMode;
        // Without its own speed the move would never arrive: it ends after its time on the point.
        _lashTime = static_cast<float>(pose.lashTime) * 0.001f;
        _lashExternalTarget.reset();
        _hasFollowLashLocalPos = false;
        return;
    }

    // Outside offline mode a pose with a sync mode above 1 moves only with a verified point, which
    // the branch above has dealt with.
    if (entity_.SyncMode() != BattleSyncMode::offline && static_cast<int>(pose.syncMode) > 1) return;
    SetAbunormal(AbnormalType::forceMove, true);
    const float s = static_cast<float>(pose.lashSpeed) * 0.01f;
    const glm::vec3 forward = trans->Forward();
    host::Transform* targetTrans = externalTarget ? externalTarget->Trans() : nullptr;
    glm::vec3 velocity(0, 0, 0);
    _hasFollowLashLocalPos = false;
    // A mode whose target or hit point is missing leaves the velocity at zero. The flag is raised
    // all the same, so the character is held in place until the move ends.
    switch (pose.lashMode) {
        case LashMode::selfForward:
            velocity = forward * s;
            break;
        case LashMode::selfBack:
            velocity = forward * -s;
            break;
        case LashMode::farawayTarget:
            if (targetTrans) velocity = DirectionOrZero(targetTrans->Position(), here) * s;
            break;
        case LashMode::closetoTarget:
            if (targetTrans) velocity = DirectionOrZero(here, targetTrans->Position()) * s;
            break;
        case LashMode::farawayHitPos:
            if (!IsZero(externalPos)) velocity = DirectionOrZero(externalPos, here) * s;
            break;
        case LashMode::closetoHitPos:
            if (!IsZero(externalPos)) velocity = DirectionOrZero(here, externalPos) * s;
            break;
        case LashMode::followTarget:
            if (targetTrans) {
                const float mine = HalfWidth(entity_);
                const float theirs = HalfWidth(*externalTarget);
                // Half widths of 0.5 and 0.75 give a gap of 0.6 * 1.25 = 0.75. A character nearer
                // than that is put this far in front of the target, so that the two models do not
                // overlap while one carries the other.
                const float gap = mine < 0 || theirs < 0 ? 1 : kFollowGapShare * (mine + theirs);
                const glm::vec3 there = targetTrans->Position();
                if (glm::length(there - here) < gap) trans->SetPosition(there + targetTrans->Forward() * gap);
                // The offset is stored in the target's own space, so it turns with the target. It
                // is taken after the correction above, so that the corrected place is the one
                // kept.
                _followLashLocalPos = targetTrans->InverseTransformPoint(trans->Position());
                _hasFollowLashLocalPos = true;
            }
            break;
        default:
            break;
    }
    if (externalTarget) {
        // The target is kept by id and looked up again on each use, so a target that goes away
        // during the move is not reached through an old pointer.
        _lashExternalTarget = externalTarget->Uid();
    } else {
        _lashExternalTarget.reset();
    }
    _lashMode = pose.lashMode;
    _lashStopMode = static_cast<float>(pose.stopMode) * 0.01f;
    const std::optional<BattleTarget>& enemySlot = entity_.Targets()[1];
    // The time is what the distance to the enemy slot's position needs at the external speed: 6
    // units at 3 a second last 2 seconds. Otherwise the pose's milliseconds count.
    if (pose.stopByExternalPos && enemySlot && enemySlot->IsValid() && externalSpeed > 0) {
        _lashTime = glm::length(enemySlot->pos - here) / externalSpeed;
    } else {
        _lashTime = static_cast<float>(pose.lashTime) * 0.001f;
    }
    _curLashVelocity = velocity;
    const float poseDelay = static_cast<float>(pose.lashDelay) * 0.001f;
    _lashDelay = _lashDelay < 0 ? 0 : std::min(_lashDelay, poseDelay);
}

void BatController::SetPoseEffect(const PoseEffect& pose, const glm::vec3& verifyPos,
                                  const glm::vec3& externalPos, IEntityChar* externalTarget,
                                  float externalSpeed) {
    // An id of -1 leaves the current action as it is. The forced move is set up whether or not the
    // pose action was accepted.
    if (pose.id != -1) RealSetPoseAction(pose.actionId, false, false);
    OnForcemove(pose, verifyPos, externalPos, externalTarget, externalSpeed);
}

void BatController::UpdateForceMove(float t) {
    // LashMode::max means that no move is under way; FinishForceMove sets it.
    if (static_cast<int>(_lashMode) >= static_cast<int>(LashMode::max) ||
        !CheckCurAbnormal(AbnormalType::forceMove))
        return;
    host::Transform* trans = entity_.Trans();
    if (!trans) return;
    const FSMStatus status = entity_.BaseState();
    // A dead character may still be pushed, but it is not put back into the battle state.
    if (status != FSMStatus::battle && status != FSMStatus::die) {
        if (auto* wrap = dynamic_cast<CharacterWrap*>(&entity_)) wrap->ToBattleState();
    }
    // The tick that uses up the delay returns as well, so the travel begins with the next one.
    if (_lashDelay > 0) {
        _lashDelay -= t;
        return;
    }
    IEntityChar* target =
        _lashExternalTarget ? ActBatSysUtils::GetEntityById(*_lashExternalTarget, false) : nullptr;
    // A carried character has no velocity of its own: it is placed at its stored offset for as
    // long as the carrier is itself in a follow move, and the move ends with the carrier's. When
    // the target can no longer be found, the usual end test below decides.
    if (_lashMode == LashMode::followTarget && target) {
        BatController* carrier = target->BatCtrl();
        host::Transform* targetTrans = target->Trans();
        if (carrier && carrier->inFollowOtherMoving && targetTrans) {
            if (_hasFollowLashLocalPos) trans->SetPosition(targetTrans->TransformPoint(_followLashLocalPos));
            return;
        }
        FinishForceMove();
        return;
    }
    if (IsForceMoveComplete()) {
        FinishForceMove();
        return;
    }
    const glm::vec3 step = _curLashVelocity * t;
    const glm::vec3 next = trans->Position() + step;
    // The next step would come closer to the point than its own length, so the character is put on
    // the point and cannot overshoot it: with a step of 0.5 this happens once the remainder would
    // be below 0.5.
    if (!IsZero(_verifyLashPos) && glm::length(next - _verifyLashPos) < glm::length(step)) {
        trans->SetPosition(_verifyLashPos);
        FinishForceMove();
        return;
    }
    trans->SetPosition(next);
    // Time is taken off after the step, and the end is tested before the next. With 0.1 seconds
    // left and ticks of 0.04, three steps are made and the fourth tick finishes.
    _lashTime -= t;
}

bool BatController::IsForceMoveComplete() {
    host::Transform* trans = entity_.Trans();
    if (!trans) return true;
    if (_lashStopMode < 0) {
        const float d = glm::length(_verifyLashPos - trans->Position());
        // The distance should shrink from tick to tick. If it was 1.0 and is now 1.1, more than
        // the slack of 0.05 farther, the point has been passed and the move ends.
        if (_lashLastDistance != 0 && _lashLastDistance < d - kPassedSlack) return true;
        _lashLastDistance = d;
        if (d < kArrivedDistance) return true;
        // A verified move that cannot travel ends after its time, on its point.
        return glm::length(_curLashVelocity) <= 0 && _lashTime <= 0;
    }
    // A stop mode of zero ends by time alone. A positive one is a distance on the ground: at 3,
    // farawayTarget ends beyond 3 units and closetoTarget within 3, and height does not count.
    if (_lashStopMode == 0) return _lashTime <= 0;
    IEntityChar* target =
        _lashExternalTarget ? ActBatSysUtils::GetEntityById(*_lashExternalTarget, false) : nullptr;
    host::Transform* targetTrans = target ? target->Trans() : nullptr;
    if (targetTrans && (_lashMode == LashMode::farawayTarget || _lashMode == LashMode::closetoTarget)) {
        const glm::vec3 a = trans->Position();
        const glm::vec3 b = targetTrans->Position();
        const float ground = GeometryCheckHelper::Distance(a.x, a.z, b.x, b.z);
        return _lashMode == LashMode::farawayTarget ? ground > _lashStopMode : ground < _lashStopMode;
    }
    // No distance can end it: it lasts its time.
    return _lashTime <= 0;
}

void BatController::FinishForceMove() {
    SetAbunormal(AbnormalType::forceMove, false);
    host::Transform* trans = entity_.Trans();
    // However the move ended, by arrival, passing or time, a verified one finishes exactly on its
    // point.
    if (trans && !IsZero(_verifyLashPos)) trans->SetPosition(_verifyLashPos);
    _lashTime = 0;
    _verifyLashPos = glm::vec3(0, 0, 0);
    IEntityChar* target =
        _lashExternalTarget ? ActBatSysUtils::GetEntityById(*_lashExternalTarget, false) : nullptr;
    // The last placement at the target's side needs the mode, the target id and the offset, so it
    // has to come before they are reset below.
    if (_lashMode == LashMode::followTarget && target && trans && _hasFollowLashLocalPos) {
        if (host::Transform* targetTrans = target->Trans())
            trans->SetPosition(targetTrans->TransformPoint(_followLashLocalPos));
    }
    _lashExternalTarget.reset();
    _hasFollowLashLocalPos = false;
    _followLashLocalPos = glm::vec3(0, 0, 0);
    _lashMode = LashMode::max;
}

// Pose actions

bool BatController::SetPoseAction(ActionID actionId, bool force) {
    return RealSetPoseAction(actionId, force, false);
}

// Refuses a dead entity and ids that are not members. True does not promise a change: it is also
// the answer when the action is already playing, when the id is outside 1 to 62, and after
// TryChangeAction, whose own result is not passed on.
bool BatController::RealSetPoseAction(ActionID actionId, bool force, bool legacy) {
    if (entity_.BaseState() == FSMStatus::die) return false;
    const int id = static_cast<int>(actionId);
    if (!IsActionIdMember(id)) return false;
    // The hero asks to dismount before the current action is compared, so the request goes out
    // even when the action stays the same.
    if (entity_.type() == IdentityType::self) {
        if (auto* player = dynamic_cast<Player*>(ActorOf(entity_))) player->requestDisMountMyHorse();
    }
    const ActState* current = actCtrl_ ? actCtrl_->curAction : nullptr;
    if (id < 1 || id > 62 || (current && static_cast<int>(current->actionId) == id)) return true;
    // A forced pose goes straight to the action controller and fails if the action is not found
    // there; otherwise the entity's remote or local controller handles the change.
    if (force) {
        ActState* action = actCtrl_ ? actCtrl_->GetActionById(id) : nullptr;
        if (!action) return false;
        actCtrl_->InternalChangeAct(action, {}, legacy);
    } else {
        TryChangeAction(id, {}, legacy);
    }
    return true;
}

// Move statuses

void BatController::ChangeMoveStatus(BattleMoveStatus to) {
    if (to == battleMoveStatus) return;
    const BattleMoveStatus from = battleMoveStatus;
    // The new status is stored before the old state ends and the new one starts, so code run by
    // either already reads the new value. A status without a state is still recorded.
    battleMoveStatus = to;
    if (auto old = moveStates.find(from); old != moveStates.end()) old->second.End();
    if (auto next = moveStates.find(to); next != moveStates.end()) next->second.Start();
}

bool BatController::MoveInAct(bool forceRun) const {
    // Either flag alone gives true, whatever the action. Without them the entity must be in battle
    // with a current action, which counts when it moves or turns, when it has no data, or when
    // forceRun is set.
    if (CheckCurAbnormal(AbnormalType::notMove | AbnormalType::forceMove)) return true;
    if (entity_.BaseState() != FSMStatus::battle || !actCtrl_ || !actCtrl_->curAction) return false;
    const ActState* action = actCtrl_->curAction;
    if (forceRun || !action->data) return true;
    return action->velocity > 0 || action->data->rotaSpeed > 0;
}

bool BatController::CanRun() const {
    if (!actCtrl_ || !actCtrl_->curAction || !actCtrl_->curAction->data) return true;
    const ActState* action = actCtrl_->curAction;
    const int id = static_cast<int>(action->actionId);
    // Ids up to 1 and the hit action never hold back a run; other actions do until their overCast
    // status is set.
    if (id > 1 && action->actionId != ActionID::hit)
        return action->GetInternalStatus(ActInternalStatus::overCast);
    return true;
}

// Hand-overs

bool BatController::MoveToPoint(const glm::vec3& destination, bool castMove) {
    // The same order holds in the methods below: the remote controller is asked first, and the
    // local one only without it. With neither, a move counts as accepted, while an action change
    // or a cast is refused.
    if (remoteCtrl_) return remoteCtrl_->MoveToPoint(destination, castMove);
    if (localCtrl_) return localCtrl_->MoveToPoint(destination, castMove);
    return true;
}

bool BatController::OnMove(const glm::vec2& vect2) {
    // Input is swallowed for a remotely driven entity: the answer is true, but nothing moves.
    if (remoteCtrl_) return true;
    if (localCtrl_) return localCtrl_->OnMove(vect2);
    return true;
}

void BatController::OnRunStop(bool sync) {
    if (remoteCtrl_) {
        remoteCtrl_->OnRunStop(sync);
    } else if (localCtrl_) {
        localCtrl_->OnRunStop(sync);
    }
}

void BatController::StartChangeDir(float dir, float dirTarget, float speed, float type) {
    if (remoteCtrl_) {
        remoteCtrl_->StartChangeDir(dir, dirTarget, speed, type);
    } else if (localCtrl_) {
        localCtrl_->StartChangeDir(dir, dirTarget, speed, type);
    }
}

void BatController::EndChangeDir(float dir) {
    if (remoteCtrl_) {
        remoteCtrl_->EndChangeDir(dir);
    } else if (localCtrl_) {
        localCtrl_->EndChangeDir(dir);
    }
}

bool BatController::TryChangeAction(int targetActionID, const std::function<void()>& call, bool lagacy) {
    if (remoteCtrl_) return remoteCtrl_->TryChangeAction(targetActionID, call, lagacy);
    if (localCtrl_) return localCtrl_->TryChangeAction(targetActionID, call, lagacy);
    return false;
}

void BatController::ShowWarningFrame(SkillItem* skill, int bulletIndex, float life) {
    if (remoteCtrl_) {
        remoteCtrl_->ShowWarningFrame(skill, bulletIndex, life);
    } else if (localCtrl_) {
        localCtrl_->ShowWarningFrame(skill, bulletIndex, life);
    }
}

bool BatController::TryRequestCastSkill(int skillId, const std::function<void()>& successCall,
                                        const std::function<void()>& failedCall, bool ignoreAbnormal) {
    // The remote path takes no failure callback, so failedCall is not passed on there.
    if (remoteCtrl_) return remoteCtrl_->PetCastSkill(skillId, successCall, ignoreAbnormal);
    if (localCtrl_) return localCtrl_->TryCastSkill(skillId, successCall, failedCall, true, ignoreAbnormal);
    return false;
}

void BatController::PlaySkill(int skillId, const std::vector<int>& targets, const std::vector<int>& x,
                              const std::vector<int>& z, int newX, int newZ) {
    // Played skills and their queue belong to the remote controller; a purely local entity ignores
    // both calls.
    if (remoteCtrl_) remoteCtrl_->PlaySkill(skillId, targets, x, z, newX, newZ);
}

void BatController::ClearSrvActQueue() {
    if (remoteCtrl_) remoteCtrl_->ClearQueuedSrvCmd();
}

void BatController::TryRequestBaseAttack() {
    if (remoteCtrl_ || !localCtrl_) return;
    // Only requests that reach the local controller are counted.
    ++baseAttackRequests_;
    localCtrl_->TryRequestBaseAttack();
}

void BatController::SetSkillList() {
    if (!remoteCtrl_ && localCtrl_) localCtrl_->SetSkillList();
}

void BatController::SwitchAutoBattle(bool isAuto) {
    if (!remoteCtrl_ && localCtrl_) localCtrl_->SwitchAutoBattle(isAuto);
}

void BatController::PauseAutoAttack() {
    if (!remoteCtrl_ && localCtrl_) localCtrl_->PauseAutoAttack();
}

void BatController::ResumeAutoAttack() {
    if (!remoteCtrl_ && localCtrl_) localCtrl_->ResumeAutoAttack();
}

void BatController::StartAutoAttack() {
    if (!remoteCtrl_ && localCtrl_) localCtrl_->StartAutoAttack();
}

void BatController::StopAutoAttack() {
    if (!remoteCtrl_ && localCtrl_) localCtrl_->StopAutoAttack();
}

// Unlike the switches above, this reads the local controller even when a remote one is present.
bool BatController::IsAutoBattle() const { return localCtrl_ && localCtrl_->isAutoBattle(); }

// The aiming indicator

void BatController::TryPreProcessAct(int skillId, const glm::vec2& v, bool isCancle) {
    if (!_curDragingSkill) {
        SkillItem* bound = actCtrl_ ? actCtrl_->GetBindSkill(skillId, false) : nullptr;
        if (!bound) return;
        _curDragingSkill = bound;
    }
    SkillIndicator* indicator = Indicator();
    if (!indicator) return;
    if (isCancle) {
        indicator->CancleIndicator();
    } else {
        indicator->DragIndicator(*_curDragingSkill, v);
    }
}

void BatController::SwitchIndicatorOpen(int skillId, bool open) {
    // An unbound skill, or no scene behaviour to own the indicator, makes the call do nothing.
    SkillItem* bound = actCtrl_ ? actCtrl_->GetBindSkill(skillId, false) : nullptr;
    if (!bound) return;
    SkillIndicator* indicator = Indicator();
    if (!indicator) return;
    if (open) {
        indicator->OpenRangeIndicator(*bound);
    } else {
        indicator->GetTarget(entity_, false);
    }
}
