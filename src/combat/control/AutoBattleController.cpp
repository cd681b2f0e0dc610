/*
 * Runs the hero's automatic fight as a three-state loop driven by Update. A search picks a skill
 * or the first base attack and asks LocalCtrl for a target; the position LocalCtrl leaves in
 * _castFaceTarget becomes the goal of the walk, and arrival leads either to a cast or, for a
 * waypoint move, to a fresh choice. Callbacks placed on the cast return the state to searchFailed,
 * and an idle timer does the same when no cast is running. Start must come first, because the
 * action lists and the state handlers rely on the action controller it checks. Reset takes back
 * the callback held by LocalCtrl and replaces the one on the running action.
 */
#include "combat/control/AutoBattleController.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "combat/GeometryCheckHelper.h"
#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/config/BallisticData.h"
#include "combat/control/AutoBattleSeams.h"
#include "combat/control/LocalCtrl.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/skill/SkillItem.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ScenePo.h"
#include "core/records/SystemParamPo.h"
#include "host/mvc/Facade.h"
#include "host/scene/Transform.h"
#include "role/RoleInfoProxy.h"
#include "ui/operation/GeneralOperationBox.h"
#include "util/cd/GameCDMgr.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Player.h"
#include "world/scene/SceneController.h"

namespace {

using State = AutoBattleController::AutoBattleSubState;

// The near search of every choice, in metres.
constexpr float kNearSearchRange = 20;
// Row 116: the distance a follower keeps to its captain, in centimetres; the search while
// following reaches one and a half times that.
constexpr std::int32_t kFollowParam = 116;
// Two steps in one factor: centimetres to metres, then half as much again. A row of 400 gives 400
// * 0.015 = 6 metres.
constexpr float kFollowSearchFactor = 0.01f * 1.5f;
// Above this attack range only half the squared range counts as within reach.
constexpr float kLongRange = 5;
constexpr std::int32_t kDungeonScene = 2;
// The actions whose playing means the cast still runs: the base attacks and the skills.
constexpr std::int32_t kFirstAttackAction = 7;
constexpr std::int32_t kLastSkillAction = 19;

// Doubles as the mark for "no target" in _curTargetPos, so a goal exactly at the world origin
// counts as none.
const glm::vec3 kZero(0, 0, 0);

constexpr IdentityType kEnemyKinds =
    IdentityType::enemyPlayer | IdentityType::enemyPlayerPet | IdentityType::monster | IdentityType::boss;

// The table's number text as metres of search while following; 0 for text that is no number.
float FollowSearchRange() {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kFollowParam);
    if (!row) return 0;
    const std::string& text = row->param;
    // from_chars takes neither leading blanks nor a plus sign, so both are stepped over by hand.
    // Text after the number is ignored.
    std::size_t begin = 0;
    while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    if (begin < text.size() && text[begin] == '+') ++begin;
    double centimetres = 0;
    const char* first = text.data() + begin;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), centimetres);
    if (error != std::errc() || end == first || !std::isfinite(centimetres)) return 0;
    const double metres = centimetres * kFollowSearchFactor;
    // The clamp keeps an absurd table value well inside what a float can hold before the narrowing
    // cast.
    return static_cast<float>(std::clamp(metres, -1e9, 1e9));
}

// Empty when the controller, its owner or the transform is absent; callers then skip their
// distance tests rather than measure from the origin.
std::optional<glm::vec3> PositionOf(const ActController* ctrl) {
    IEntityChar* owner = ctrl ? ctrl->Owner() : nullptr;
    const host::Transform* transform = owner ? owner->Trans() : nullptr;
    if (!transform) return std::nullopt;
    return transform->Position();
}

void Notify(const char* name, std::any body = {}) {
    if (host::Facade* facade = host::Facade::Current()) facade->SendNotification(name, std::move(body));
}

}  // namespace

// The local control is looked up once, here. If the owner has none at this moment, _client stays
// null and Update does nothing for the life of this object.
AutoBattleController::AutoBattleController(ActController* ctrl) : _actCtrl(ctrl) {
    IEntityChar* owner = ctrl ? ctrl->Owner() : nullptr;
    BatController* battle = owner ? owner->BatCtrl() : nullptr;
    _client = battle ? battle->localCtrl() : nullptr;
}

Character* AutoBattleController::Hero() const {
    IEntityChar* owner = _actCtrl ? _actCtrl->Owner() : nullptr;
    auto* wrap = dynamic_cast<CharacterWrap*>(owner);
    return wrap ? wrap->actor() : nullptr;
}

