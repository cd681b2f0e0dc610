/*
 * Turns skill configuration into combat actions: finding targets, correcting the point to fire at,
 * drawing ground warnings, starting bullets and showing the reaction to a hit. The list of
 * BattleTarget entries links the steps: AutoGetTarget fills one entry per ballistic,
 * GetActualFirePos fits the positions to the ground and works out where the caster itself goes,
 * and Fire uses one entry up. Configured lengths are in centimetres and times in milliseconds,
 * hence the factors 0.01 and 0.001. Positions come from live transforms, so a result holds only
 * for the moment of the call.
 */
#include "combat/skill/SkillHelper.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include <glm/geometric.hpp>

#include "base/random/RandomUtil.h"
#include "combat/GeometryCheckHelper.h"
#include "combat/bullet/Bullet.h"
#include "combat/bullet/BulletHelper.h"
#include "combat/config/ActionConfig.h"
#include "combat/config/ActionData.h"
#include "combat/config/AttackConfig.h"
#include "combat/config/AttackData.h"
#include "combat/effect/EffectCache.h"
#include "combat/effect/EffectHelper.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/scene/ActBatBehavior.h"
#include "combat/skill/SkillItem.h"
#include "host/anim/Animator.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/scene/Heading.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "world/characters/Character.h"
#include "world/scene/SceneController.h"

namespace {

constexpr glm::vec3 kZero{0, 0, 0};
constexpr glm::vec3 kUp{0, 1, 0};
// The identities that make a character a target by themselves; pets and the boss bit only ride
// along with one of these.
constexpr std::int32_t kTargetableBits = 1 | 4 | 16 | 64;
// The statuses under which a caster may not be moved by its own skill.
constexpr AbnormalType kNoSelfMove = AbnormalType::notMove | AbnormalType::forceMove;

// An entity without a transform reads as standing at the origin; where that would distort a
// result, the caller has to test for the transform itself.
glm::vec3 PositionOf(const IEntityChar& entity) {
    const host::Transform* trans = entity.Trans();
    return trans ? trans->Position() : kZero;
}

// Falls back to +z, so that offsets built on it still have a direction.
glm::vec3 ForwardOf(const IEntityChar& entity) {
    const host::Transform* trans = entity.Trans();
    return trans ? trans->Forward() : glm::vec3(0, 0, 1);
}

// A zero or non-finite length gives the zero vector instead of NaN, and a step along it then moves
// nothing.
glm::vec3 UnitOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0 && std::isfinite(length) ? v / length : kZero;
}

// A bit has to be set in both filters and in the target. With checkType 5 and extraFilter 4 a
// target of type 4 passes, since 5 & 4 & 4 is 4; a target of type 1 fails, since nothing is left.
bool PassesTypeFilter(IEntityChar& target, IdentityType checkType, IdentityType extraFilter) {
    const std::int32_t shared = static_cast<std::int32_t>(checkType) &
                                static_cast<std::int32_t>(extraFilter) &
                                static_cast<std::int32_t>(target.type());
    return (shared & kTargetableBits) != 0;
}

// A caster without a controller has no statuses to test and counts as free to move.
bool NoSelfMove(IEntityChar& caster) {
    const BatController* controller = caster.BatCtrl();
    return controller && BatController::CheckAbnormalStatus(controller->curAbnormalStatus, kNoSelfMove);
}

// A uniform draw in [-range, range] from the shared seeded generator.
float RandomSpread(float range) {
    constexpr std::int32_t kSteps = 1 << 20;
    // A float holds each step up to 2^20 exactly. A draw of 786432 is 0.75 of the way, so with a
    // range of 8 the result is (1.5 - 1) * 8 = 4.
    const float unit = static_cast<float>(RandomUtil::getRandomInt(0, kSteps)) / kSteps;
    return (unit * 2 - 1) * range;
}

// A character's health share; none without a known maximum, which no health rule can weigh.
std::optional<float> HealthShare(const IEntityChar& entity) {
    if (entity.maxHp() <= 0) return std::nullopt;
    return static_cast<float>(entity.hp()) / static_cast<float>(entity.maxHp());
}

