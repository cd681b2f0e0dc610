#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/config/CombatEnums.h"
#include "combat/entity/BattleMoveState.h"
#include "combat/entity/BattleTarget.h"
#include "host/tween/Tween.h"

class ActState;
class IEntityChar;
class RemoteCtrl;
class SkillItem;

// The kinds of server command, as flags so that a command can name the kinds it cuts short.
enum class ServerCmdType : std::int32_t {
    none = 0,
    castskill = 1,
    tryrun = 2,
    runto = 4,
    forcePoseChange = 8,
    max = 63,
};

constexpr bool Contains(ServerCmdType mask, ServerCmdType type) {
    return (static_cast<std::int32_t>(mask) & static_cast<std::int32_t>(type)) != 0;
}
constexpr ServerCmdType operator|(ServerCmdType a, ServerCmdType b) {
    return static_cast<ServerCmdType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// One command of the server for a remote character, replayed in arrival order.
class IServerCmd : public std::enable_shared_from_this<IServerCmd> {
public:
    virtual ~IServerCmd() = default;
    float bornTime() const { return _bornTime; }
    void bornTime(float time) { _bornTime = time; }
    virtual ServerCmdType type() const = 0;
    // The kinds of running command this one cuts short.
    virtual ServerCmdType overrideTypes() const = 0;
    // False: not started, try again next frame.
    virtual bool Start() = 0;
    virtual bool CheckEnd() = 0;
    virtual void End() = 0;

private:
    float _bornTime = 0;
};

// A cast of the server: it ends when its action's cast is over, not by itself.
class CastSkillCmd : public IServerCmd {
public:
    CastSkillCmd(RemoteCtrl& owner, SkillItem* skill, std::int32_t skillId, std::vector<BattleTarget> targets,
                 const glm::vec3& entityNewPos);
    ServerCmdType type() const override { return ServerCmdType::castskill; }
    ServerCmdType overrideTypes() const override { return ServerCmdType::none; }
    bool Start() override;
    bool CheckEnd() override { return false; }
    void End() override;

    float _enqueueTime = 0;
    std::int32_t skillId = 0;
    std::int32_t actionId = -1;
    std::vector<BattleTarget> targets;
    glm::vec3 entityNewPos{0, 0, 0};

private:
    RemoteCtrl& _ownerCtrl;
    ActState* _playingAct = nullptr;
    // Non-zero when this cast opened the moving-cast window.
    std::int32_t _instanceId = 0;
};

// What both kinds of run hold: where to, how fast, and whether the run belongs to a cast. A run is
// over once the battle's move status is back to none.
class RunCmd : public IServerCmd {
public:
    bool CheckEnd() override;

    float _enqueueTime = 0;
    glm::vec3 runDestination{0, 0, 0};
    float runSpeed = 0;
    bool castingMove = false;

protected:
    RunCmd(RemoteCtrl& owner, const glm::vec3& destination, float speedScale, bool castingMove);

    RemoteCtrl& _ownerCtrl;
};

// A run of the server to a point; it cuts a running cast or run short.
class TryRunCmd : public RunCmd {
public:
    TryRunCmd(RemoteCtrl& owner, const glm::vec3& destination, float speedScale, bool castingMove)
        : RunCmd(owner, destination, speedScale, castingMove) {}
    ServerCmdType type() const override { return ServerCmdType::tryrun; }
    ServerCmdType overrideTypes() const override { return ServerCmdType::castskill | ServerCmdType::tryrun; }
    bool Start() override;
    void End() override;
};

// A run back to the server's position after a stop.
class RunToPosItem : public RunCmd {
public:
    RunToPosItem(RemoteCtrl& owner, const glm::vec3& destination, float speedScale, bool castingMove)
        : RunCmd(owner, destination, speedScale, castingMove) {}
    ServerCmdType type() const override { return ServerCmdType::runto; }
    ServerCmdType overrideTypes() const override { return ServerCmdType::tryrun; }
    bool Start() override;
    void End() override;
};

// The battle control of every character the player does not steer: it replays the server's casts,
// runs, stops and turns one at a time and in order, and plays the whole character faster the
// longer its queue grows, so that it catches up without skipping anything.
class RemoteCtrl {
public:
    // A move received while a cast with its own movement plays.
    class CastingMoveState {
    public:
        glm::vec3 _destination{0, 0, 0};
    };

    explicit RemoteCtrl(IEntityChar& entity);
    ~RemoteCtrl();
    RemoteCtrl(const RemoteCtrl&) = delete;
    RemoteCtrl& operator=(const RemoteCtrl&) = delete;

    void initBattleMoveStates();
    // The frame time is already scaled by the play speed.
    void Update(float deltaTime);
    float ProcessPlaySpeed(float deltaTime) const { return deltaTime * _curPlaySpeed; }
    float CurPlaySpeed() const { return _curPlaySpeed; }
    // Also the animator's speed, unless the character is gone, dead or has no animator.
    void CurPlaySpeed(float speed);
    // With a command running: 3 per waiting command, plus 1; with none: 1.
    float GetPlaySpeed(std::size_t queuedCount) const;

    // A cast of the server: target ids, and the points and the caster's end in centimetres.
    void PlaySkill(std::int32_t skillId, const std::vector<std::int32_t>& targets,
                   const std::vector<std::int32_t>& x, const std::vector<std::int32_t>& z, std::int32_t newX,
                   std::int32_t newZ);
    // True: not a battle move, the caller moves the character itself.
    bool MoveToPoint(const glm::vec3& destination, bool castMove);
    void OnRunStop(bool sync);
    void StartChangeDir(float dir, float dirTarget, float speed, float kind);
    void EndChangeDir(float dir);
    bool TryChangeAction(int targetActionID, const std::function<void()>& call, bool legacy);
    void ShowWarningFrame(SkillItem* skill, int bulletIndex, float life);
    // The fighting companion's skill button: request 18421.
    bool PetCastSkill(std::int32_t skillId, const std::function<void()>& success, bool ignoreAbnormal);
    void ClearQueuedSrvCmd();
    void OnExitBattleState();

    IEntityChar& entity() const { return _entity; }
    std::size_t QueuedCount() const { return _queuedCmds.size(); }
    const IServerCmd* CurrentCmd() const { return _curExecuteCmd.get(); }
    const std::vector<glm::vec3>& NavPath() const { return navPath; }
    bool InRotating() const { return inRotating; }
    bool CastingMoveOpen() const;

    // Real seconds since start-up: the clock of the moving-cast window.
    static float RealTime();
    // Stops every tween of the character; a stopped lash still puts the character on its end, a
    // stopped end turn still leaves the server direction there.
    void KillTweens();

private:
    friend class CastSkillCmd;
    friend class RunCmd;
    friend class TryRunCmd;
    friend class RunToPosItem;

    void cmdEnqueue(std::shared_ptr<IServerCmd> cmd);
    bool TryExecuteSrvCmd(const std::shared_ptr<IServerCmd>& cmd);
    void processQueuedCastingMoves();
    void processBattleMove(float deltaTime);
    void cacheWillFireTargets(std::int32_t skillId, ActionID actionId, std::vector<BattleTarget> targets);
    void ChangeMoveStatus(BattleMoveStatus status);
    void Lash(const glm::vec3& to, float seconds, float delay);
    void FinishLash();
    void FinishEndChangeDir();
    void SettleStoppedTweens();
    void SetYaw(float yaw);
    void TurnTo(const glm::vec3& point, float seconds);
    bool Gone() const;

    IEntityChar& _entity;
    ActState* moveAnim = nullptr;
    std::deque<std::shared_ptr<IServerCmd>> _queuedCmds;
    std::shared_ptr<IServerCmd> _curExecuteCmd;
    std::vector<glm::vec3> navPath;
    static constexpr float _MAGIC_NUM = 3;
    float _curPlaySpeed = 1;
    std::deque<CastingMoveState> castingMoveQueue;
    std::int32_t castingMoveInstanceId = 0;
    float castingMoveFinishTime = 0;
    bool inRotating = false;

    // The tweens this control runs on the character's transform: the cast's lash, the turns.
    host::TweenHandle lashTween_;
    host::TweenHandle turnTween_;
    host::TweenHandle rotateTween_;
    std::optional<glm::vec3> lashEnd_;
    std::optional<float> pendingEndDir_;
    // Items made from a skill id alone, for casts of skills the model has not bound.
    std::map<std::int32_t, std::unique_ptr<SkillItem>> defaultItems_;
    std::int32_t nextInstanceId_ = 0;
    // The frame time of the last tick, as played: the commands' one-frame distances use it.
    float lastDelta_ = 0;
};
