/*
 * Turns server messages into queued commands and plays them on one character. PlaySkill,
 * MoveToPoint and OnRunStop queue casts and runs, and Update tries the front one each tick,
 * keeping the one in progress in _curExecuteCmd. A cast is ended by its action's callback or by a
 * run that overrides it; a run is over when the move status returns to none, which
 * processBattleMove sets once navPath is used up. Turns skip the queue and run as tweens beside
 * it. initBattleMoveStates has to run before any run can advance, since it installs the callbacks
 * that drive processBattleMove.
 */
#include "combat/control/RemoteCtrl.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/log/DebugUtil.h"
#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/config/ActionData.h"
#include "combat/config/AttackData.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/entity/IEntityChar.h"
#include "combat/message/BattleMessage.h"
#include "combat/scene/ActBatBehavior.h"
#include "combat/skill/SkillHelper.h"
#include "combat/skill/SkillItem.h"
#include "host/anim/Animator.h"
#include "host/nav/NavMesh.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"
#include "world/characters/Character.h"
#include "world/movement/MovableComp.h"

namespace {

// Idle actions are the first three ids; a remote character idling longer than this leaves battle.
constexpr std::int32_t kLastIdle = 2;
constexpr float kIdleLimit = 10;
constexpr std::int32_t kFirstSkillAction = 7;
constexpr std::int32_t kLastSkillAction = 21;
// The moving-cast window outlasts the action's animation by this much.
constexpr float kCastingMoveSlack = 0.5f;
constexpr float kTurnTime = 0.1f;
// A run back to the server position ends at once when it is shorter than this many frames.
constexpr float kRunToFrames = 3;
// Compared with a squared distance, so the real limit is about 0.32 m: a gap of 0.3 m (0.09)
// snaps, one of 0.4 m (0.16) is run.
constexpr float kSnapDistanceSquared = 0.1f;
// How fast a run turns towards its way point, per second of blend.
constexpr float kTurnBlend = 20;
constexpr float kTargetYLimit = 30;
// The companion's fire position may chase at most this far.
constexpr float kPetChaseLimit = 1.5f;
// Identity mask of the companion's automatic target: the selection's own kinds.
constexpr IdentityType kPetTargetKinds = IdentityType::max;

// An exact comparison is enough here: the zero vector is assigned as the mark for "no
// destination", not computed.
bool IsZero(const glm::vec3& v) { return v == glm::vec3(0, 0, 0); }

float DistanceSquared(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

// Metres to the wire's whole centimetres, truncated toward zero and held inside int32.
std::int32_t RemoteCentimetres(float metres) {
    // The product is taken in double before truncation: 1.239 m gives 123 and -1.239 m gives -123.
    const double value = std::trunc(static_cast<double>(metres) * 100.0);
    // NaN and infinity pass through trunc unchanged, and casting them to an integer is undefined,
    // so they become 0.
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int32_t>(std::clamp(value, -2147483648.0, 2147483647.0));
}

}  // namespace

// ---- commands ----

CastSkillCmd::CastSkillCmd(RemoteCtrl& owner, SkillItem* skill, std::int32_t id,
                           std::vector<BattleTarget> cmdTargets, const glm::vec3& newPos)
    : _enqueueTime(RemoteCtrl::RealTime()),
      skillId(id),
      targets(std::move(cmdTargets)),
      entityNewPos(newPos),
      _ownerCtrl(owner) {
    const ActionData* action = skill ? skill->actData : nullptr;
    actionId = action ? static_cast<std::int32_t>(action->actionId) : -1;
    // Only an action with its own velocity opens the moving-cast window, and it opens when the
    // command is built, not when it starts. An animLength of 1200 gives 1.2 + 0.5, so the window
    // closes 1.7 s after arrival.
    if (action && action->velocity > 0) {
        _instanceId = ++owner.nextInstanceId_;
        if (_instanceId == 0) _instanceId = ++owner.nextInstanceId_;
        owner.castingMoveInstanceId = _instanceId;
        owner.castingMoveFinishTime =
            RemoteCtrl::RealTime() + static_cast<float>(action->animLength) * 0.001f + kCastingMoveSlack;
    }
}

bool CastSkillCmd::Start() {
    // Returning true without becoming the current command drops the cast: the queue pops it and
    // goes on to the next one.
    if (actionId < kFirstSkillAction || actionId > kLastSkillAction) return true;
    RemoteCtrl& ctrl = _ownerCtrl;
    IEntityChar& entity = ctrl._entity;
    ActController* act = entity.ActCtrl();
    // A cast the model has no action for plays nothing.
    ActState* action = act ? act->GetActionById(actionId) : nullptr;
    if (!action) return true;
    // A refused action change leaves the cast at the front of the queue, and nothing has been
    // touched yet, so the next tick can repeat Start from the beginning.
    if (!ctrl.TryChangeAction(actionId, {}, false)) return false;

    // A server turn in progress is left alone here and also keeps TurnTo below from running;
    // otherwise the two would fight over the yaw.
    if (!ctrl.inRotating) ctrl.KillTweens();
    host::Transform* at = entity.Trans();
    // The cast begins from the server's position, so this has to come before "here" is read, from
    // which the facing and the end point are worked out.
    if (at) at->SetPosition(entity.SrvPos());
    ctrl._curExecuteCmd = shared_from_this();
    _playingAct = act->curAction;
    if (_playingAct) {
        // The action state outlives the command, so its callback holds only a weak pointer. A
        // strong one would keep the command alive inside the action, and a late call after the
        // command is gone does nothing.
        std::weak_ptr<IServerCmd> self = weak_from_this();
        _playingAct->onComboNextAct = [self] {
            if (auto cmd = self.lock()) cmd->End();
        };
    }

    const glm::vec3 here = at ? at->Position() : entity.SrvPos();
    glm::vec3 facing = here;
    // The target's height is replaced by the caster's own, which keeps the facing point level.
    // Without targets the point equals the caster's position, and TurnTo then does nothing.
    if (!targets.empty()) facing = glm::vec3(targets.front().pos.x, here.y, targets.front().pos.z);
    if (!ctrl.inRotating) ctrl.TurnTo(facing, kTurnTime);

    const ActionData* data = _playingAct ? _playingAct->data : nullptr;
    if (data && !data->poseEventDatas.empty() && at) {
        const PoseEffect& pose = data->poseEventDatas.front();
        SkillHelper::AdjustNavmeshPos(here, entityNewPos, pose.stepHeight, pose.canCrossDiffNav, true);
        ctrl.KillTweens();
        // Lash times are milliseconds at normal speed and are divided by the play speed to keep up
        // with the faster animation: 300 ms at speed 4 becomes 0.075 s. A speed of zero or less
        // counts as 1 to avoid dividing by it.
        const float speed = ctrl._curPlaySpeed > 0 ? ctrl._curPlaySpeed : 1;
        ctrl.Lash(entityNewPos, static_cast<float>(pose.lashTime) * 0.001f / speed,
                  static_cast<float>(pose.lashDelay) * 0.001f / speed);
    } else if (data && data->chaseDistance != 0) {
        const float flat = glm::length(glm::vec2(entityNewPos.x - here.x, entityNewPos.z - here.z));
        SkillHelper::AdjustNavmeshPos(here, entityNewPos, flat, false, false);
        ctrl.KillTweens();
        if (BatController* bat = entity.BatCtrl()) bat->hitMoveDesDic[actionId] = entityNewPos;
    }

    if (!targets.empty()) {
        ctrl.cacheWillFireTargets(skillId, static_cast<ActionID>(actionId),
                                  {BattleTarget(targets.front().id, facing)});
    }
    if (_playingAct) {
        if (SkillItem* bound = _playingAct->CurBindSkill()) {
            if (auto* wrap = dynamic_cast<CharacterWrap*>(&entity)) bound->OpenSingSkill(*wrap);
        }
    }
    return true;
}

void CastSkillCmd::End() {
    // The queue has already let go of a started command, so _curExecuteCmd may hold the last
    // reference. This copy keeps the object alive until End returns.
    auto keep = shared_from_this();
    RemoteCtrl& ctrl = _ownerCtrl;
    _playingAct = nullptr;
    // The window belongs to the cast that opened it: a later cast may have opened its own.
    if (_instanceId != 0 && ctrl.castingMoveInstanceId == _instanceId) {
        ctrl.castingMoveInstanceId = 0;
        ctrl.castingMoveFinishTime = 0;
    }
    if (ctrl._curExecuteCmd == keep) ctrl._curExecuteCmd.reset();
}

// The speed is fixed when the command is built; Start uses it for the one-frame distance check,
// while the movement itself reads the entity's current speed.
RunCmd::RunCmd(RemoteCtrl& owner, const glm::vec3& destination, float speedScale, bool isCastingMove)
    : _enqueueTime(RemoteCtrl::RealTime()),
      runDestination(destination),
      runSpeed(owner._entity.moveSpeed() * speedScale),
      castingMove(isCastingMove),
      _ownerCtrl(owner) {}

// Without a battle controller nothing could move the run on, so it counts as finished rather than
// blocking the queue.
bool RunCmd::CheckEnd() {
    BatController* bat = _ownerCtrl._entity.BatCtrl();
    return !bat || bat->battleMoveStatus == BattleMoveStatus::none;
}

bool TryRunCmd::Start() {
    RemoteCtrl& ctrl = _ownerCtrl;
    IEntityChar& entity = ctrl._entity;
    // Has to be set before the early End below, which clears the current command only if it is
    // this one.
    ctrl._curExecuteCmd = shared_from_this();
    entity.MovingPos(runDestination);
    host::Transform* at = entity.Trans();
    const glm::vec3 here = at ? at->Position() : entity.SrvPos();
    // The distance covered in one tick, compared in squares to spare a root: 5 m/s with a 0.02 s
    // tick gives 0.1 m, so a squared distance under 0.01 is finished on the spot.
    const float frame = runSpeed * ctrl.lastDelta_;
    if (DistanceSquared(here, runDestination) < frame * frame) {
        if (at) at->SetPosition(runDestination);
        End();
        return true;
    }
    ActController* act = entity.ActCtrl();
    if (!castingMove && ctrl.moveAnim && act) {
        // The callback captures the control and entity, not this command, and reads MovingPos when
        // it runs, so it follows whatever destination is set at that moment.
        act->InternalChangeAct(ctrl.moveAnim, [&ctrl, &entity] {
            ctrl.navPath.clear();
            const host::NavMesh* mesh = host::NavMesh::Active();
            host::Transform* from = entity.Trans();
            host::NavMeshPath path;
            if (entity.NavAgent() && mesh && from &&
                mesh->CalculatePath(from->Position(), entity.MovingPos(), path) &&
                path.Corners().size() > 1) {
                // The first corner is where the path starts, so it is skipped and navPath holds
                // only points still to be reached.
                ctrl.navPath.assign(path.Corners().begin() + 1, path.Corners().end());
            } else {
                // Without an agent, a mesh or a usable path, the run goes in a straight line to
                // the destination.
                ctrl.navPath = {entity.MovingPos()};
            }
            ctrl.ChangeMoveStatus(BattleMoveStatus::run);
        });
        return true;
    }
    ctrl.navPath = {entity.MovingPos()};
    ctrl.ChangeMoveStatus(castingMove ? BattleMoveStatus::castingMove : BattleMoveStatus::run);
    return true;
}

void TryRunCmd::End() {
    auto keep = shared_from_this();
    RemoteCtrl& ctrl = _ownerCtrl;
    IEntityChar& entity = ctrl._entity;
    if (ctrl._curExecuteCmd == keep) ctrl._curExecuteCmd.reset();
    ctrl.ChangeMoveStatus(BattleMoveStatus::none);
    entity.MovingPos(glm::vec3(0, 0, 0));
    // A finished or replaced run takes the place the character has reached as the server position,
    // so a cast that follows, which starts from SrvPos, does not jump back.
    if (host::Transform* at = entity.Trans()) entity.SrvPos(at->Position());
    ctrl.navPath.clear();
}

bool RunToPosItem::Start() {
    RemoteCtrl& ctrl = _ownerCtrl;
    IEntityChar& entity = ctrl._entity;
    ctrl._curExecuteCmd = shared_from_this();
    entity.MovingPos(runDestination);
    host::Transform* at = entity.Trans();
    const glm::vec3 here = at ? at->Position() : entity.SrvPos();
    const float frame = runSpeed * ctrl.lastDelta_;
    // With 5 m/s and a 0.02 s tick the limit is 3 * 0.1 = 0.3 m. End then places the character
    // exactly on the destination.
    if (DistanceSquared(here, runDestination) < kRunToFrames * kRunToFrames * frame * frame) {
        End();
        return true;
    }
    ctrl.navPath = {entity.MovingPos()};
    ctrl.ChangeMoveStatus(BattleMoveStatus::run);
    return true;
}

void RunToPosItem::End() {
    auto keep = shared_from_this();
    RemoteCtrl& ctrl = _ownerCtrl;
    IEntityChar& entity = ctrl._entity;
    if (ctrl._curExecuteCmd == keep) ctrl._curExecuteCmd.reset();
    ctrl.ChangeMoveStatus(BattleMoveStatus::none);
    // Tweens are stopped before the final placing because stopping can itself act: a lash jumps to
    // its end and an end turn stores its direction. Position and yaw set afterwards therefore have
    // the last word.
    ctrl.KillTweens();
    if (auto* wrap = dynamic_cast<CharacterWrap*>(&entity)) {
        if (Character* actor = wrap->actor(); actor && actor->movableComp) actor->movableComp->stop();
    }
    entity.MovingPos(glm::vec3(0, 0, 0));
    if (host::Transform* at = entity.Trans()) at->SetPosition(runDestination);
    entity.SrvPos(runDestination);
    ctrl.SetYaw(entity.SrvDir());
}

// ---- the control ----

RemoteCtrl::RemoteCtrl(IEntityChar& entity) : _entity(entity) {}

// The tween callbacks capture this, so they must be killed before the members go. Commands are
// dropped without their End, so nothing is moved or reset on the entity here.
RemoteCtrl::~RemoteCtrl() {
    _queuedCmds.clear();
    _curExecuteCmd.reset();
    lashTween_.Kill();
    turnTween_.Kill();
    rotateTween_.Kill();
}

// Unscaled time keeps the casting window independent of any time scaling. Without an engine the
// clock reads 0.
float RemoteCtrl::RealTime() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().unscaledTime) : 0.0f;
}