// Does nothing when already running, so repeated calls don't disturb a fight in progress.
void AutoBattleController::Start() {
    if (_enable || !_actCtrl) return;
    _enable = true;
    _actCtrl->autoPlayLink = true;

    const std::int32_t sceneId = SceneController::curScenePo ? SceneController::curScenePo->id : 0;
    // Map points are reloaded when the scene id changes. Stopping and starting again in the same
    // scene keeps _mapPointIndex, so the hero goes on from the group it had reached.
    if (sceneId != _curSceneId) {
        _mapPointIndex = 0;
        _curSceneId = sceneId;
        _mapPointList.clear();
        SceneController* controller = SceneController::instance();
        if (SceneController::curScenePo && SceneController::curScenePo->isPresetMonster == 1 && controller &&
            controller->sceneDeployEntitiesPo)
            _mapPointList = controller->sceneDeployEntitiesPo->MapPoints();
    }

    _state = State::searchFailed;
    // Needs _enable to be set already: setSkillList returns at once while the controller is off.
    setSkillList();
    if (auto* player = dynamic_cast<Player*>(Hero())) player->requestDisMountMyHorse();
}

void AutoBattleController::Update(float deltaTime) {
    if (!_enable || !_client) return;
    switch (_state) {
        case State::inBattle:
            processInBattle(deltaTime);
            break;
        case State::moveTo:
            processMoving(deltaTime);
            break;
        case State::searchFailed:
            searchTarget(deltaTime);
            break;
    }
}

void AutoBattleController::Exit() { Reset(); }

void AutoBattleController::Reset() {
    if (!_enable) return;
    _enable = false;
    // The stored callback captures this object, so it is taken back as the fight ends.
    if (_client) _client->onAttackFinish = nullptr;
    if (_actCtrl) {
        _actCtrl->autoPlayLink = false;
        if (ActState* running = _actCtrl->curAction) {
            // The replacement captures the action controller instead of this object, so the action
            // can finish and send its notification without touching the automatic battle's state.
            ActController* ctrl = _actCtrl;
            running->onPlayFinish = [ctrl] {
                Notify(NotificationConstant::ROLE_BATTLEFINISH);
                // Clearing may drop this very callback: nothing captured is read after it.
                if (ActState* now = ctrl->curAction) now->onPlayFinish = nullptr;
            };
        }
    }
    _searchFailedCount = 0;
    _state = State::searchFailed;
    _isAttackTurn = true;
    _curTargetPos = kZero;
}

// The _enable test also protects fillActItem, which uses _actCtrl unchecked: Start sets the flag
// only when that pointer is present.
void AutoBattleController::setSkillList() {
    if (!_enable) return;
    _attackSequenceCfg = {ActionID::atk01, ActionID::atk02, ActionID::atk03, ActionID::atk04,
                          ActionID::atk05};
    _skillSequenceCfg = getCanUseSkills();
    fillActItem();
}

std::vector<ActionID> AutoBattleController::getCanUseSkills() const {
    std::vector<ActionID> actions;
    const AutoBattleSeams& skills = AutoBattleSeams::Instance();
    if (!_actCtrl) return actions;
    // The order of the list is kept, and it becomes the priority in selectSkill. Skills without a
    // bound item or without action data are left out.
    for (std::int32_t skillId : skills.autoReleaseEquipedSkills()) {
        const SkillItem* item = _actCtrl->GetBindSkill(skillId, true);
        if (item && item->actData) actions.push_back(item->key.actId);
    }
    return actions;
}

// Turns action ids into pointers borrowed from the action controller. Ids the model has no action
// for, or whose action has no skill bound, drop out, so the front of _curAttackSequence is the
// first base attack that can be used.
void AutoBattleController::fillActItem() {
    _curAttackSequence.clear();
    _curSkillDic.clear();
    for (ActionID id : _attackSequenceCfg) {
        ActState* action = _actCtrl->GetActionById(static_cast<std::int32_t>(id));
        if (action && action->CurBindSkill()) _curAttackSequence.push_back(action);
    }
    for (ActionID id : _skillSequenceCfg) {
        ActState* action = _actCtrl->GetActionById(static_cast<std::int32_t>(id));
        if (action && action->CurBindSkill()) _curSkillDic[id] = action;
    }
}