void ShowOwnedEffect(const std::string& path, IEntityChar& owner) {
    if (path.empty()) return;
    EffectCache* effect = EffectHelper::GetEffectItem(path, &owner, 30, false, 3, true, "", 0, 0, 0);
    if (effect) effect->Open(0, 1);
}

}  // namespace

// The caller owns the item. Null comes back for an id that has no attack data, so this must be
// tested before use.
std::unique_ptr<SkillItem> SkillHelper::GetSkillItem(const SkillKey& key) {
    if (!GetAttackData(key.attackId)) return nullptr;
    return std::make_unique<SkillItem>(key);
}

std::unique_ptr<SkillItem> SkillHelper::GetDefaultSkillItem(std::int32_t skillId) {
    return GetSkillItem(SkillKey::Default(skillId));
}

const AttackData* SkillHelper::GetAttackData(std::int32_t skillId) { return AttackConfig::Find(skillId); }

const ActionData* SkillHelper::GetActionData(std::int32_t cfgId, ActionID actId) {
    // A key made from a skill id alone names no model, and no file may be asked for it.
    if (cfgId < 0) return nullptr;
    return ActionConfig::GetActionData(cfgId, actId);
}

// The pointer leads into the configuration and is not the caller's to free. An unknown skill or an
// index outside the list gives null.
const PoseEffect* SkillHelper::GetAttackeePoseEffect(std::int32_t skilll, std::int32_t bulletIndex) {
    const AttackData* attack = GetAttackData(skilll);
    if (!attack || bulletIndex < 0 || static_cast<std::size_t>(bulletIndex) >= attack->ballistic.size()) {
        return nullptr;
    }
    return &attack->ballistic[static_cast<std::size_t>(bulletIndex)].attackeeHitEffect.poseEffect;
}