bool RemoteCtrl::Gone() const { return _entity.IsDirty(true); }

void RemoteCtrl::CurPlaySpeed(float speed) {
    // The speed is stored even for a character that is gone, so ProcessPlaySpeed keeps scaling by
    // the latest value; only the animator is skipped.
    _curPlaySpeed = speed;
    if (Gone()) return;
    if (host::Animator* animator = _entity.Aanimator()) animator->speed = speed;
}

float RemoteCtrl::GetPlaySpeed(std::size_t queuedCount) const {
    // Two commands waiting behind a running one give 2 * 3 + 1 = 7; the same two with nothing
    // running give 1.
    if (!_curExecuteCmd) return 1;
    return static_cast<float>(queuedCount) * _MAGIC_NUM + 1;
}

bool RemoteCtrl::CastingMoveOpen() const {
    return castingMoveInstanceId != 0 && RealTime() <= castingMoveFinishTime;
}

// The installed callbacks capture this, so the battle controller must not call them after this
// control is destroyed. Without a battle controller moveAnim also stays null, and runs then start
// without changing the action.
void RemoteCtrl::initBattleMoveStates() {
    BatController* bat = _entity.BatCtrl();
    if (!bat) return;
    bat->moveStates[BattleMoveStatus::none] = BattleMoveState(BattleMoveStatus::none);
    BattleMoveState run(BattleMoveStatus::run);
    run.StartCallback = [this] {
        if (host::Animator* animator = _entity.Aanimator()) animator->SetInteger("MoveSubType", 2);
    };
    run.EndCallback = [this] {
        if (host::Animator* animator = _entity.Aanimator()) animator->SetInteger("MoveSubType", 0);
    };
    run.UpdateCallback = [this](float dt) { processBattleMove(dt); };
    bat->moveStates[BattleMoveStatus::run] = std::move(run);
    // This state has no start or end callback, so MoveSubType is left untouched while a cast moves
    // the character.
    BattleMoveState casting(BattleMoveStatus::castingMove);
    casting.UpdateCallback = [this](float dt) { processBattleMove(dt); };
    bat->moveStates[BattleMoveStatus::castingMove] = std::move(casting);
    if (ActController* act = _entity.ActCtrl())
        moveAnim = act->GetActionById(static_cast<std::int32_t>(ActionID::actrun));
}

