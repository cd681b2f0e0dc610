#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/config/CombatEnums.h"
#include "host/mvc/Notifier.h"

class ActController;
class ActState;
class Character;
class LocalCtrl;
class SkillItem;

// The hero fights on its own: it chooses the next action (a skill marked for automatic release
// and off cool-down, else the base attack combo), lets the local control find a target for it,
// walks into range, casts through the local control and waits until the cast is over. In dungeons
// whose monsters stand in groups it walks from group to group when nothing is found for long.
// The local control creates it, owns it, starts and ends it and ticks it.
class AutoBattleController : public host::Notifier {
public:
    enum class AutoBattleSubState : std::int32_t {
        searchFailed = 0,
        moveTo = 1,
        inBattle = 2,
    };

    static constexpr float MOVING_TIME_LIMIT = 0.5f;
    static constexpr std::int32_t SEARCH_FAILED_COUNT_LIMIT = 12;
    static constexpr float SEARCH_WAIT_LIMIT_TIME = 0.1f;
    static constexpr float IDLE_WAIT_LIMIT_TIME = 0.2f;
    static constexpr float NEAR_MAP_POINT = 64;
    static constexpr float RANGE_RATIO = 0.5f;

    explicit AutoBattleController(ActController* ctrl);

    void Start();
    void Update(float deltaTime);
    void Exit();
    // Rebuilds the action lists, only while running.
    void setSkillList();

    bool Enabled() const { return _enable; }
    AutoBattleSubState State() const { return _state; }
    SkillItem* WillSkill() const { return _willSkill; }
    bool IsAttackTurn() const { return _isAttackTurn; }
    const glm::vec3& CurTargetPos() const { return _curTargetPos; }
    std::int32_t SearchFailedCount() const { return _searchFailedCount; }
    std::int32_t MapPointIndex() const { return _mapPointIndex; }
    const std::map<std::int32_t, glm::vec3>& MapPoints() const { return _mapPointList; }
    const std::vector<ActionID>& SkillSequence() const { return _skillSequenceCfg; }
    const std::vector<ActState*>& AttackSequence() const { return _curAttackSequence; }

    bool isWaypointMove = false;

private:
    Character* Hero() const;
    std::vector<ActionID> getCanUseSkills() const;
    void fillActItem();
    void searchTarget(float deltaTime);
    void selectSkill();
    bool searchNextTarget();
    void beginMoveToTarget();
    void processMoving(float deltaTime);
    void beginBattle();
    void processInBattle(float deltaTime);
    void MoveToNextMapPoint();
    std::int32_t getNearestMapPoint() const;
    void checkMapPoint();
    void attackCastBeginCall();
    void attackCastFinishCall();
    void skillCastBeginCall();
    void skillCastFinishCall();
    void Reset();
    bool isFindEnemy() const;
    bool InDungeon() const;

    bool _enable = false;
    AutoBattleSubState _state = AutoBattleSubState::searchFailed;
    ActController* _actCtrl = nullptr;
    LocalCtrl* _client = nullptr;
    SkillItem* _willSkill = nullptr;
    bool _isAttackTurn = true;
    float _movingElapse = 0;
    float _searchElapse = 0;
    float _idleElapse = 0;
    glm::vec3 _curTargetPos{0, 0, 0};
    std::int32_t _searchFailedCount = 0;
    std::int32_t _mapPointIndex = 0;
    std::int32_t _curSceneId = 0;
    std::map<std::int32_t, glm::vec3> _mapPointList;
    std::vector<ActionID> _skillSequenceCfg;
    std::vector<ActionID> _attackSequenceCfg;
    std::vector<ActState*> _curAttackSequence;
    std::map<ActionID, ActState*> _curSkillDic;
};