// Entry i belongs to ballistic i. Three sources are tried in order: the slots chosen for the
// caster, the target of the last call, and a search of the scene. A chosen slot ends the whole
// call, while the last target settles only its own entry. False means only that autoFindTarget is
// off; true does not promise that a target was found.
bool SkillHelper::AutoGetTarget(const SkillItem& skill, bool autoFindTarget, IEntityChar& caster,
                                std::vector<BattleTarget>& targets, std::int32_t& targetId, float range,
                                SkillSelectAI ai, IdentityType type) {
    if (!autoFindTarget) return false;
    // Saved before the reset, because the second source below still needs the target of the last
    // call.
    const std::int32_t previous = targetId;
    targetId = -1;
    const AttackData* attack = skill.attackData;
    const BallisticData* first = skill.DefaultBallisticData();

    for (std::size_t i = 0; i < targets.size(); ++i) {
        BattleTarget& entry = targets[i];
        // Reset before the length test, so that an entry without a ballistic of its own does not
        // keep an old target.
        entry.Reset();
        if (!attack || i >= attack->ballistic.size()) continue;
        const BallisticData& ballistic = attack->ballistic[i];

        // IdentityType::max, SkillSelectAI::max and a range of -1 each mean that the caller leaves
        // this choice to the configuration.
        const IdentityType kinds = type == IdentityType::max ? ballistic.onEffectTargetType : type;
        const SkillSelectAI rule = ai == SkillSelectAI::max ? ballistic.selectTargetType : ai;
        const float reach = range != -1 ? range : skill.SearchRange();
        // A cylinder also hits beside its centre, so its radius is added to the reach: 8 m with a
        // bound of 150 searches 9.5 m. Other shapes add nothing.
        const float radius =
            ballistic.collisionType == CollidType::Cylinder ? ballistic.collisionBound.x * 0.01f : 0;
        const float searchReach = reach + radius;

        // What the player chose comes first: the friend slot only for a skill that hits one target.
        IEntityChar::TargetSlots& slots = caster.Targets();
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            if (slot == 0 && !(first && first->hitMaxCount <= 1)) continue;
            if (!slots[slot]) continue;
            const BattleTarget chosen = *slots[slot];
            IEntityChar* character =
                chosen.id != -1 ? ActBatSysUtils::GetEntityById(chosen.id, false) : nullptr;
            if (character) {
                // A chosen character that is out of reach, of the wrong kind, or dead under a rule
                // that does not seek the dead is passed over, and the next slot is tried.
                if (SearchRangeFilter(caster, *character, searchReach) &&
                    PassesTypeFilter(*character, kinds, IdentityType::all) &&
                    (rule == SkillSelectAI::dead || character->BaseState() != FSMStatus::die)) {
                    entry = BattleTarget(character->Uid(), PositionOf(*character));
                    targetId = character->Uid();
                    return true;
                }
            } else if (chosen.pos != kZero) {
                // A slot without a character in the scene can still name a point on the ground;
                // the zero position counts as unset. targetId stays -1 in this case.
                entry.pos = chosen.pos;
                return true;
            }
        }

        // A last target that still qualifies spares the search of the scene. The hero is never
        // kept this way, and neither is a dead character.
        if (previous != -1) {
            IEntityChar* last = ActBatSysUtils::GetEntityById(previous, false);
            if (last && last->type() != IdentityType::self && !last->IsDirty(true) &&
                SearchRangeFilter(caster, *last, skill.range) &&
                PassesTypeFilter(*last, kinds, IdentityType::all)) {
                entry = BattleTarget(last->Uid(), PositionOf(*last));
                targetId = last->Uid();
                continue;
            }
        }

        CharacterWrap::CleartTarget(caster, 1);
        // The ballistic's own type and kinds must both match, so a type passed in by the caller
        // can narrow this search but not widen it.
        const EntitySet candidates =
            GetSearchTargetsList(caster, ballistic.onEffectTargetType, searchReach, kinds);
        if (candidates.empty()) continue;
        const bool chosen =
            GetTargetPosByAI(caster, IdentityType::none, candidates, rule, entry, searchReach, radius);
        // Under the heal rule, finding nobody hurt enough ends the call for the remaining
        // ballistics as well.
        if (rule == SkillSelectAI::healTarget && !chosen) return true;
        // Rules that aim at a bare point, such as randomPos, name no character, so there is no
        // body to stop short of.
        if (entry.id == -1) continue;

        // A dash stops short of its target's body instead of running into it.
        if (skill.actData && !skill.actData->poseEventDatas.empty()) {
            const glm::vec3 from = PositionOf(caster);
            const glm::vec3 v = entry.pos - from;
            IEntityChar* target = ActBatSysUtils::GetEntityById(entry.id, false);
            const host::Renderer* renderer = target ? target->Renderer() : nullptr;
            const float length = glm::length(v);
            if (renderer && length > 0.1f) {
                // Half a width of 0.6 plus 0.5 makes an edge of 1.1: a target 5 m away is
                // approached by 3.9 m. At 1 m the body is already reached, and a step of 0.01
                // remains so that the direction is not lost.
                const float edge = renderer->GetBounds().Extents().x + 0.5f;
                entry.pos = from + v / length * (length > edge ? length - edge : 0.01f);
            }
        }
    }
    return true;
}

SkillHelper::EntitySet SkillHelper::GetSearchTargetsList(IEntityChar& caster, IdentityType internalType,
                                                         float searchRange, IdentityType searchFilter) {
    EntitySet found;
    SceneController* scene = SceneController::instance();
    if (!scene) return found;
    int looked = 0;
    for (const auto& [uid, handle] : scene->characterMap()) {
        // The limit counts map entries looked at, empty handles included, and not targets found.
        // In a crowded scene, characters late in the map's order are not considered.
        if (looked++ >= kSearchLimit) break;
        Character* character = handle.Get();
        if (!character) continue;
        auto* entity = dynamic_cast<IEntityChar*>(character->characterWrap.Get());
        if (!entity || !SearchRangeFilter(caster, *entity, searchRange)) continue;
        TargetTypeFilter(*entity, found, internalType, searchFilter);
    }
    return found;
}

bool SkillHelper::SearchRangeFilter(IEntityChar& self, IEntityChar& target, float searchRange) {
    // The dead pass this test, because one of the selection rules looks for them; rules for the
    // living must sort them out themselves.
    if (target.IsDirty(false)) return false;
    // Has to be asked before the squaring below, which would turn the unlimited -1 into a range of
    // 1.
    if (searchRange == -1) return true;
    return GeometryCheckHelper::DistanceSqr(PositionOf(self), PositionOf(target)) <=
           searchRange * searchRange;
}