void RemoteCtrl::Update(float deltaTime) {
    // Stored before any command starts, because both runs multiply it by their speed to decide
    // whether they are already there.
    lastDelta_ = deltaTime;
    // Comes before the commands so that a cast started in this tick sees an up-to-date inRotating
    // and no half-finished lash.
    SettleStoppedTweens();
    const std::size_t queued = _queuedCmds.size();
    processQueuedCastingMoves();
    ActController* act = _entity.ActCtrl();
    if (ActState* current = act ? act->curAction : nullptr) {
        if (current->enable && static_cast<std::int32_t>(current->actionId) <= kLastIdle &&
            current->Duration() > kIdleLimit) {
            if (auto* wrap = dynamic_cast<CharacterWrap*>(&_entity)) wrap->ToIdleState();
            return;
        }
    }
    if (queued < 1 || _queuedCmds.empty()) return;
    std::shared_ptr<IServerCmd> next = _queuedCmds.front();
    // On false the command stays at the front and blocks those behind it, which preserves the
    // arrival order.
    if (!TryExecuteSrvCmd(next)) return;
    // A start may have cleared the queue (the character left battle).
    if (!_queuedCmds.empty() && _queuedCmds.front() == next) _queuedCmds.pop_front();
    CurPlaySpeed(GetPlaySpeed(_queuedCmds.size()));
}

