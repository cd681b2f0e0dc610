#pragma once

#include <memory>

#include "combat/skill/SkillKey.h"

struct ActionData;
struct AttackData;
struct BallisticData;
class CharacterWrap;
class EasyTimer;

// One character's skill: an attack of the attack file paired with the action of the character's
// model that fires it, the reach derived from both, and the chant (singing, then guiding) a
// running cast of it goes through. Each action controller keeps its own items.
class SkillItem {
public:
    explicit SkillItem(const SkillKey& key);
    ~SkillItem();
    SkillItem(const SkillItem&) = delete;
    SkillItem& operator=(const SkillItem&) = delete;

    SkillKey key;
    // Null for an item made from a skill id alone, or when the model has no such action.
    const ActionData* actData = nullptr;
    const AttackData* attackData = nullptr;
    // Metres.
    float range = 0;
    bool _isChaseMode = false;
    // The range is the flight of a projectile or the length of a dash, so an aimed bar may follow
    // the drag.
    bool _calcuRange = false;
    // The dash ends at the aimed point rather than at its full length.
    bool boundDynamicLength = false;
    // End of the singing phase on the game clock; 0 when not singing.
    float _singFinishTime = 0;
    std::shared_ptr<EasyTimer> _singTimer;

    float Range() const { return range; }
    const BallisticData* DefaultBallisticData() const;
    float AttackRange() const;
    float SearchRange() const;
    bool IsFollowCaster() const;
    bool CastCenterIsCaster() const;
    bool CanCrossWall() const;
    bool IsChaseMode() const { return _isChaseMode; }
    // The action is one of the base attacks (or there is none: a default item never is).
    bool IsBaseAttack() const;

    void OpenSingSkill(CharacterWrap& c);
    void CloseSingSkill(CharacterWrap& c);
    void BreakSkill(CharacterWrap& fromWho, CharacterWrap& skillOwner);
    void CloseKeepSpell(CharacterWrap& c);

private:
    void StopTimer();
};
