#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "combat/config/CombatEnums.h"
#include "host/tween/Tween.h"

class ActController;
class ActState;
class AutoBattleController;
class BatController;
class EasyTimer;
class IEntityChar;
class RoleControlProxy;
class SkillItem;

// The hero's own fighting: the joystick while the hero is in the battle status, the base-attack
// combo, skill casts with their target choice, the run to a target out of reach, the turn before a
// cast and the attack request. The action plays at once; the server answers with what it decided.
// The hero's battle controller owns it, ticks it and forwards the player's input to it.
class LocalCtrl {
public:
    enum class SkillSelectResult { DirectCast = 0, RunToCast = 1, Failed = 2 };

    static constexpr std::int32_t ATTACK_01_INT = 7;
    // Seconds between two base-attack starts outside joystick use.
    static constexpr float _REQUEST_INTERVAL = 0.2f;
    static constexpr float PAUSE_AUTOATTACK_LIMITTIME = 1.0f;
    // Seconds without a write of the next attack before the combo starts again.
    static constexpr float kComboResetTime = 1.5f;

    LocalCtrl(IEntityChar& entity, bool offline);
    ~LocalCtrl();
    LocalCtrl(const LocalCtrl&) = delete;
    LocalCtrl& operator=(const LocalCtrl&) = delete;

    ActController* actCtrl() const;
    BatController* batCtrl() const;
    IEntityChar& Entity() const { return entity; }

    // The battle controller's move statuses, installed at its first update.
    void initBattleMoveStates();

    void Update(float deltaTime);

    // The combo position: a read after more than 1.5 s without a write starts the combo again.
    std::int32_t _NextAttackNum();
    void _NextAttackNum(std::int32_t value);
    float BaseAttackInterval(bool isChase) const;

    void TryRequestBaseAttack();
    bool BaseAttack(ActState* action, bool canEmptyCast);
    bool TryCastSkill(std::int32_t skillId, std::function<void()> onSuccess, std::function<void()> onFailed,
                      bool recursion, bool ignoreAbnormal);
    SkillSelectResult SkillSelector(SkillItem* skill, bool isBaseAttack, bool usefulEmptyCast);
    SkillSelectResult AISelectTarget(SkillItem* skill, bool usefulEmptyCast);
    bool AICustomSelectTarget(SkillItem* skill, float overrideSearchRange, SkillSelectAI overrideAI,
                              IdentityType overrideType, bool realCast);
    bool CanEmptyCast(SkillItem* skill, bool supportEmptyCast, glm::vec3& point) const;
    bool TryChangeAction(std::int32_t targetActionID, std::function<void()> onActBegin, bool legacy);
    bool CastSkillAction(std::int32_t actionID, std::function<void()> onActBegin, bool legacyPlay);
    void RequestServer(SkillItem* skill);

    // True: the ordinary world movement handles the input; false: the battle control took it.
    bool OnMove(const glm::vec2& vect2);
    bool MoveToPoint(const glm::vec3& destination, bool castMove);
    void OnRunStop(bool sync);
    void StartChangeDir(float dir, float dirTarget, float speed, float type);
    void EndChangeDir(float dir);
    void OnExitBattleState();
    void ShowWarningFrame(SkillItem* skill, std::int32_t bulletIndex, float life);

    void SwitchAutoBattle(bool isAuto);
    void StartAutoAttack();
    void StopAutoAttack();
    void PauseAutoAttack();
    void ResumeAutoAttack();
    void SetSkillList();
    bool isAutoBattle() const { return _isAutoBattle; }
    AutoBattleController* autoBattleCtrl() const { return _autoBattleCtrl.get(); }

    bool hasPendingApproach() const { return static_cast<bool>(_checkRuntoStatus); }
    bool onJoystick() const { return _onJoystick; }
    float pauseAutoAttackLeftTime() const { return _pauseAutoAttackLeftTime; }
    const glm::vec3& curInputLookAtPos() const { return _curInputLookAtPos; }

    // The duration of the hero's last finished action; the battle controller writes it.
    float baseAttackDuration = 0;
    // Run when an attack of the automatic battle's sequence ends.
    std::function<void()> onAttackFinish;
    host::TweenHandle rotationTweener;
    bool cachedInputAttack = false;
    // Where the hero turns for the cast; the automatic battle also walks there.
    glm::vec3 _castFaceTarget{0, 0, 0};
    // Where the hero stands after the cast's dash or chase step.
    glm::vec3 _casterNewPos{0, 0, 0};

private:
    enum class ApproachKind { BaseAttack, Skill };

    bool IsSelf() const;
    bool Stale() const;
    glm::vec3 HeroPos() const;
    float HeroYaw() const;
    void ClearEnemySlot();
    void DropApproach();
    std::optional<bool> MoveGate();
    // The radius of a target the hero must reach: its bounds plus a margin for monsters and bosses.
    float TargetReach(std::int32_t targetId, float margin, float withoutRenderer) const;
    void StartApproach(SkillItem* skill, ActState* action, ApproachKind kind, std::int32_t skillId,
                       std::function<void()> onSuccess, std::function<void()> onFailed);
    void KillHeroTweens();
    void FaceExitLook();
    void PlayAndRequest(ActState* action, std::function<void()> onActBegin, bool legacyPlay);
    void processBattleMove(float deltaTime, bool adjustGround);
    void requestStartChangeDir(float targetDir, float speed, std::int32_t type);
    void requestCurDir();
    void requestEndChangeDir();
    float CameraYaw();

    IEntityChar& entity;
    RoleControlProxy* joystcCtrl = nullptr;
    std::unique_ptr<AutoBattleController> _autoBattleCtrl;
    bool _isAutoBattle = false;
    std::shared_ptr<EasyTimer> _baseAttackIndicatorTimer;
    std::int32_t _nextAttackNum = ATTACK_01_INT;
    float _lastInputAttackTime = 0;
    glm::vec3 _curInputLookAtPos{0, 0, 0};
    bool _hasCamera = false;
    long long _lastInputFrame = 0;
    std::function<void()> _checkRuntoStatus;
    std::int32_t _curTargetId = -1;
    float _pauseAutoAttackLeftTime = 0;
    bool _onJoystick = false;
    // The turns this control started on the hero, killed together before a cast.
    host::TweenHandle prepareTweener_;
    host::TweenHandle serverTurnTweener_;
    host::TweenHandle endTurnTweener_;
    host::TweenHandle exitTurnTweener_;
    glm::vec3 exitLook_{0, 0, 0};
};