void RemoteCtrl::cmdEnqueue(std::shared_ptr<IServerCmd> cmd) {
    cmd->bornTime(RealTime());
    const ServerCmdType type = cmd->type();
    _queuedCmds.push_back(std::move(cmd));
    // When the running command's own mask holds the new kind, as with a run arriving during a run,
    // the speed stays as it is; the newcomer can take over without waiting.
    if (_curExecuteCmd && Contains(_curExecuteCmd->overrideTypes(), type)) return;
    CurPlaySpeed(GetPlaySpeed(_queuedCmds.size()));
}

// Three outcomes: a finished command is ended and the new one starts, an overridable one is cut
// short, or the new one waits. A run arriving during a cast ends the cast at once, while a cast
// arriving during a run waits until the move status is none.
bool RemoteCtrl::TryExecuteSrvCmd(const std::shared_ptr<IServerCmd>& cmd) {
    if (std::shared_ptr<IServerCmd> running = _curExecuteCmd; running && running->CheckEnd()) {
        running->End();
    } else if (running && Contains(cmd->overrideTypes(), running->type())) {
        // A command of the same kind takes over without the end step: a run replacing a run
        // keeps moving.
        if (running->type() != cmd->type()) running->End();
        _curExecuteCmd.reset();
        return cmd->Start();
    }
    if (_curExecuteCmd) return false;
    return cmd->Start();
}

