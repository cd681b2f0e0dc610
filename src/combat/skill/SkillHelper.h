#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/config/CombatEnums.h"
#include "combat/entity/BattleTarget.h"
#include "combat/skill/SkillKey.h"

struct ActionData;
struct AttackData;
struct BallisticData;
struct PoseEffect;
class Bullet;
class IEntityChar;
class SkillItem;

// The static toolbox every control shares for skills: making skill items, finding targets by a
// skill's rules, where a cast lands and where its caster ends up, putting points back on the
// ground, warning frames, firing a ballistic and the hit responses of both sides. It keeps no
// state of its own.
class SkillHelper {
public:
    // Candidates of a search, each character once, in the order they were found.
    using EntitySet = std::vector<IEntityChar*>;

    // A new item on every call; none for a skill id the attack file does not have.
    static std::unique_ptr<SkillItem> GetSkillItem(const SkillKey& key);
    static std::unique_ptr<SkillItem> GetDefaultSkillItem(std::int32_t skillId);

    static const AttackData* GetAttackData(std::int32_t skillId);
    static const ActionData* GetActionData(std::int32_t cfgId, ActionID actId);
    static const PoseEffect* GetAttackeePoseEffect(std::int32_t skilll, std::int32_t bulletIndex);

    // Range -1, rule max and kinds max take each ballistic's own configuration.
    static bool AutoGetTarget(const SkillItem& skill, bool autoFindTarget, IEntityChar& caster,
                              std::vector<BattleTarget>& targets, std::int32_t& targetId, float range,
                              SkillSelectAI ai, IdentityType type);
    static EntitySet GetSearchTargetsList(IEntityChar& caster, IdentityType internalType, float searchRange,
                                          IdentityType searchFilter);
    static bool SearchRangeFilter(IEntityChar& self, IEntityChar& target, float searchRange);
    static void TargetTypeFilter(IEntityChar& target, EntitySet& set, IdentityType checkType,
                                 IdentityType extraFilter, IdentityType relativeWho = IdentityType::max);
    static bool GetTargetPosByAI(IEntityChar& caster, IdentityType checkType, const EntitySet& list,
                                 SkillSelectAI selectTargetType, BattleTarget& target, float range,
                                 float radius);
    static std::vector<glm::vec3> changeToVector3List(const EntitySet& list);

    // False only for a dash its caster may not make now.
    static bool GetActualFirePos(const SkillItem& skill, IEntityChar& caster, bool forceChase,
                                 std::vector<BattleTarget>& targets, glm::vec3& newPos, float chaseLimit);

    static void AdjustNavmeshPos(const glm::vec3& leaderPos, glm::vec3& pos, float adjustYLimit,
                                 bool crossObs, bool adustYFailedCrossObs);
    static glm::vec3 AdjustNavmeshPos(const glm::vec3& pos, float adjustYLimit);

    static void ShowWarningFrame(const SkillItem& skill, float life, const glm::vec3& curPos,
                                 const glm::vec3& firePos, std::int32_t bulletIndex);
    static void ShowWarningFrame(float life, const glm::vec3& curPos, const glm::vec3& firePos, float dir,
                                 const BallisticData& subBullet);
    // The frame the ballistic form opens: kind (circle 0, rect 1, fan 2), centre, yaw in degrees,
    // scale and life in seconds.
    struct WarningFrame {
        std::int32_t type = 0;
        glm::vec3 position{0, 0, 0};
        float dir = 0;
        glm::vec3 scale{1, 1, 1};
        float life = 0;
    };
    static WarningFrame WarningFrameOf(float life, const glm::vec3& curPos, const glm::vec3& firePos,
                                       float dir, const BallisticData& subBullet);

    static void Fire(const SkillItem& skill, float fireTime, IEntityChar& caster, std::int32_t bulletIndex,
                     BattleTarget& target);

    static void ProcessAttackeeResponse(IEntityChar& attacker, IEntityChar& attackee, const Bullet& bullet);
    static void ProcessAttackeeResponse(IEntityChar& attacker, IEntityChar& attackee,
                                        const BallisticData& data);

    // The layer ground probes see, and the farthest a point is pulled onto the walkable area.
    static constexpr std::uint32_t kGroundMask = 256;
    static constexpr float kNearestWalkable = 10;
    // The scene characters one search looks at, at most.
    static constexpr int kSearchLimit = 1000;
};
