/*
 * Plays one action from start to end on the controller's animator and turns its animation events
 * into hits, effects, sounds, camera shakes and windows for follow-up actions. Start clears the
 * last play and asks the animator for the clip; Update waits for the blend to arrive, watches the
 * clip and calls PlayFinish, which hands over to the next action through the controller.
 * ProcessEvent works beside that and can finish the action early. The enable flag is set by Start
 * and cleared by Exit, so code that has run a callback must test it again.
 */
#include "combat/action/ActState.h"

#include <limits>
#include <optional>
#include <regex>
#include <vector>

#include "base/log/DebugUtil.h"
#include "combat/action/ActController.h"
#include "combat/action/AnimatorExt.h"
#include "combat/config/ActionConfig.h"
#include "combat/config/ActionData.h"
#include "combat/config/AttackData.h"
#include "combat/control/LocalCtrl.h"
#include "combat/effect/EffectCache.h"
#include "combat/effect/EffectHelper.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/skill/SkillHelper.h"
#include "combat/skill/SkillItem.h"
#include "host/anim/Animator.h"
#include "util/string/StringUtil.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/FrameClock.h"

namespace {

constexpr std::int32_t kPlayerType = 3;
constexpr float kBlendLimit = 1;
// A warning without a life of its own shows for a blink.
constexpr float kBlinkLife = 0.0005f;

// Folds an action id or event type onto one of 32 bits, negative values included: 5 and 37 both
// give bit 5, and -1 gives bit 31. Ids that lie 32 apart therefore share a bit.
std::uint32_t BitOf(std::int32_t value) {
    const std::int32_t bit = ((value % 32) + 32) % 32;
    return 1u << bit;
}

bool IsHero(IEntityChar* owner) { return owner && owner->type() == IdentityType::self; }

// Digits with at most one point pass the pattern, so "12.7" gives 12 while "a3" gives 0. Digits
// that do not parse as an integer also give 0.
std::int32_t WarningIndex(const std::string& text) {
    static const std::regex pattern("^\\d*[.]?\\d*$");
    if (text.empty() || !std::regex_match(text, pattern)) return 0;
    return StringUtil::TryParseInt(text.substr(0, text.find('.'))).value_or(0);
}

std::string ActionLabel(ActionID id) {
    const char* name = ActionMemberName(id);
    return name ? name : std::to_string(static_cast<std::int32_t>(id));
}

}  // namespace

ActState::ActState(ActController* actCtrl, ActionData* actionData) : data(actionData), _actCtrl(actCtrl) {
    if (!data) {
        autoLinkAct = ActionID::idle02;
        return;
    }
    actionId = data->actionId;
    velocity = data->velocity;
    for (const ActionInterruptData& interrupt : data->interrupts) {
        _interruptCheckDic[static_cast<std::int32_t>(interrupt.actionId)] = interrupt.switchConditions;
    }
    for (const BindAttackInfo& bind : data->bindAttacks) {
        const AttackData* attack = SkillHelper::GetAttackData(bind.bindAttackId);
        if (!attack) continue;
        // The first attack found with a skill id other than 0 becomes the current one, while each
        // attack found is registered with the controller under this action.
        if (curBindAttackId == 0) curBindAttackId = attack->skillId;
        if (_actCtrl) _actCtrl->InitBindSkills(attack->skillId, data->actionId);
    }
}

ActState::~ActState() {
    // The entity may be half gone by now: the effects are given back as nobody's.
    _actCtrl = nullptr;
    EffectHelper::ReleaseOwner(*this);
}

IEntityChar* ActState::Owner() const { return _actCtrl ? _actCtrl->Owner() : nullptr; }

// Meaningful between Start and Exit: Exit sets the start time to 0, after which this returns the
// whole clock value.
float ActState::Duration() const { return FrameClock::Now() - _startTime; }

bool ActState::Start(std::function<void()> onActPlay, std::function<void()> onAnimPlay, bool legacy) {
    // Reset drops _onAnimPlay and onComboNextAct, so it has to run before the new callback is
    // stored, and an onComboNextAct set before Start is lost.
    Reset();
    IEntityChar* owner = Owner();
    if (owner && owner->BaseState() != FSMStatus::battle) {
        if (auto* wrap = dynamic_cast<CharacterWrap*>(owner)) wrap->ToBattleState();
    }
    enable = true;
    _onAnimPlay = std::move(onAnimPlay);
    if (host::Animator* animator = _actCtrl ? _actCtrl->cacheAnimator() : nullptr) {
        if (legacy && data) {
            animator->CrossFade(data->animStateName, 0, 0, 0);
        } else if (data) {
            // The trigger has the same name as the animation state. The animator may not have used
            // it by the time the action ends, which is why Exit resets it.
            animator->SetTrigger(data->animStateName);
        } else {
            AnimatorExt::ForceCrossFade(*animator, forceAnimStateName, 0, 0,
                                        -std::numeric_limits<float>::infinity());
        }
    }
    if (onActPlay) onActPlay();
    _startTime = FrameClock::Now();
    return true;
}