void RemoteCtrl::PlaySkill(std::int32_t skillId, const std::vector<std::int32_t>& targetIds,
                           const std::vector<std::int32_t>& x, const std::vector<std::int32_t>& z,
                           std::int32_t newX, std::int32_t newZ) {
    ActController* act = _entity.ActCtrl();
    SkillItem* skill = act ? act->GetBindSkill(skillId, false) : nullptr;
    if (!skill) {
        host::Transform* at = _entity.Trans();
        DebugUtil::log((at ? at->GetGameObject().Name() : std::string()) + " 释放 " +
                           std::to_string(skillId) + " 技能，但是未绑定动作!",
                       DebugUtil::INFO);
        // Fallback items are kept per skill id and owned here, so repeated casts of an unbound
        // skill reuse one item. An id that yields no item ends the cast before anything is queued.
        auto& item = defaultItems_[skillId];
        if (!item) item = SkillHelper::GetDefaultSkillItem(skillId);
        skill = item.get();
        if (!skill) return;
    }
    std::vector<BattleTarget> targets;
    // The number of x values decides the number of targets: a missing id becomes -1 and a missing
    // z becomes 0. Values are centimetres, so 250 becomes 2.5 m.
    targets.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        const std::int32_t id = i < targetIds.size() ? targetIds[i] : -1;
        const float tz = i < z.size() ? static_cast<float>(z[i]) * 0.01f : 0.0f;
        const glm::vec3 point(static_cast<float>(x[i]) * 0.01f, 0, tz);
        targets.emplace_back(id, SkillHelper::AdjustNavmeshPos(point, kTargetYLimit));
    }
    host::Transform* at = _entity.Trans();
    // The message carries no height, so the end point takes the caster's current one.
    const float height = at ? at->Position().y : _entity.SrvPos().y;
    const glm::vec3 end(static_cast<float>(newX) * 0.01f, height, static_cast<float>(newZ) * 0.01f);
    cmdEnqueue(std::make_shared<CastSkillCmd>(*this, skill, skillId, std::move(targets), end));
}

bool RemoteCtrl::MoveToPoint(const glm::vec3& destination, bool castMove) {
    if (_entity.BaseState() != FSMStatus::battle) return true;
    // While the window is open the move goes to a separate queue; as a run command it would
    // override the cast and end it.
    if (CastingMoveOpen()) {
        castingMoveQueue.push_back(CastingMoveState{destination});
        return false;
    }
    cmdEnqueue(std::make_shared<TryRunCmd>(*this, destination, 1.0f, castMove));
    return false;
}