void SkillHelper::TargetTypeFilter(IEntityChar& target, EntitySet& set, IdentityType checkType,
                                   IdentityType extraFilter, IdentityType) {
    if (!PassesTypeFilter(target, checkType, extraFilter)) return;
    // No entity is listed twice, and the order of arrival is kept: it decides ties and which
    // character a random index picks.
    if (std::find(set.begin(), set.end(), &target) == set.end()) set.push_back(&target);
}

// The rules of the first switch give a bare point; the others pick a character from the list and
// fill in both its id and its position. False is answered only by the heal rule when it found
// nobody, so under the other rules the target itself has to be checked.
bool SkillHelper::GetTargetPosByAI(IEntityChar& caster, IdentityType, const EntitySet& list,
                                   SkillSelectAI selectTargetType, BattleTarget& target, float range,
                                   float radius) {
    target.Reset();
    const glm::vec3 from = PositionOf(caster);
    switch (selectTargetType) {
        case SkillSelectAI::self:
        case SkillSelectAI::faceDir:
            // A point slightly ahead, not the caster's own position, so that there is a direction
            // to fire in.
            target.pos = from + ForwardOf(caster) * 0.2f;
            return true;
        case SkillSelectAI::randomPos: {
            // Two separate statements fix the order of the draws, which the arguments of one call
            // would not, so a given seed yields the same point. The area is a square: with a range
            // of 5 its corner lies about 7.07 from the caster.
            const float x = RandomSpread(range);
            const float z = RandomSpread(range);
            target.pos = from + glm::vec3(x, 0, z);
            return true;
        }
        case SkillSelectAI::coverMaxUnitsPos:
            target.pos = GeometryCheckHelper::GetCenterOfCoverMuchPoses(changeToVector3List(list), radius);
            return true;
        default:
            break;
    }

    // Only the rule that looks for the dead lets dead characters through the IsDirty tests below.
    const bool dieIsDirty = selectTargetType != SkillSelectAI::dead;
    bool answer = selectTargetType != SkillSelectAI::healTarget;
    IEntityChar* best = nullptr;
    float bestValue = 0;
    // These are the bounds the first candidate has to beat. For the greatest distance it is -1, so
    // that a character at distance 0 still counts. For healing it is 0.9: a character with 95 of
    // 100 is left alone, one with 80 is taken, and after that only a share below 0.8 replaces it.
    switch (selectTargetType) {
        case SkillSelectAI::minDisTarget:
            bestValue = std::numeric_limits<float>::infinity();
            break;
        case SkillSelectAI::maxDisTarget:
            bestValue = -1;
            break;
        case SkillSelectAI::minHPTarget:
            bestValue = 1;
            break;
        case SkillSelectAI::maxHPTarget:
            bestValue = 0;
            break;
        case SkillSelectAI::healTarget:
            bestValue = 0.9f;
            break;
        default:
            break;
    }

    if (selectTargetType == SkillSelectAI::randomTarget) {
        if (!list.empty()) {
            // The upper bound is the last index, so the list must not be empty. There is a single
            // draw: when it hits a character that no longer counts, no target is chosen.
            const auto at = RandomUtil::getRandomInt(0, static_cast<std::int32_t>(list.size()) - 1);
            IEntityChar* drawn = list[static_cast<std::size_t>(at)];
            if (!drawn->IsDirty(dieIsDirty)) best = drawn;
        }
    } else {
        for (IEntityChar* candidate : list) {
            if (candidate->IsDirty(dieIsDirty)) continue;
            // The squared distance is enough, as the values are only compared with each other.
            const float distance = GeometryCheckHelper::DistanceSqr(from, PositionOf(*candidate));
            const std::optional<float> share = HealthShare(*candidate);
            bool take = false;
            float value = 0;
            switch (selectTargetType) {
                case SkillSelectAI::minDisTarget:
                    take = distance < bestValue;
                    value = distance;
                    break;
                case SkillSelectAI::maxDisTarget:
                    take = distance > bestValue;
                    value = distance;
                    break;
                case SkillSelectAI::minHPTarget:
                case SkillSelectAI::healTarget:
                    // A character without a known maximum health has no share and is never taken
                    // by a health rule.
                    take = share && *share < bestValue;
                    value = share.value_or(0);
                    break;
                case SkillSelectAI::maxHPTarget:
                    take = share && *share > bestValue;
                    value = share.value_or(0);
                    break;
                case SkillSelectAI::dead:
                    take = candidate->BaseState() == FSMStatus::die;
                    break;
                default:
                    break;
            }
            // The comparisons above are strict, so on a tie the character earlier in the list
            // stays chosen.
            if (!take) continue;
            best = candidate;
            bestValue = value;
            // The first dead character will do; there is no value to rank the others by.
            if (selectTargetType == SkillSelectAI::dead) break;
        }
    }

    if (best) {
        if (selectTargetType == SkillSelectAI::healTarget) answer = true;
        target.id = best->Uid();
        target.pos = PositionOf(*best);
        // The hero is aimed at just ahead of itself, so that a cast on it still has a direction.
        if (best->type() == IdentityType::self) target.pos += ForwardOf(*best) * 0.2f;
    }
    return answer;
}

