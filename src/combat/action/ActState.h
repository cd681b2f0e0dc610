#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <glm/vec3.hpp>

#include "combat/config/CombatEnums.h"
#include "combat/entity/IEntityChar.h"

class ActController;
class EffectCache;
class SkillItem;
struct ActionData;

// One action of a model on one controller: started on the animator, watched each frame until its
// end, and the owner of the effects its events show. Made once and reused for every play.
class ActState : public IOwnedEffect {
public:
    // Null data makes a built-in state (Run, Idle) that plays `forceAnimStateName`.
    ActState(ActController* actCtrl, ActionData* data);
    ~ActState() override;
    ActState(const ActState&) = delete;
    ActState& operator=(const ActState&) = delete;

    // Always true.
    bool Start(std::function<void()> onActPlay, std::function<void()> onAnimPlay, bool legacy);
    void Update(float deltaTime);
    void Exit();
    void PlayFinish();
    void ProcessEvent(float triggerTime, std::int32_t eventType, float numParam, const std::string& strParam);

    void SetInternalStatus(ActInternalStatus status, bool open);
    bool GetInternalStatus(ActInternalStatus type) const;
    bool CheckInInterruptStatus(std::int32_t actionid) const;
    SkillItem* CurBindSkill() const;
    // The ballistic a warning event's text names: its whole digits (before any point) when the
    // text is a number, else the first.
    static std::int32_t WarningBallisticIndex(const std::string& text);
    IEntityChar* Owner() const;
    // Seconds since the start.
    float Duration() const;

    // The owner interface of the effects this action shows.
    EffectCaches& CacheDic() override { return effectGoCaches; }
    void CacheDic(EffectCaches caches) override { effectGoCaches = std::move(caches); }
    host::Transform* Transform() const override;
    bool IsFollowPos() const override;
    bool IsFollowRot() const override;
    // An action has no place of its own: the effects follow the owner's transform.
    bool GetPos(glm::vec3& pos) const override;
    bool GetRot(glm::vec3& rot) const override;
    float PlaySpeed() const override;
    bool Outdate() const override;
    bool ByLeader() override;
    bool PlaySound() const override;
    bool IsRidingHorse() const override;

    ActionID actionId = ActionID::idle00;
    ActionData* data = nullptr;
    bool enable = false;
    float velocity = 0;
    std::map<std::int32_t, InterruptConditionType> _interruptCheckDic;
    std::string forceAnimStateName;
    std::uint32_t _interruptStatus = 0;
    std::int32_t curBindAttackId = 0;
    std::int32_t _hitEventCount = 0;
    std::int32_t _loopAnimHasHit = 0;
    std::function<bool()> checkLoopPlayFinish;
    std::function<void()> onPlayFinish;
    std::function<void()> onComboNextAct;
    ActionID autoLinkAct = ActionID::idle02;
    EffectCaches effectGoCaches;

private:
    void Reset();
    void StopBattleMove();

    ActController* _actCtrl = nullptr;
    float _startTime = 0;
    bool _blendFinish = false;
    std::function<void()> _onAnimPlay;
    std::int32_t _animHash = 0;
    bool _animHashTaken = false;
    float _forceAnimLength = 0;
    ActInternalStatus _curInternalStatus = ActInternalStatus::none;
    mutable SkillItem* _curBindSkill = nullptr;
};