void RemoteCtrl::processQueuedCastingMoves() {
    if (castingMoveQueue.empty()) return;
    // Once the cast has ended and cleared its id, the moves still waiting belong to nothing and
    // are dropped together.
    if (castingMoveInstanceId == 0) {
        castingMoveQueue.clear();
        return;
    }
    const CastingMoveState state = castingMoveQueue.front();
    castingMoveQueue.pop_front();
    if (IsZero(state._destination)) return;
    navPath = {_entity.MovingPos()};
    ChangeMoveStatus(BattleMoveStatus::castingMove);
}

void RemoteCtrl::OnRunStop(bool) {
    if (CastingMoveOpen()) {
        castingMoveQueue.push_back(CastingMoveState{_entity.SrvPos()});
        return;
    }
    host::Transform* at = _entity.Trans();
    if (!at) return;
    const glm::vec3 server = _entity.SrvPos();
    if (DistanceSquared(server, at->Position()) < kSnapDistanceSquared) {
        at->SetPosition(server);
        return;
    }
    cmdEnqueue(std::make_shared<RunToPosItem>(*this, server, 1.0f, false));
}

// Update callback of both moving states. Each tick covers at most one step towards the first way
// point and removes it on arrival; the rest of that step is not carried over to the next point.
void RemoteCtrl::processBattleMove(float deltaTime) {
    BatController* bat = _entity.BatCtrl();
    host::Transform* at = _entity.Trans();
    if (!bat || !at) return;
    const BattleMoveStatus status = bat->battleMoveStatus;
    if (status == BattleMoveStatus::none || status == BattleMoveStatus::castingRotate ||
        status == BattleMoveStatus::serverLash)
        return;
    // The normal end of a run: the last point was removed in an earlier tick, and the status set
    // here is what CheckEnd looks for.
    if (IsZero(_entity.MovingPos()) || navPath.empty()) {
        ChangeMoveStatus(BattleMoveStatus::none);
        return;
    }
    const glm::vec3 here = at->Position();
    const glm::vec3 way = navPath.front() - here;
    const float step = _entity.moveSpeed() * deltaTime;
    const float length = glm::length(way);
    if (length <= step) {
        // Standing exactly on the point gives no direction to turn to, so the yaw is kept.
        if (length > 0) SetYaw(host::DirectionToHeading(way));
        at->SetPosition(navPath.front());
        navPath.erase(navPath.begin());
        return;
    }
    // The division is safe from zero, since a length of 0 is never above the step and has already
    // returned.
    at->SetPosition(here + way / length * step);
    const glm::quat toward = host::HeadingToRotation(host::DirectionToHeading(way));
    // A 0.02 s tick blends 0.4 of the way to the heading; from 0.05 s on the clamp makes the turn
    // complete in one tick.
    const glm::quat blended =
        glm::slerp(at->Rotation(), toward, std::clamp(deltaTime * kTurnBlend, 0.0f, 1.0f));
    SetYaw(host::RotationToHeading(blended));
}

void RemoteCtrl::StartChangeDir(float dir, float dirTarget, float speed, float) {
    if (!std::isfinite(dir) || !std::isfinite(dirTarget) || !std::isfinite(speed)) return;
    SetYaw(dir);
    _entity.SrvDir(dir);
    rotateTween_.Kill();
    const float sweep = dirTarget - dir;
    // From 10 to 100 degrees at 45 per second the sweep is 90 and takes 2 s.
    const float seconds = speed != 0 ? std::abs(sweep / speed) : 0.0f;
    host::Transform* at = _entity.Trans();
    // A turn without speed has nowhere to go: it is over at once.
    if (!at || speed == 0 || !std::isfinite(seconds) || seconds <= 0) {
        inRotating = false;
        return;
    }
    inRotating = true;
    const float turn = sweep * (speed > 0 ? 1.0f : -1.0f);
    host::Handle<host::GameObject> object(&at->GetGameObject());
    // The tween runs over the angle added to dir, not over a rotation, so a sweep of more than 180
    // degrees is played in full instead of taking the shorter way round.
    auto tween = std::make_shared<host::ValueTween<float>>(
        [] { return 0.0f; },
        [this, object, dir](const float& added) {
            if (!object) return;
            SetYaw(dir + added);
            _entity.SrvDir(host::RotationToHeading(object->GetTransform().Rotation()));
        },
        turn, seconds);
    tween->SetEase(host::Ease::Linear);
    tween->SetLink([object] { return static_cast<bool>(object); });
    tween->SetTarget(object.Get());
    // Runs only on completion; a turn stopped early has the flag cleared by KillTweens or
    // SettleStoppedTweens.
    tween->OnComplete([this] { inRotating = false; });
    rotateTween_ = host::TweenManager::Instance().Start(tween);
}