// Clears what the last play left behind, since the object is reused. checkLoopPlayFinish and
// onPlayFinish are left alone, so handlers set before Start survive it.
void ActState::Reset() {
    _hitEventCount = 0;
    IEntityChar* owner = Owner();
    const bool hero = IsHero(owner);
    if (hero) ActBatSysUtils::ResetJoystickState();
    if (_actCtrl) _actCtrl->SetActSpeed(1);
    _curInternalStatus = ActInternalStatus::none;
    StopBattleMove();
    _interruptStatus = 0;
    // Closing may end effects' lives but never removes them from this map.
    const EffectCaches caches = effectGoCaches;
    for (const auto& [path, effect] : caches) {
        if (effect) effect->Close();
    }
    _blendFinish = false;
    _loopAnimHasHit = 0;
    _onAnimPlay = nullptr;
    onComboNextAct = nullptr;
    if (hero) owner->MovingDirect(glm::vec3(0, 0, 0));
}

void ActState::StopBattleMove() {
    IEntityChar* owner = Owner();
    BatController* bat = owner ? owner->BatCtrl() : nullptr;
    if (!bat) return;
    // A configured action with an id above actrun and a velocity under 1 stops the character;
    // other actions let it keep moving unless CanRun refuses.
    const bool holdsStill = data && actionId > ActionID::actrun && velocity < 1;
    if (holdsStill || !bat->CanRun()) bat->ChangeMoveStatus(BattleMoveStatus::none);
}

void ActState::Update(float) {
    if (!enable) return;
    host::Animator* animator = _actCtrl ? _actCtrl->cacheAnimator() : nullptr;
    const host::AnimatorStateInfo info =
        animator ? animator->GetCurrentAnimatorStateInfo(0) : host::AnimatorStateInfo{};
    // The hash is taken on the first update, not in the constructor, because a built-in state gets
    // forceAnimStateName after it is built. A name changed later does not change the hash.
    if (!_animHashTaken) {
        _animHash = data ? data->animHash : host::Animator::StringToHash(forceAnimStateName);
        _animHashTaken = true;
    }
    if (_forceAnimLength == 0) _forceAnimLength = data ? data->forceAnimLength : 1;
    if (!_blendFinish) {
        // Until the animator reports this state as current, the action counts as blending. With a
        // start at 10.0, a state reached at 10.4 plays on, while one still missing at 11.0 is
        // logged and finished, so the action cannot wait forever.
        if (FrameClock::Now() - _startTime >= kBlendLimit) {
            DebugUtil::log("ActItem.actid=" + ActionLabel(actionId) + " Blend Error!", DebugUtil::ERROR);
            PlayFinish();
            return;
        }
        if (info.shortNameHash != _animHash || info.name.empty()) return;
        _blendFinish = true;
        if (_onAnimPlay) _onAnimPlay();
        // The callback may have changed the action.
        if (!enable) return;
    }
    if (!info.name.empty() && info.shortNameHash == _animHash) {
        // A looping clip has no end of its own here: it runs until checkLoopPlayFinish returns
        // true, an event finishes it or another action replaces it.
        if (info.loop) {
            if (checkLoopPlayFinish && checkLoopPlayFinish()) PlayFinish();
            return;
        }
        if (info.normalizedTime >= _forceAnimLength) PlayFinish();
        return;
    }
    PlayFinish();
}