std::vector<glm::vec3> SkillHelper::changeToVector3List(const EntitySet& list) {
    std::vector<glm::vec3> positions;
    positions.reserve(list.size());
    for (const IEntityChar* entity : list) {
        if (entity && entity->Trans()) positions.push_back(PositionOf(*entity));
    }
    return positions;
}

// Gives the caster's new place in newPos and the corrected aim in the targets. A dash moves the
// caster by its pose event, a chase brings it closer to the target, and otherwise it stays and
// only the fire point is fitted to the ground. False comes back only when a status forbids the
// dash; the targets are then unchanged and newPos is the caster's present position.
bool SkillHelper::GetActualFirePos(const SkillItem& skill, IEntityChar& caster, bool forceChase,
                                   std::vector<BattleTarget>& targets, glm::vec3& newPos, float chaseLimit) {
    const glm::vec3 from = PositionOf(caster);
    newPos = from;
    if (targets.empty()) return true;

    glm::vec3 firePos = targets[0].pos;
    const glm::vec3 offset = firePos - from;
    // 0.09 is 0.3 squared: a target closer than 0.3 m gives no steady direction, so a point just
    // ahead of the caster takes its place.
    if (glm::dot(offset, offset) < 0.09f) firePos = from + ForwardOf(caster) * 0.01f;
    const glm::vec3 toFire = firePos - from;
    const glm::vec3 direction = UnitOrZero(toFire);
    const float distance = glm::length(toFire);
    const ActionData* action = skill.actData;

    if (action && !action->poseEventDatas.empty()) {
        if (NoSelfMove(caster)) return false;
        const PoseEffect& dash = action->poseEventDatas.front();
        // A lashTime of 500 at a lashSpeed of 1200 is 0.5 s * 12 m/s = 6 m. With stopByExternalPos
        // set and the target 4 m away, the dash ends after 4 m.
        float length = dash.lashTime * 0.001f * (dash.lashSpeed * 0.01f);
        if (dash.stopByExternalPos && distance < length) length = distance;
        newPos = dash.lashMode == LashMode::selfBack ? from - direction * length : from + direction * length;
        AdjustNavmeshPos(from, newPos, dash.stepHeight, dash.canCrossDiffNav, true);
    } else if (action && action->chaseDistance != 0 && !NoSelfMove(caster)) {
        const float chase = action->chaseDistance * 0.01f;
        // A target beyond the limit is closed in on, up to the chase distance; a forced chase
        // always moves.
        if (forceChase || distance > chaseLimit) {
            const float missing = distance - chaseLimit;
            // With a limit of 5 and a chase distance of 3, a target at 7 lacks 2 and the step is
            // 2; one at 10 lacks 5 and the step is capped at 3. In a forced chase inside the limit
            // nothing is missing, and the full 3 is taken.
            const float step = missing > 0 && missing <= chase ? missing : chase;
            newPos = from + direction * step;
            AdjustNavmeshPos(from, newPos, step, false, true);
        }
    } else {
        const BallisticData* first = skill.DefaultBallisticData();
        // The caster does not move here: newPos keeps its first value, and only the point fired at
        // is adjusted.
        AdjustNavmeshPos(from, firePos, 4, skill.CanCrossWall(), first && first->moveSpeed != 0);
    }

    targets[0].pos = firePos;
    for (std::size_t i = 1; i < targets.size(); ++i) {
        // Entries without an aim of their own share the corrected first point; valid ones stay as
        // they are.
        if (!targets[i].IsValid()) targets[i].pos = firePos;
    }
    return true;
}

