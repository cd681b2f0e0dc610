#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/config/CombatEnums.h"

namespace host {
class Animator;
class AudioSource;
struct AnimationEvent;
}  // namespace host
class ActState;
class IEntityChar;
class SkillItem;
class ActionConfig;

// The player of one model's configured actions: one ActState per action, started and stopped on
// the model's animator, ended by animation time and linked on to the next; the controls decide
// which action to start, this class plays it.
class ActController {
public:
    explicit ActController(IEntityChar* entity);
    ~ActController();
    ActController(const ActController&) = delete;
    ActController& operator=(const ActController&) = delete;

    IEntityChar* Owner() const { return _owner; }
    // The owner's animator, null without an owner.
    host::Animator* cacheAnimator() const;

    void fillActions(std::int32_t actionCfgId);
    ActState* GetActionById(std::int32_t actionID) const;
    ActState* GetActionByAnimHash(std::int32_t animHash) const;
    void InitBindSkills(std::int32_t skillId, ActionID bindActId);
    // With `set`, the item's action fires this skill next.
    SkillItem* GetBindSkill(std::int32_t skillId, bool set);
    // Switches to the action (null puts the character back to its idle status); always true.
    bool InternalChangeAct(ActState* action, std::function<void()> onActPlay = {}, bool legacyPlay = false);
    void TickAction(float deltaTime);
    void ProcessEvents(const host::AnimationEvent& evt);
    // The animator speed; a character under remote control plays faster by its play speed.
    void SetActSpeed(float speed);
    void OnExitBattleState(float blendTime);
    void PlayActSound(const std::string& path);
    void InitActSoundSources();
    void OnActExit(ActState* act);
    void OnAnimPlay();

    // The action states, by action id.
    const std::map<std::int32_t, std::unique_ptr<ActState>>& Actions() const { return _actionsDicByActId; }

    bool autoPlayLink = false;
    float moveAttackInterval = 0;
    std::shared_ptr<ActionConfig> actionCfg;
    ActState* curAction = nullptr;
    host::AudioSource* actSoundSources = nullptr;
    ActionID inPrepareAct = ActionID::max;
    std::string exitAnim = "Idle";
    std::map<std::int32_t, std::unique_ptr<SkillItem>> bindSkills;

private:
    IEntityChar* _owner = nullptr;
    std::map<std::int32_t, std::unique_ptr<ActState>> _actionsDicByActId;
    // A state replaced in the by-id map (the configured actrun) stays here.
    std::map<std::int32_t, ActState*> _actionsDicByAnimhash;
    std::vector<std::unique_ptr<ActState>> _shadowed;
    // The sound source made for an owner that has none.
    std::unique_ptr<host::AudioSource> _ownSource;
};