void ActState::PlayFinish() {
    if (!_actCtrl) return;
    ActState* running = _actCtrl->curAction;
    // Only the running action may choose the successor; a late finish from another one would cut
    // off what is playing now. With no current action the finish goes ahead.
    if (running && running->actionId != actionId) {
        const std::int32_t cfg = _actCtrl->actionCfg ? _actCtrl->actionCfg->roleId : 0;
        DebugUtil::log(
            "::_ownerCtrl.curAction.actionId != this.actionId :curActionId=" + std::to_string(cfg) + ":" +
                std::to_string(static_cast<std::int32_t>(running->actionId)) +
                ".this.actionid=" + std::to_string(static_cast<std::int32_t>(actionId)),
            DebugUtil::ERROR);
        return;
    }
    if (onPlayFinish) {
        // Moved out and cleared before the call, so the handler fires once and may set a new one
        // for a later play.
        auto finished = std::move(onPlayFinish);
        onPlayFinish = nullptr;
        finished();
    }
    if (data && data->autoLinkActionID > ActionID::idle02) {
        _actCtrl->InternalChangeAct(_actCtrl->GetActionById(static_cast<std::int32_t>(autoLinkAct)));
        return;
    }
    bool player = false;
    if (auto* wrap = dynamic_cast<CharacterWrap*>(Owner())) {
        const Character* character = wrap->actor();
        player = character && character->characterVo && character->characterVo->type == kPlayerType;
    }
    ActState* idle02 = _actCtrl->GetActionById(static_cast<std::int32_t>(ActionID::idle02));
    // Player characters fall back to idle02 when the model has it, the others to idle00. If idle00
    // is missing too, the null makes the controller return the character to its idle status.
    if (player && idle02) {
        _actCtrl->InternalChangeAct(idle02);
    } else {
        _actCtrl->InternalChangeAct(_actCtrl->GetActionById(static_cast<std::int32_t>(ActionID::idle00)));
    }
}

void ActState::Exit() {
    // Cleared first, so that the callbacks below, and an Update still on the stack, see the action
    // as ended.
    enable = false;
    if (data && _actCtrl) {
        if (host::Animator* animator = _actCtrl->cacheAnimator()) animator->ResetTrigger(data->animStateName);
    }
    if (onComboNextAct) {
        // A copy is called because the callback may start this same state again, and Reset would
        // then destroy the function while it runs.
        auto next = onComboNextAct;
        next();
    }
    IEntityChar* owner = Owner();
    if (BatController* bat = owner ? owner->BatCtrl() : nullptr) bat->OnActExit(*this);
    _startTime = 0;
}

void ActState::SetInternalStatus(ActInternalStatus status, bool open) {
    if (open) {
        _curInternalStatus |= status;
    } else {
        _curInternalStatus &= ~status;
    }
}

bool ActState::GetInternalStatus(ActInternalStatus type) const { return HasAny(_curInternalStatus, type); }

std::int32_t ActState::WarningBallisticIndex(const std::string& text) { return WarningIndex(text); }

bool ActState::CheckInInterruptStatus(std::int32_t actionid) const {
    return (_interruptStatus & BitOf(actionid)) != 0;
}

SkillItem* ActState::CurBindSkill() const {
    if (!data || data->bindAttacks.empty() || !_actCtrl) return nullptr;
    // Looked up each time: a later binding of the same skill replaces the item the cache held.
    _curBindSkill = _actCtrl->GetBindSkill(curBindAttackId, false);
    return _curBindSkill;
}

