/*
 * Runs a character's actions. fillActions turns the action configuration into ActState objects,
 * found by action id or by animation hash; InternalChangeAct leaves the current state and starts
 * the next, TickAction drives it, and ProcessEvents sends clip events to the state that owns the
 * hash. The id map and the shadowed list own the states, while the hash map and curAction merely
 * point at them. Skills are bound to actions by skill id, and action sounds play on a voice the
 * controller owns.
 */
#include "combat/action/ActController.h"

#include <algorithm>
#include <exception>
#include <span>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "combat/action/ActState.h"
#include "combat/config/ActionConfig.h"
#include "combat/control/RemoteCtrl.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/entity/IEntityChar.h"
#include "combat/skill/SkillHelper.h"
#include "combat/skill/SkillItem.h"
#include "host/anim/Animator.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioSource.h"
#include "host/scene/GameObject.h"
#include "util/sound/SoundUtil.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterEvent.h"

namespace {

constexpr const char* kRunState = "Run";
constexpr const char* kIdleState = "Idle";
constexpr const char* kSoundFolder = "Assets/Kelvast/Audio/Battle/";
constexpr const char* kSoundBundlePrefix = "audio_bundle_";

// Reads the asset's text as WAV bytes. A missing asset or a failed decode gives null, so a bad
// sound costs the sound and not the action.
std::shared_ptr<host::AudioClip> ClipOf(const AssetObject& asset) {
    if (!asset) return nullptr;
    try {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(asset->text.data());
        return host::AudioClip::FromWav(asset->name,
                                        std::span<const std::uint8_t>(bytes, asset->text.size()));
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

// _owner must be set before fillActions, which reads the animator through it. Without an entity
// the configuration id is 0.
ActController::ActController(IEntityChar* entity) : _owner(entity) {
    fillActions(entity ? entity->ActCfgId() : 0);
}

ActController::~ActController() {
    // The states go first: their effects point at them, and they call back here while going.
    curAction = nullptr;
    // The hash map goes before the owners of its states, so a callback during their destruction
    // finds nothing by hash instead of a dead state.
    _actionsDicByAnimhash.clear();
    _actionsDicByActId.clear();
    _shadowed.clear();
}

host::Animator* ActController::cacheAnimator() const { return _owner ? _owner->Aanimator() : nullptr; }

void ActController::fillActions(std::int32_t actionCfgId) {
    actionCfg = ActionConfig::GetCfg(actionCfgId);
    if (!actionCfg) {
        DebugUtil::log("ActionConfig Not Found ! id = " + std::to_string(actionCfgId), DebugUtil::ERROR);
        // An empty configuration stands in, so actionCfg is not null afterwards. The early return
        // leaves the controller without states, even the run and idle ones made below.
        actionCfg = std::make_shared<ActionConfig>();
        return;
    }
    // A model without an animator gets one on its root, and the animator's object a receiver of
    // the clip events.
    if (auto* wrap = dynamic_cast<CharacterWrap*>(_owner)) {
        if (Character* character = wrap->actor()) {
            if (!cacheAnimator()) {
                if (host::GameObject* model = character->modelObj.Get()) {
                    character->animator = model->GetOrAddComponent<host::Animator>();
                }
            }
            if (host::Animator* animator = cacheAnimator()) {
                host::GameObject& holder = animator->GetGameObject();
                if (!holder.GetComponent<CharacterEvent>())
                    holder.AddComponent<CharacterEvent>().setCharacter(character);
            }
        }
    }
    // Thousandths become whole units: 500 gives 0.5.
    moveAttackInterval = static_cast<float>(actionCfg->attackInterval) * 0.001f;
    // The states keep pointers to these rows, so the rows must stay where they are as long as the
    // states live.
    for (ActionData& data : actionCfg->datas) {
        const auto id = static_cast<std::int32_t>(data.actionId);
        // The first row of an id wins. The hash map works the other way: if two actions share a
        // hash, the later one is found by it, and both stay reachable by id.
        if (_actionsDicByActId.count(id)) continue;
        // Written into the configuration's own row, before the state is built on it.
        if (data.actionId == ActionID::hit) data.alwaysCanBeInterrupt = true;
        auto state = std::make_unique<ActState>(this, &data);
        _actionsDicByAnimhash[data.animHash] = state.get();
        _actionsDicByActId[id] = std::move(state);
    }
    // Built without a row, so it plays by its forced state name, and ProcessEvents passes over it
    // because its data is null.
    auto run = std::make_unique<ActState>(this, nullptr);
    run->forceAnimStateName = kRunState;
    run->actionId = ActionID::actrun;
    // The plain pointer is taken while `run` still owns the state; after the move it would be
    // null.
    _actionsDicByAnimhash[host::Animator::StringToHash(kRunState)] = run.get();
    auto& runSlot = _actionsDicByActId[static_cast<std::int32_t>(ActionID::actrun)];
    // The configured actrun stays reachable by its hash, so its events still play.
    if (runSlot) _shadowed.push_back(std::move(runSlot));
    runSlot = std::move(run);
    // Unlike run, the plain idle is made only when the configuration brings none.
    if (!_actionsDicByActId.count(static_cast<std::int32_t>(ActionID::idle02))) {
        auto idle = std::make_unique<ActState>(this, nullptr);
        idle->forceAnimStateName = kIdleState;
        idle->actionId = ActionID::idle02;
        _actionsDicByAnimhash[host::Animator::StringToHash(kIdleState)] = idle.get();
        _actionsDicByActId[static_cast<std::int32_t>(ActionID::idle02)] = std::move(idle);
    }
}

ActState* ActController::GetActionById(std::int32_t actionID) const {
    auto it = _actionsDicByActId.find(actionID);
    return it == _actionsDicByActId.end() ? nullptr : it->second.get();
}

// The pointer is borrowed and ends with the controller's states.
ActState* ActController::GetActionByAnimHash(std::int32_t animHash) const {
    auto it = _actionsDicByAnimhash.find(animHash);
    return it == _actionsDicByAnimhash.end() ? nullptr : it->second;
}

void ActController::InitBindSkills(std::int32_t skillId, ActionID bindActId) {
    const std::int32_t cfg = actionCfg ? actionCfg->roleId : 0;
    std::unique_ptr<SkillItem> item = SkillHelper::GetSkillItem(SkillKey(skillId, cfg, bindActId));
    if (item) {
        bindSkills[skillId] = std::move(item);
    } else {
        // An earlier binding is dropped when the skill has no item now, so GetBindSkill does not
        // return an outdated one.
        bindSkills.erase(skillId);
    }
}

// With `set`, the bound action's state also learns which skill it plays for. The item stays owned
// by bindSkills, so the pointer ends when InitBindSkills replaces or removes that skill.
SkillItem* ActController::GetBindSkill(std::int32_t skillId, bool set) {
    auto it = bindSkills.find(skillId);
    if (it == bindSkills.end() || !it->second) return nullptr;
    SkillItem* item = it->second.get();
    if (set && item->actData) {
        if (ActState* state = GetActionById(static_cast<std::int32_t>(item->actData->actionId))) {
            state->curBindAttackId = skillId;
        }
    }
    return item;
}

bool ActController::InternalChangeAct(ActState* action, std::function<void()> onActPlay, bool legacyPlay) {
    // The old action is left before the new one starts, and this also holds when both are the
    // same, which restarts it.
    if (curAction) curAction->Exit();
    if (action) {
        // While it starts, the action that ran is still the current one: the battle controller
        // asks it whether the character may keep running.
        action->Start(
            std::move(onActPlay), [this] { OnAnimPlay(); }, legacyPlay);
        curAction = action;
    } else if (auto* wrap = dynamic_cast<CharacterWrap*>(_owner)) {
        // curAction still points at the action just left; OnExitBattleState clears it and checks
        // `enable` so as not to leave it again.
        wrap->ToIdleState();
    }
    return true;
}

void ActController::TickAction(float deltaTime) {
    if (curAction) curAction->Update(deltaTime);
}

void ActController::ProcessEvents(const host::AnimationEvent& evt) {
    host::Animator* animator = cacheAnimator();
    if (!animator) return;
    std::int32_t hash = animator->EventStateHash();
    // Hash 0 means the animator names no state for the event, so the state playing on layer 0 is
    // taken.
    if (hash == 0) hash = animator->GetCurrentAnimatorStateInfo(0).shortNameHash;
    // Found by hash and not through curAction, so an event can also reach an action that is no
    // longer the current one.
    ActState* state = GetActionByAnimHash(hash);
    if (!state || !state->data) return;
    state->ProcessEvent(evt.time, evt.intParameter, evt.floatParameter, evt.stringParameter);
}

void ActController::SetActSpeed(float speed) {
    host::Animator* animator = cacheAnimator();
    if (!animator) return;
    float playSpeed = speed;
    if (_owner && _owner->BatCtrl()) {
        // The remote speed scales the requested one: 1.5 with a remote speed of 2 plays at 3. The
        // product starts from the argument, so repeated calls do not build up.
        if (RemoteCtrl* remote = _owner->BatCtrl()->remoteCtrl()) playSpeed *= remote->CurPlaySpeed();
    }
    animator->speed = playSpeed;
}

void ActController::OnExitBattleState(float blendTime) {
    // A change to a missing action already left the old one, and the idle status it put the
    // character in is what brings us here: it is not left twice.
    if (ActState* running = curAction) {
        // Cleared before Exit, so a call that comes back here meanwhile finds nothing to leave.
        curAction = nullptr;
        if (running->enable) running->Exit();
    }
    if (_owner && _owner->BatCtrl()) _owner->BatCtrl()->OnExitBattleState();
    host::Animator* animator = cacheAnimator();
    if (!animator) return;
    // Undoes the speed SetActSpeed may have left, or the exit animation would play at the action's
    // pace.
    animator->speed = 1;
    animator->CrossFade(exitAnim, blendTime, 0, 0);
}

void ActController::InitActSoundSources() {
    if (actSoundSources) return;
    // The world keeps a generic component as the character's source; the action sounds need a
    // voice of their own, made once per controller.
    if (!_ownSource) _ownSource = std::make_unique<host::AudioSource>(host::AudioChannel::Effect);
    actSoundSources = _ownSource.get();
}

void ActController::PlayActSound(const std::string& path) {
    if (!_owner || !_owner->ByLeader() || ResourcesMgr::isLowIphone()) return;
    InitActSoundSources();
    if (!SoundUtil::isOpenMusic(2)) return;
    // The path is split at backslashes: "a\b\c" gives folder "a" and name "b", and what follows is
    // dropped. A path without one plays nothing.
    const std::size_t slash = path.find('\\');
    if (slash == std::string::npos) return;
    const std::string folder = path.substr(0, slash);
    std::string name = path.substr(slash + 1);
    if (const std::size_t more = name.find('\\'); more != std::string::npos) name.resize(more);
    ResourcesMgr& resources = ResourcesMgr::getInstance();
    AudioClipNode cached;
    // The cache key is the whole path, not the shortened name. A cached asset that does not decode
    // plays nothing and is not loaded again.
    if (resources.audioCache.TryGetValue(path, cached)) {
        if (auto clip = ClipOf(cached.Clip)) {
            actSoundSources->SetClip(clip);
            actSoundSources->Play();
        }
        return;
    }
    host::AudioSource* source = actSoundSources;
    // Kept beside the pointer because a later source may be made at the same address; the id tells
    // them apart.
    const std::uint32_t sourceId = source->id();
    // The callback captures the source, its id and the path but not the controller, which may be
    // destroyed before the clip arrives.
    resources.loadTemplateAsync(kSoundFolder + folder, AssetType::AudioClip, name, kSoundBundlePrefix,
                                [source, sourceId, path](AssetObject loaded) {
                                    auto clip = ClipOf(loaded);
                                    if (!clip) return;
                                    // Stored only after the clip has decoded, and before the voice
                                    // check, so a later call can use it even if this voice is
                                    // gone.
                                    ResourcesMgr::getInstance().audioCache.Set(path, AudioClipNode{loaded});
                                    // The controller may have gone while the clip loaded: play only on a
                                    // voice still mixed.
                                    const auto& sources = host::AudioMixer::Instance().sources();
                                    // The search compares addresses without touching the source.
                                    // Its id may be read only once it is found, so the order of
                                    // the two tests matters.
                                    if (std::find(sources.begin(), sources.end(), source) == sources.end() ||
                                        source->id() != sourceId)
                                        return;
                                    source->SetClip(clip);
                                    source->Play();
                                });
}

void ActController::OnActExit(ActState*) {}

// InternalChangeAct hands this to the states it starts; it does nothing here.
void ActController::OnAnimPlay() {}