void AutoBattleController::searchTarget(float deltaTime) {
    if (GeneralOperationBox::currType() != 0) return;
    Character* hero = Hero();
    if (!hero) return;
    // Without a state machine there is no status to wait for, so a choice is made on each tick.
    if (!hero->aiFms) {
        selectSkill();
        return;
    }
    const int aiStatus = hero->aiFms->currentStatus();
    // Time adds up over ticks until 0.1 seconds have passed. Until then a hero left in the
    // automatic battle status is put back to idle, since the choice below is made from idle or
    // from AI_NOTHING.
    _searchElapse += deltaTime;
    if (_searchElapse < SEARCH_WAIT_LIMIT_TIME) {
        if (aiStatus == AIStatusType::AI_PLAYER_AUTOBATTLE)
            hero->aiFms->changeStatus(AIStatusType::AI_PLAYER_IDLE, false);
        return;
    }
    _searchElapse = 0;
    if (aiStatus == AIStatusType::AI_PLAYER_IDLE) {
        // The status has to change before selectSkill: searchNextTarget reads it to decide whether
        // the hero is following and which search range applies.
        SceneController* controller = SceneController::instance();
        if (controller && controller->folllowUid != 0)
            hero->aiFms->changeStatus(AIStatusType::AI_PLAYER_AUTOBATTLE, false);
        selectSkill();
    } else if (aiStatus == AIStatusType::AI_NOTHING) {
        selectSkill();
    }
}

void AutoBattleController::selectSkill() {
    if (host::Facade* facade = host::Facade::Current())
        if (auto* role = facade->RetrieveProxy<RoleInfoProxy>(); role && role->isRoleInLockSKill()) return;
    isWaypointMove = false;

    bool found = false;
    // Skills are tried only when some enemy is in the scene. They are taken in list order, and
    // those still cooling down are passed over.
    if (isFindEnemy()) {
        for (ActionID id : _skillSequenceCfg) {
            auto entry = _curSkillDic.find(id);
            if (entry == _curSkillDic.end()) continue;
            SkillItem* skill = entry->second->CurBindSkill();
            if (!skill || GameCDMgr::Instance().checkGameCD(skill->key.attackId)) continue;
            // Set before the search because searchNextTarget works on _willSkill. When the search
            // misses, the next candidate simply overwrites it.
            _willSkill = skill;
            _isAttackTurn = false;
            if (searchNextTarget()) {
                found = true;
                break;
            }
        }
    }
    // The fallback when no skill found a target. It is tried even when isFindEnemy was false, and
    // it uses just the first base attack.
    if (!found && !_curAttackSequence.empty()) {
        _willSkill = _curAttackSequence.front()->CurBindSkill();
        _isAttackTurn = true;
        found = _willSkill && searchNextTarget();
    }
    if (!found) {
        // More than 12 misses are needed, and each candidate that misses adds one. With three
        // ready skills and the base attack a pass adds 4, so the fourth pass reaches 16 and sends
        // the hero to the next map point; with the base attack alone it takes 13 passes.
        const auto points = static_cast<std::int32_t>(_mapPointList.size());
        if (InDungeon() && points >= 2 && _mapPointIndex <= points &&
            _searchFailedCount > SEARCH_FAILED_COUNT_LIMIT) {
            _searchFailedCount = 0;
            MoveToNextMapPoint();
        }
        return;
    }
    // Both searches in searchNextTarget leave the position they settled on in the local control,
    // which is why it is read straight after a success.
    _curTargetPos = _client->_castFaceTarget;
    beginMoveToTarget();
}

// Tries from near to far: a target that can be hit from here, one within the near range, then one
// within the scene's own search distance. The caller must have set _willSkill.
bool AutoBattleController::searchNextTarget() {
    Character* hero = Hero();
    const bool following =
        hero && hero->aiFms && hero->aiFms->currentStatus() == AIStatusType::AI_PLAYER_AUTOBATTLE;
    const float nearRange = following ? FollowSearchRange() : kNearSearchRange;

    if (_client->AISelectTarget(_willSkill, false) == LocalCtrl::SkillSelectResult::DirectCast) {
        _searchFailedCount = 0;
        isWaypointMove = false;
        return true;
    }
    if (_client->AICustomSelectTarget(_willSkill, nearRange, SkillSelectAI::max, IdentityType::max, false)) {
        // Marks the goal as a place to walk to rather than one to strike from, so the hero chooses
        // again on arrival.
        isWaypointMove = true;
        _searchFailedCount = 0;
        return true;
    }
    // Following a captain keeps the search near it, and a miss there is no failure to count.
    if (following) return false;

    const BallisticData* ballistic = _willSkill->DefaultBallisticData();
    const std::int32_t sceneId = SceneController::curScenePo ? SceneController::curScenePo->id : 0;
    // The table row is preferred; the current scene's record stands in when the table has none.
    const ScenePo* scene =
        sceneId != 0 ? StaticDataManager::Instance().GetStaticData<ScenePo>(sceneId) : nullptr;
    if (!scene && SceneController::curScenePo) scene = &*SceneController::curScenePo;
    if (ballistic && scene) {
        // The scene counts in centimetres: a searchDistance of 3000 searches 30 metres.
        const float farRange = static_cast<float>(scene->searchDistance) * 0.01f;
        if (_client->AICustomSelectTarget(_willSkill, farRange, ballistic->selectTargetType,
                                          ballistic->onEffectTargetType, false)) {
            isWaypointMove = true;
            return true;
        }
    }
    ++_searchFailedCount;
    return false;
}