void SkillHelper::AdjustNavmeshPos(const glm::vec3& leaderPos, glm::vec3& pos, float adjustYLimit,
                                   bool crossObs, bool adustYFailedCrossObs) {
    // The probe is centred on the leader's height, not on that of the given point: at height 2
    // with a limit of 4 it runs from 6 down to -2.
    pos.y = leaderPos.y;
    const host::NavMesh* mesh = host::NavMesh::Active();
    host::NavMeshHit navHit;
    const auto ground = host::Physics::Raycast(pos + kUp * adjustYLimit, -kUp, 2 * adjustYLimit, kGroundMask);
    if (ground) {
        if (crossObs) {
            pos = ground->point;
        } else if (mesh && mesh->Raycast(leaderPos, ground->point, navHit)) {
            // The straight way to the ground point meets a border of the mesh, so the position
            // stops at that border.
            pos = navHit.position;
        } else {
            pos = ground->point;
        }
        return;
    }
    // No ground was found. If walls may be crossed and the caller accepts it, the point stays
    // where it is, at the leader's height.
    if (crossObs && adustYFailedCrossObs) return;
    if (!mesh) return;
    // The last resort without ground: stop at the border in the way, or else move to a walkable
    // point near by. If neither is found, only the height has changed.
    if (mesh->Raycast(leaderPos, pos, navHit)) {
        pos = navHit.position;
    } else if (mesh->SamplePosition(pos, navHit, kNearestWalkable)) {
        pos = navHit.position;
    }
}

// Without a starting point there is no way to trace, so walls play no part and only the height can
// change: to the ground, failing that to the leader's height, and without a usable leader not at
// all.
glm::vec3 SkillHelper::AdjustNavmeshPos(const glm::vec3& pos, float adjustYLimit) {
    const auto ground = host::Physics::Raycast(pos + kUp * adjustYLimit, -kUp, 2 * adjustYLimit, kGroundMask);
    if (ground) return ground->point;
    IEntityChar* leader = ActBatSysUtils::Leader();
    if (leader && !leader->IsDirty(false) && leader->Trans()) return {pos.x, PositionOf(*leader).y, pos.z};
    return pos;
}

void SkillHelper::ShowWarningFrame(const SkillItem& skill, float life, const glm::vec3& curPos,
                                   const glm::vec3& firePos, std::int32_t bulletIndex) {
    const AttackData* attack = skill.attackData;
    if (!attack || bulletIndex < 0 || static_cast<std::size_t>(bulletIndex) >= attack->ballistic.size())
        return;
    const glm::vec3 grounded = AdjustNavmeshPos(firePos, 30);
    // Taken after the grounding, so that the heading belongs to the point where the frame is
    // drawn.
    const float dir = host::DirectionToHeading(grounded - curPos);
    ShowWarningFrame(life, curPos, grounded, dir, attack->ballistic[static_cast<std::size_t>(bulletIndex)]);
}

void SkillHelper::ShowWarningFrame(float life, const glm::vec3& curPos, const glm::vec3& firePos, float dir,
                                   const BallisticData& subBullet) {
    const WarningFrame frame = WarningFrameOf(life, curPos, firePos, dir, subBullet);
    if (ActBatBehavior* behaviour = ActBatBehavior::Instance()) {
        behaviour->OpenWarningFrame(static_cast<WarningFrameType>(frame.type), frame.position, frame.dir,
                                    frame.scale, frame.life);
    }
}

