#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "combat/config/CombatEnums.h"
#include "combat/entity/AbnormalType.h"
#include "combat/entity/BattleMoveState.h"
#include "combat/entity/BattleTarget.h"
#include "combat/skill/SkillKey.h"

class ActController;
class ActState;
class IEntityChar;
class LocalCtrl;
class OnHitEffect;
class RemoteCtrl;
class ServerBuff;
class SkillItem;
struct PoseEffect;

// The per-character combat brain between the battle entity and the one control it holds: the local
// control of the hero's input, or the remote control that replays the server's commands. It keeps
// what both share (the tick order, the abnormal flags, buffs, forced moves, move statuses, skill
// targets, the hurt reaction) and hands everything else to its control.
class BatController {
public:
    BatController(IEntityChar& entity, bool hasOwnClient, bool hasPuppetClient);
    ~BatController();
    BatController(const BatController&) = delete;
    BatController& operator=(const BatController&) = delete;

    void Update(float deltaTime);
    void OnExitBattleState();
    void OnActExit(ActState& act);
    void OnFire(float fireTime, SkillItem* skill, bool hasChaseDis, int bulletIndex);
    void OnHurt(int casterId, int hp, int damage, int damageType, int skillId, int subIndex);
    void CommonOnHurtEffect(const std::string& path);
    // The frame time as this character plays it: faster while a remote control has queued commands.
    float AjustPlaySpeed(float deltaTime) const;

    // Abnormal flags and stiffness.
    void SetAbunormal(AbnormalType status, bool open);
    static void SetAbnormalStatus(AbnormalType& cur, AbnormalType status, bool open);
    bool CheckCurAbnormal(AbnormalType status) const;
    static bool CheckAbnormalStatus(AbnormalType cur, AbnormalType status);
    void SetStraight(float time);
    float StraightTime() const { return _straightTime; }
    void StraightTime(float time) { SetStraight(time); }

    // Buffs, kept by template id.
    void SetBuff(int uid, int tid, int overlayCount, int param, int leftTime, int skillLv);
    void HideBuffEffects(bool hide);

    // Forced moves and poses. An external speed of -1 takes the pose's own.
    void OnForcemove(const PoseEffect& pose, const glm::vec3& verifyPos, const glm::vec3& externalPos,
                     IEntityChar* externalTarget, float externalSpeed);
    void SetPoseEffect(const PoseEffect& pose, const glm::vec3& verifyPos, const glm::vec3& externalPos,
                       IEntityChar* externalTarget, float externalSpeed);
    bool SetPoseAction(ActionID actionId, bool force);
    bool RealSetPoseAction(ActionID actionId, bool force, bool legacy);

    // Move statuses.
    void ChangeMoveStatus(BattleMoveStatus to);
    bool MoveInAct(bool forceRun) const;
    bool CanRun() const;

    // Hand-overs to the control held; the remote control answers first.
    bool MoveToPoint(const glm::vec3& destination, bool castMove);
    bool OnMove(const glm::vec2& vect2);
    void OnRunStop(bool sync);
    void StartChangeDir(float dir, float dirTarget, float speed, float type);
    void EndChangeDir(float dir);
    bool TryChangeAction(int targetActionID, const std::function<void()>& call, bool lagacy);
    void ShowWarningFrame(SkillItem* skill, int bulletIndex, float life);
    bool TryRequestCastSkill(int skillId, const std::function<void()>& successCall,
                             const std::function<void()>& failedCall, bool ignoreAbnormal);
    void PlaySkill(int skillId, const std::vector<int>& targets, const std::vector<int>& x,
                   const std::vector<int>& z, int newX, int newZ);
    void ClearSrvActQueue();
    void TryRequestBaseAttack();
    void SetSkillList();
    void SwitchAutoBattle(bool isAuto);
    void PauseAutoAttack();
    void ResumeAutoAttack();
    void StartAutoAttack();
    void StopAutoAttack();
    // The local control's automatic battle is on.
    bool IsAutoBattle() const;

    // The aiming indicator of the combat scene.
    void TryPreProcessAct(int skillId, const glm::vec2& v, bool isCancle);
    void SwitchIndicatorOpen(int skillId, bool open);

    // Base attacks handed to the local control so far (the HUD's tests count the button's presses).
    int baseAttackRequests() const { return baseAttackRequests_; }
    LocalCtrl* localCtrl() const { return localCtrl_.get(); }
    RemoteCtrl* remoteCtrl() const { return remoteCtrl_.get(); }
    IEntityChar& entity() const { return entity_; }
    ActController* actCtrl() const { return actCtrl_; }
    OnHitEffect* onHitColorEffect() const { return onHitColorEffect_.get(); }
    const std::map<int, std::unique_ptr<ServerBuff>>& buffsDic() const { return _buffsDic; }
    const std::map<int, int>& curBuffsUid() const { return _curBuffsUid; }
    LashMode lashMode() const { return _lashMode; }
    const glm::vec3& curLashVelocity() const { return _curLashVelocity; }
    float lashTime() const { return _lashTime; }
    float lashDelay() const { return _lashDelay; }

    bool inFollowOtherMoving = false;
    std::map<SkillKey, std::vector<BattleTarget>> skillTargetsDic;
    std::map<int, glm::vec3> hitMoveDesDic;
    SkillItem* _curDragingSkill = nullptr;
    bool hasInit = false;
    AbnormalType curAbnormalStatus = AbnormalType::none;
    std::map<BattleMoveStatus, BattleMoveState> moveStates;
    BattleMoveStatus battleMoveStatus = BattleMoveStatus::none;

private:
    void FirstTick();
    void UpdateForceMove(float t);
    bool IsForceMoveComplete();
    void FinishForceMove();
    // The buffs' own flags, gathered again from the live buffs.
    void RebuildBuffFlags();

    std::unique_ptr<LocalCtrl> localCtrl_;
    std::unique_ptr<RemoteCtrl> remoteCtrl_;
    IEntityChar& entity_;
    ActController* actCtrl_ = nullptr;
    std::unique_ptr<OnHitEffect> onHitColorEffect_;
    int baseAttackRequests_ = 0;
    float _straightTime = 0;
    std::map<int, int> _curBuffsUid;
    std::map<int, std::unique_ptr<ServerBuff>> _buffsDic;
    glm::vec3 _curLashVelocity{0, 0, 0};
    float _lashStopMode = 0;
    float _lashTime = 0;
    float _lashDelay = 0;
    glm::vec3 _verifyLashPos{0, 0, 0};
    // The external target by world id: it may leave the scene while the move runs.
    std::optional<std::int32_t> _lashExternalTarget;
    LashMode _lashMode = LashMode::max;
    float _lashLastDistance = 0;
    bool _hasFollowLashLocalPos = false;
    glm::vec3 _followLashLocalPos{0, 0, 0};
};