void AutoBattleController::beginMoveToTarget() {
    if (_curTargetPos == kZero) {
        _state = State::searchFailed;
        return;
    }
    const std::optional<glm::vec3> here = PositionOf(_actCtrl);
    if (!isWaypointMove && here) {
        const float range = _willSkill ? _willSkill->AttackRange() : 0;
        // The comparison is between squares, so the ratio shortens the distance by its root. A
        // range of 8 gives 0.5 * 64 = 32, about 5.7 metres; a range of 3 keeps its full 3 metres.
        const float share = range > kLongRange ? RANGE_RATIO : 1.0f;
        if (GeometryCheckHelper::DistanceSqr(*here, _curTargetPos) < share * range * range) {
            beginBattle();
            return;
        }
    }
    // Passing a map point is noted here as well as on arrival, so progress is kept when the walk
    // ends elsewhere.
    checkMapPoint();
    _state = State::moveTo;
    if (IEntityChar* owner = _actCtrl->Owner()) owner->MovePoint(_curTargetPos);
}

void AutoBattleController::processMoving(float deltaTime) {
    // Waypoint walks are cut into slices of about half a second, after which the search runs again
    // in case a better target has come up. Other walks just restart the timer.
    if (_movingElapse < MOVING_TIME_LIMIT) {
        _movingElapse += deltaTime;
    } else {
        _movingElapse = 0;
        if (isWaypointMove) {
            _state = State::searchFailed;
            // The same wait the search keeps between choices, passed at once.
            searchTarget(SEARCH_WAIT_LIMIT_TIME);
            return;
        }
    }
    IEntityChar* owner = _actCtrl->Owner();
    // The walk has ended or was never taken up. Beginning again either orders it anew, starts the
    // cast if the goal is in reach, or falls back to searching when there is no goal.
    if (!owner || owner->BaseState() != FSMStatus::run) {
        beginMoveToTarget();
        return;
    }
    if (_curTargetPos == kZero) {
        _movingElapse = 0;
        _state = State::searchFailed;
        return;
    }
    const std::optional<glm::vec3> here = PositionOf(_actCtrl);
    const float range = _willSkill ? _willSkill->AttackRange() : 0;
    // The halved square applies to each range here, unlike in beginMoveToTarget: a range of 3
    // means about 2.1 metres.
    if (here && GeometryCheckHelper::DistanceSqr(*here, _curTargetPos) < RANGE_RATIO * range * range) {
        _movingElapse = 0;
        checkMapPoint();
        // Cleared before choosing again. If selectSkill finds nothing, the state is still moveTo,
        // and the missing goal sends the next tick back to searching.
        _curTargetPos = kZero;
        if (isWaypointMove)
            selectSkill();
        else
            beginBattle();
    }
}

// The conditions are checked once more because the walk took time, and the enemies may be gone by
// now.
void AutoBattleController::beginBattle() {
    if (GeneralOperationBox::currType() != 0 || !isFindEnemy() || !_willSkill) {
        _state = State::searchFailed;
        return;
    }
    // The state changes before the cast is asked for. If the cast is refused no callback is set,
    // and the idle timer in processInBattle brings the state back.
    _state = State::inBattle;
    if (IEntityChar* owner = _actCtrl->Owner()) owner->MoveStop(true);
    // Copied for the callback, which may run after a turn towards the target; by then _willSkill
    // and _isAttackTurn may hold another choice.
    const bool attackTurn = _isAttackTurn;
    SkillItem* skill = _willSkill;
    _client->TryCastSkill(
        skill->key.attackId,
        [this, attackTurn, skill] {
            if (attackTurn) {
                attackCastBeginCall();
            } else {
                _willSkill = skill;
                skillCastBeginCall();
            }
        },
        nullptr, false, false);
}

void AutoBattleController::attackCastBeginCall() {
    if (_client) _client->onAttackFinish = [this] { attackCastFinishCall(); };
}

void AutoBattleController::attackCastFinishCall() { _state = State::searchFailed; }