void ActState::ProcessEvent(float triggerTime, std::int32_t eventType, float numParam,
                            const std::string& strParam) {
    if (!data) return;
    // With a forced length above 1 the clip can pass its events repeatedly, so an event type is
    // handled only the first time after a start. A second event of the same type within one pass
    // is dropped as well.
    if (data->forceAnimLength > 1) {
        const std::uint32_t bit = BitOf(eventType);
        if (static_cast<std::uint32_t>(_loopAnimHasHit) & bit) return;
        _loopAnimHasHit = static_cast<std::int32_t>(static_cast<std::uint32_t>(_loopAnimHasHit) | bit);
    }
    if (eventType > static_cast<std::int32_t>(ActionEventType::broadCastShake) || eventType < 0) return;
    IEntityChar* owner = Owner();
    BatController* bat = owner ? owner->BatCtrl() : nullptr;
    const bool hero = IsHero(owner);
    const auto number = static_cast<std::int32_t>(numParam);
    switch (static_cast<ActionEventType>(eventType)) {
        case ActionEventType::fireHit:
            // The hit index passed on starts at 0 for each play, and it advances even when there
            // is no battle controller.
            if (bat) bat->OnFire(triggerTime, CurBindSkill(), data->chaseDistance != 0, _hitEventCount);
            ++_hitEventCount;
            break;
        case ActionEventType::stateOpen: {
            if (!enable) break;
            _curInternalStatus |= static_cast<ActInternalStatus>(number);
            // Only the exact overCast value goes on to chain the next action; overCast combined
            // with another flag just sets the bits.
            if (number != static_cast<std::int32_t>(ActInternalStatus::overCast)) break;
            if (onComboNextAct) {
                auto next = onComboNextAct;
                next();
            }
            LocalCtrl* local = bat ? bat->localCtrl() : nullptr;
            if (local && _actCtrl->autoPlayLink) {
                PlayFinish();
                if (local->onAttackFinish) local->onAttackFinish();
            }
            break;
        }
        case ActionEventType::stateClose:
            _curInternalStatus &= ~static_cast<ActInternalStatus>(number);
            break;
        case ActionEventType::interruptOpen: {
            _interruptStatus |= BitOf(number);
            LocalCtrl* local = bat ? bat->localCtrl() : nullptr;
            if (!local) break;
            ActState* target = _actCtrl->GetActionById(number);
            if (_actCtrl->autoPlayLink) {
                // Automatic play tries the linked attack first. If it starts, the event is done;
                // if not, the action is finished now instead of playing out.
                if (target && local->BaseAttack(target, false)) break;
                PlayFinish();
                if (target && local->onAttackFinish) local->onAttackFinish();
            }
            // A press that came too early plays now that the window is open.
            if (hero && local->cachedInputAttack && target) local->BaseAttack(target, true);
            break;
        }
        case ActionEventType::interruptClose:
            _interruptStatus &= ~BitOf(number);
            break;
        case ActionEventType::addSceneObject: {
            SkillItem* skill = CurBindSkill();
            if (!skill || !owner) break;
            const AttackData* attack = skill->attackData;
            // The attack's own effect wins over the event text, which serves when the attack is
            // missing or names none.
            const std::string& path = attack && !attack->effect.empty() ? attack->effect : strParam;
            const std::string endPath =
                attack && !attack->ballistic.empty() ? attack->ballistic.front().endTemplate : "";
            const std::int32_t skillId = attack ? attack->skillId : skill->key.attackId;
            if (EffectCache* effect = EffectHelper::GetEffectItem(path, this, 300, hero, 3, false, endPath,
                                                                  skillId, owner->Uid(), owner->DbId())) {
                effect->Open(numParam * 0.001f, 1);
            }
            break;
        }
        case ActionEventType::addSound:
            _actCtrl->PlayActSound(strParam);
            break;
        case ActionEventType::cameraShake:
        case ActionEventType::broadCastShake: {
            if (eventType == static_cast<std::int32_t>(ActionEventType::cameraShake) && !hero) break;
            const std::vector<std::string> parts = StringUtil::Split(strParam, '|');
            if (parts.size() != 4) break;
            const std::optional<float> duration = StringUtil::TryParseFloat(parts[0]);
            const std::optional<float> strength = StringUtil::TryParseFloat(parts[1]);
            const std::optional<float> randomness = StringUtil::TryParseFloat(parts[2]);
            const std::optional<std::int32_t> vibrato = StringUtil::TryParseInt(parts[3]);
            // A part that is no number shakes nothing rather than shaking by a made-up amount.
            if (!duration || !strength || !randomness || !vibrato) break;
            // The text holds duration, strength, randomness and vibrato, but the call takes
            // vibrato before randomness: "0.5|2|90|10" becomes ShakeCam(0.5, 2, 10, 90, false).
            ActBatSysUtils::ShakeCam(*duration, *strength, *vibrato, *randomness, false);
            break;
        }
        case ActionEventType::warning: {
            SkillItem* skill = CurBindSkill();
            if (!skill || !bat) break;
            const float life = numParam == 0 ? kBlinkLife : numParam * 0.001f;
            bat->ShowWarningFrame(skill, WarningIndex(strParam), life);
            break;
        }
        default:
            break;
    }
}

host::Transform* ActState::Transform() const {
    IEntityChar* owner = Owner();
    return owner ? owner->Trans() : nullptr;
}

// The bound skill decides this for position and rotation alike; without one the effect does not
// follow.
bool ActState::IsFollowPos() const {
    const SkillItem* skill = CurBindSkill();
    return skill && skill->IsFollowCaster();
}

bool ActState::IsFollowRot() const { return IsFollowPos(); }

bool ActState::GetPos(glm::vec3&) const { return false; }

bool ActState::GetRot(glm::vec3&) const { return false; }

float ActState::PlaySpeed() const {
    IEntityChar* owner = Owner();
    return owner ? owner->PlaySpeed() : 1;
}

// A state without an owner counts as outdated, which is also the case once the destructor has
// cleared _actCtrl.
bool ActState::Outdate() const {
    IEntityChar* owner = Owner();
    return !owner || owner->IsDirty(true);
}

bool ActState::ByLeader() { return IsHero(Owner()); }

// The self character is heard in every action, others only in actions with an id above atk05.
bool ActState::PlaySound() const { return IsHero(Owner()) || actionId > ActionID::atk05; }

bool ActState::IsRidingHorse() const {
    IEntityChar* owner = Owner();
    return owner && owner->IsRidingHorse();
}