void RemoteCtrl::EndChangeDir(float dir) {
    if (!std::isfinite(dir)) return;
    host::Transform* at = _entity.Trans();
    if (!at) {
        // With no transform to turn, the direction is stored right away.
        _entity.SrvDir(dir);
        return;
    }
    turnTween_.Kill();
    // The server direction changes only when the turn is over. Until then it waits here, so a stop
    // of the tween can still deliver it; a newer end turn replaces the waiting value.
    pendingEndDir_ = dir;
    auto tween = host::Tweens::Rotate(*at, glm::vec3(0, dir, 0), kTurnTime);
    tween->OnComplete([this] { FinishEndChangeDir(); });
    turnTween_ = host::TweenManager::Instance().Start(tween);
}

void RemoteCtrl::FinishEndChangeDir() {
    // Completion, a kill and the per-tick check can all arrive here; the emptied optional makes
    // later calls do nothing.
    if (!pendingEndDir_) return;
    _entity.SrvDir(*pendingEndDir_);
    pendingEndDir_.reset();
}

bool RemoteCtrl::TryChangeAction(int targetActionID, const std::function<void()>& call, bool legacy) {
    if (Gone()) return false;
    ActController* act = _entity.ActCtrl();
    if (!act) return false;
    ActState* current = act->curAction;
    ActState* target = act->GetActionById(targetActionID);
    // The running action is protected only while it is enabled, has data and is not marked as
    // interruptible at any time; otherwise the change goes straight through.
    if (current && current->data && !current->data->alwaysCanBeInterrupt && current->enable) {
        if (targetActionID < 2) return false;
        if (!current->CheckInInterruptStatus(targetActionID) &&
            !current->GetInternalStatus(ActInternalStatus::overCast)) {
            // The last way in is a strictly higher level: against a running level 3, a target of
            // level 3 is refused and one of level 4 gets through.
            if (!target || !target->data || current->data->level >= target->data->level) return false;
        }
    }
    return act->InternalChangeAct(target, call, legacy);
}

void RemoteCtrl::ShowWarningFrame(SkillItem* skill, int bulletIndex, float life) {
    if (!skill || !_curExecuteCmd || _curExecuteCmd->type() != ServerCmdType::castskill) return;
    // The cast to CastSkillCmd relies on the type check just above. Skill and action must both
    // match, so a frame for another skill is not drawn with this cast's points.
    const auto* cast = static_cast<const CastSkillCmd*>(_curExecuteCmd.get());
    if (cast->skillId != skill->key.attackId || cast->actionId != static_cast<std::int32_t>(skill->key.actId))
        return;
    const glm::vec3 fire = cast->targets.empty() ? glm::vec3(0, 0, 0) : cast->targets.front().pos;
    SkillHelper::ShowWarningFrame(*skill, life, cast->entityNewPos, fire, bulletIndex);
}

// Sends a request and queues nothing here. True means the request was sent; every check that fails
// before that returns false without calling success.
bool RemoteCtrl::PetCastSkill(std::int32_t skillId, const std::function<void()>& success,
                              bool ignoreAbnormal) {
    BatController* bat = _entity.BatCtrl();
    if (!bat) return false;
    if (!ignoreAbnormal && bat->CheckCurAbnormal(AbnormalType::notAttack | AbnormalType::notSpell))
        return false;
    ActController* act = _entity.ActCtrl();
    SkillItem* skill = act ? act->GetBindSkill(skillId, true) : nullptr;
    if (!skill) return false;
    std::vector<BattleTarget> targets{BattleTarget(-1)};
    if (ActBatBehavior* scene = ActBatBehavior::Instance()) {
        SkillIndicator& indicator = scene->indicator;
        if (indicator.hasCancle) {
            indicator.GetTarget(_entity, false);
            return false;
        }
        indicator.GetTarget(_entity, true);
    }
    std::int32_t targetId = -1;
    SkillHelper::AutoGetTarget(*skill, true, _entity, targets, targetId, -1, SkillSelectAI::max,
                               kPetTargetKinds);
    glm::vec3 newPos{0, 0, 0};
    if (targets.empty() ||
        !SkillHelper::GetActualFirePos(*skill, _entity, false, targets, newPos, kPetChaseLimit)) {
        return false;
    }
    const BattleTarget& first = targets.front();
    Message::BattleMessage::RequestPetAttack(first.id, skillId, RemoteCentimetres(first.pos.x),
                                             RemoteCentimetres(first.pos.z), 0, 0);
    // Called straight after sending, without waiting for an answer.
    if (success) success();
    _entity.Targets()[1].reset();
    return true;
}