// Books the cool-down once the cast has really begun, so a refused cast costs nothing, and then
// asks to be told when the action has finished.
void AutoBattleController::skillCastBeginCall() {
    if (!_willSkill) return;
    const std::int32_t skillId = _willSkill->key.attackId;
    const AutoBattleSeams& skills = AutoBattleSeams::Instance();
    const std::int32_t seconds = skills.skillCD(skillId);
    skills.updateSkillCD(skillId, seconds);
    const std::int32_t slot = skills.skillSlotId(skillId);
    // The notification counts slots from 0: slot 1 is sent as 0, and a skill in no slot as -1.
    Notify(NotificationConstant::ROLE_SKILL_RELEASE, std::int32_t{slot - 1});
    if (ActState* action = _actCtrl->GetActionById(static_cast<std::int32_t>(_willSkill->key.actId)))
        action->onPlayFinish = [this] { skillCastFinishCall(); };
}

void AutoBattleController::skillCastFinishCall() { _state = State::searchFailed; }

void AutoBattleController::processInBattle(float deltaTime) {
    IEntityChar* owner = _actCtrl->Owner();
    const ActState* running = _actCtrl->curAction;
    // An action outside 7 to 19, or an owner not in the battle state, counts as idle. More than
    // 0.2 seconds of that in total ends the wait even if no finish callback came.
    const auto actionId = running ? static_cast<std::int32_t>(running->actionId) : -1;
    if (owner && owner->BaseState() == FSMStatus::battle && actionId >= kFirstAttackAction &&
        actionId <= kLastSkillAction) {
        _idleElapse = 0;
        return;
    }
    _idleElapse += deltaTime;
    if (_idleElapse > IDLE_WAIT_LIMIT_TIME) {
        _idleElapse = 0;
        _state = State::searchFailed;
        // With no current action left, LocalCtrl::TryChangeAction has nothing to weigh the next
        // cast against.
        _actCtrl->curAction = nullptr;
    }
}

// Aims one point past the last one reached: index 3 walks to point 4. The index itself moves on in
// checkMapPoint, once the hero is near, so an interrupted walk aims at the same point again. On
// the first call the nearest point is taken and stored as the index.
void AutoBattleController::MoveToNextMapPoint() {
    std::int32_t key = 0;
    if (_mapPointIndex != 0) {
        key = _mapPointIndex + 1;
    } else {
        key = getNearestMapPoint();
        _mapPointIndex = key;
    }
    auto point = _mapPointList.find(key);
    // Past the last point there is no goal, and the state is left as it was, so searching goes on.
    if (point == _mapPointList.end()) {
        _curTargetPos = kZero;
        return;
    }
    _curTargetPos = point->second;
    isWaypointMove = true;
    beginMoveToTarget();
}

// Answers 0 when there is no position or no point. Distances are squares, so the limit of 64 means
// 8 metres, and the first point within it wins in key order: point 2 at 7 metres is taken before
// point 5 at 3 metres.
std::int32_t AutoBattleController::getNearestMapPoint() const {
    const std::optional<glm::vec3> here = PositionOf(_actCtrl);
    if (!here) return 0;
    std::int32_t nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (const auto& [key, point] : _mapPointList) {
        const float distance = GeometryCheckHelper::DistanceSqr(*here, point);
        if (distance < NEAR_MAP_POINT) return key;
        if (distance < best) {
            best = distance;
            nearest = key;
        }
    }
    return nearest;
}

void AutoBattleController::checkMapPoint() {
    if (!InDungeon()) return;
    auto next = _mapPointList.find(_mapPointIndex + 1);
    if (next == _mapPointList.end()) return;
    const std::optional<glm::vec3> here = PositionOf(_actCtrl);
    // Moves on by one point at most per call and only to the direct successor, so groups are
    // ticked off in order.
    if (here && GeometryCheckHelper::DistanceSqr(*here, next->second) < NEAR_MAP_POINT) ++_mapPointIndex;
}

// Looks at the whole scene regardless of distance; a single entity of an enemy kind is enough.
// Handles that resolve to nothing are skipped.
bool AutoBattleController::isFindEnemy() const {
    SceneController* controller = SceneController::instance();
    if (!controller) return false;
    for (const auto& [id, handle] : controller->characterMap()) {
        Character* character = handle.Get();
        auto* entity = character ? dynamic_cast<IEntityChar*>(character->characterWrap.Get()) : nullptr;
        if (entity && HasAny(entity->type(), kEnemyKinds)) return true;
    }
    return false;
}

bool AutoBattleController::InDungeon() const {
    return SceneController::curScenePo && SceneController::curScenePo->type == kDungeonScene;
}