// Only computes and opens nothing. The sign of the ballistic's moveSpeed picks the case: positive
// for a volume that flies, negative for one that stays with the caster, zero for one placed on the
// target point.
SkillHelper::WarningFrame SkillHelper::WarningFrameOf(float life, const glm::vec3& curPos,
                                                      const glm::vec3& firePos, float dir,
                                                      const BallisticData& subBullet) {
    WarningFrameType type = WarningFrameType::circle;
    glm::vec3 scale{1, 1, 1};
    glm::vec3 position = firePos;
    const glm::vec3 bound = subBullet.collisionBound * 0.01f;
    const glm::vec3 ahead = UnitOrZero(firePos - curPos);

    if (subBullet.moveSpeed > 0) {
        type = WarningFrameType::rect;
        // A speed of 1000 and a life of 800 give 10 m/s * 0.8 s = 8 m. The rectangle covers the
        // whole flight, so its centre lies 4 m ahead of the caster.
        const float length = subBullet.moveSpeed * 0.01f * (subBullet.life * 0.001f);
        scale = {2 * bound.x, 1, length};
        position = curPos + ahead * (length / 2);
    } else {
        // A volume that follows its caster is drawn around the caster, one on the target point there.
        position = subBullet.moveSpeed < 0 ? curPos : firePos;
        switch (subBullet.collisionType) {
            case CollidType::Cube:
                type = WarningFrameType::rect;
                scale = {bound.x, 1, bound.z};
                // A box that goes with the caster reaches forward from it: with a depth of 6 m its
                // centre is 3 m ahead.
                if (subBullet.moveSpeed < 0) position = curPos + ahead * (bound.z / 2);
                break;
            case CollidType::Cylinder:
            case CollidType::ActorCollid:
                scale = {bound.x, 1, bound.x};
                break;
            case CollidType::Fan:
                type = WarningFrameType::fan;
                scale = {bound.x, 1, bound.x};
                break;
            default:
                break;
        }
    }
    // The frames are flat quads standing on their local y: their depth goes there.
    scale.y = scale.z;
    return {static_cast<std::int32_t>(type), position, dir, scale, life};
}

void SkillHelper::Fire(const SkillItem& skill, float fireTime, IEntityChar& caster, std::int32_t bulletIndex,
                       BattleTarget& target) {
    if (!target.IsValid()) return;
    if (skill.attackData) {
        const bool baseAttack = skill.actData && skill.IsBaseAttack();
        if (Bullet* bullet = BulletHelper::GetBullet(skill.attackData->skillId, bulletIndex, baseAttack)) {
            bullet->Start(fireTime, &caster, target.pos, target.id, BattleSyncMode::max);
        }
    }
    // Cleared even when no bullet was to be had, so one aim serves one call at most.
    target.Reset();
}

void SkillHelper::ProcessAttackeeResponse(IEntityChar& attacker, IEntityChar& attackee,
                                          const Bullet& bullet) {
    if (const BallisticData* data = bullet.Ballistic()) ProcessAttackeeResponse(attacker, attackee, *data);
}

// The flinch and the effects are independent: both effects are asked for even when the attackee
// does not flinch.
void SkillHelper::ProcessAttackeeResponse(IEntityChar& attacker, IEntityChar& attackee,
                                          const BallisticData& data) {
    const AttackResponse& onAttacker = data.attackerHitEffect;
    const AttackResponse& onAttackee = data.attackeeHitEffect;

    // The hero fighting on its own does not flinch: automatic battle would lose its rhythm.
    const auto* wrap = dynamic_cast<const CharacterWrap*>(&attackee);
    const bool mayFlinch = attackee.type() != IdentityType::self || !(wrap && wrap->isAutoBattle());
    if (mayFlinch) {
        // Only a character at rest flinches, so a hit does not break off a run or another
        // animation. Without an animator, not running is enough.
        bool standing = attackee.BaseState() != FSMStatus::run;
        if (const host::Animator* animator = attackee.Aanimator()) {
            const host::Animator::StateInfo state = animator->GetCurrentAnimatorStateInfo(0);
            standing = standing && (state.IsName("Idle") || state.IsName("idle02"));
        }
        if (standing) {
            if (BatController* controller = attackee.BatCtrl()) {
                // The pose configured for this hit is tried first; if it is refused, the general
                // hit pose is asked for instead.
                if (!controller->RealSetPoseAction(onAttackee.poseEffect.actionId, false, true)) {
                    controller->RealSetPoseAction(ActionID::hit, false, true);
                }
            }
        }
    }

    ShowOwnedEffect(onAttacker.showEffect, attacker);
    ShowOwnedEffect(onAttackee.showEffect, attackee);
}