void RemoteCtrl::ClearQueuedSrvCmd() {
    // End runs before the queue is emptied so that a cast closes its window and a run resets its
    // move status; merely dropping the pointer would leave both set.
    if (std::shared_ptr<IServerCmd> running = _curExecuteCmd) running->End();
    _curExecuteCmd.reset();
    _queuedCmds.clear();
    // Nothing is left to catch up with.
    CurPlaySpeed(GetPlaySpeed(0));
}

void RemoteCtrl::OnExitBattleState() { ClearQueuedSrvCmd(); }

// ---- helpers ----

void RemoteCtrl::cacheWillFireTargets(std::int32_t skillId, ActionID actionId,
                                      std::vector<BattleTarget> targets) {
    BatController* bat = _entity.BatCtrl();
    // An empty list is ignored, so targets stored earlier under the same key are kept.
    if (!bat || targets.empty()) return;
    bat->skillTargetsDic[SkillKey(skillId, _entity.ActCfgId(), actionId)] = std::move(targets);
}

void RemoteCtrl::ChangeMoveStatus(BattleMoveStatus status) {
    if (BatController* bat = _entity.BatCtrl()) bat->ChangeMoveStatus(status);
}

void RemoteCtrl::KillTweens() {
    turnTween_.Kill();
    FinishEndChangeDir();
    // A stopped server turn is over: left marked as running it would keep every later cast from
    // facing its target.
    if (rotateTween_) inRotating = false;
    rotateTween_.Kill();
    // The handle is tested before the kill, since only a lash still under way should move the
    // character to its end.
    if (lashTween_) {
        lashTween_.Kill();
        FinishLash();
    }
    // Goes by the object and so also reaches tweens that this control holds no handle for.
    if (host::Transform* at = _entity.Trans())
        host::TweenManager::Instance().KillTweensOf(&at->GetGameObject());
}

void RemoteCtrl::SettleStoppedTweens() {
    // Others stop every tween of the character too (a hit's chase): what a stop of this control's
    // own tweens means still happens.
    if (pendingEndDir_ && !turnTween_) FinishEndChangeDir();
    if (inRotating && !rotateTween_) inRotating = false;
    // An end point still stored with no live tween means the lash was stopped from outside; normal
    // completion has already cleared it.
    if (lashEnd_ && !lashTween_) FinishLash();
}

void RemoteCtrl::Lash(const glm::vec3& to, float seconds, float delay) {
    host::Transform* at = _entity.Trans();
    if (!at) return;
    // Stored before the tween starts, so the end point is known however the lash finishes. The
    // caller is expected to have stopped earlier tweens.
    lashEnd_ = to;
    auto tween = host::Tweens::Move(*at, to, std::max(seconds, 0.0f));
    tween->SetDelay(std::max(delay, 0.0f));
    tween->OnComplete([this] { FinishLash(); });
    lashTween_ = host::TweenManager::Instance().Start(tween);
}

void RemoteCtrl::FinishLash() {
    if (!lashEnd_) return;
    const glm::vec3 end = *lashEnd_;
    // Cleared before the move, so a second call finds nothing and cannot pull the character back
    // later.
    lashEnd_.reset();
    if (host::Transform* at = _entity.Trans()) at->SetPosition(end);
}

void RemoteCtrl::SetYaw(float yaw) {
    if (host::Transform* at = _entity.Trans()) {
        // Only the yaw is replaced; pitch and roll are read back and kept.
        const glm::vec3 euler = at->EulerAngles();
        at->SetEulerAngles(glm::vec3(euler.x, yaw, euler.z));
    }
}

void RemoteCtrl::TurnTo(const glm::vec3& point, float seconds) {
    host::Transform* at = _entity.Trans();
    if (!at) return;
    const glm::vec3 way = point - at->Position();
    // A point straight above, below or at the character has no heading, so a running turn is left
    // alone.
    if (way.x == 0 && way.z == 0) return;
    turnTween_.Kill();
    // The killed turn may have been an end turn, whose server direction must still be stored
    // before its handle is reused.
    FinishEndChangeDir();
    turnTween_ = host::TweenManager::Instance().Start(
        host::Tweens::Rotate(*at, glm::vec3(0, host::DirectionToHeading(way), 0), seconds));
}
