/*
 * Turns a key into a usable skill: the constructor looks up the attack and action data and derives
 * from the first ballistic entry the reach that the range queries build on. A cast then runs
 * through two timed phases sharing one timer, singing and guiding: OpenSingSkill starts the first,
 * whose expiry calls CloseSingSkill to start the second, and BreakSkill ends either early.
 */
#include "combat/skill/SkillItem.h"

#include <algorithm>
#include <cstddef>

#include "combat/bullet/BulletHelper.h"
#include "combat/config/ActionData.h"
#include "combat/config/AttackData.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/skill/SkillHelper.h"
#include "host/scene/Engine.h"
#include "util/timer/EasyTimer.h"

namespace {

// The chant runs on game time, like the timers that end its phases.
float Now() { return static_cast<float>(host::Engine::Require().Time().time); }

}  // namespace

SkillItem::SkillItem(const SkillKey& k) : key(k) {
    attackData = SkillHelper::GetAttackData(key.attackId);
    actData = SkillHelper::GetActionData(key.cfgId, key.actId);

    const BallisticData* first = DefaultBallisticData();
    if (first) {
        // Computed in double so that whole centimetres and milliseconds give whole metres.
        double reach = 0;
        // A moving projectile reaches speed times lifetime: moveSpeed 1500 and life 800 give 15
        // m/s for 0.8 s, so 12 m. Zero and negative speeds fall through to the action's dash or
        // its fixed range.
        if (first->moveSpeed >= 1) {
            reach = first->moveSpeed / 100.0 * (first->life / 1000.0);
            _calcuRange = true;
        } else if (actData) {
            if (actData->poseEventDatas.empty()) {
                reach = actData->range / 100.0;
            } else {
                const PoseEffect& dash = actData->poseEventDatas.front();
                reach = dash.lashSpeed / 100.0 * (dash.lashTime / 1000.0);
                _calcuRange = true;
                boundDynamicLength = dash.stopByExternalPos;
            }
        }
        // The floor of 0.5 m applies only here; an item without ballistic data keeps range 0.
        range = std::max(static_cast<float>(reach), 0.5f);
    }
    _isChaseMode = actData && first && actData->chaseDistance > 10 && !first->lockTarget;

    if (attackData) {
        const bool baseAttack = actData && IsBaseAttack();
        for (std::size_t i = 0; i < attackData->ballistic.size(); ++i) {
            BulletHelper::InitBullet(attackData->skillId, static_cast<std::int32_t>(i), baseAttack);
        }
    }
}

// Both timer callbacks capture this, so a running timer must not outlive the item.
SkillItem::~SkillItem() { StopTimer(); }

const BallisticData* SkillItem::DefaultBallisticData() const {
    return attackData && !attackData->ballistic.empty() ? &attackData->ballistic.front() : nullptr;
}

float SkillItem::AttackRange() const { return std::max(range, 1.5f); }

// With range 12, a base attack searches 27 m and another skill 15 m.
float SkillItem::SearchRange() const { return IsBaseAttack() ? range + 15 : std::max(range, 15.0f); }

bool SkillItem::IsFollowCaster() const {
    const BallisticData* first = DefaultBallisticData();
    return first && (first->driveCaster || first->moveSpeed == -1);
}

bool SkillItem::CastCenterIsCaster() const {
    const BallisticData* first = DefaultBallisticData();
    return first && first->moveSpeed < 0;
}

bool SkillItem::CanCrossWall() const {
    const BallisticData* first = DefaultBallisticData();
    return first && (first->moveSpeed == 0 || first->crossWall);
}

bool SkillItem::IsBaseAttack() const { return ::IsBaseAttack(key.actId); }

void SkillItem::OpenSingSkill(CharacterWrap& c) {
    const BallisticData* first = DefaultBallisticData();
    // A ballistic entry implies that attackData is set, so it is read without its own null check.
    if (!first || attackData->interruptArea <= 0) return;
    // A chant still running would end the new one at its own time.
    StopTimer();
    const float delay = first->delay * 0.001f;
    _singFinishTime = Now() + delay;
    c.OpenSingSkill(key.attackId, delay);
    host::Handle<CharacterWrap> owner(c);
    _singTimer = EasyTimer::Start(
        delay,
        [this, owner] {
            if (CharacterWrap* wrap = owner.Get()) CloseSingSkill(*wrap);
        },
        {}, false, false, owner);
}

// Reached from the singing timer or called directly. With delay 500 and interruptArea 2000,
// singing lasts 0.5 s and the guiding started here the remaining 1.5 s; an interruptArea no larger
// than the delay gives no guiding.
void SkillItem::CloseSingSkill(CharacterWrap& c) {
    StopTimer();
    _singFinishTime = 0;
    const BallisticData* first = DefaultBallisticData();
    if (!first || attackData->interruptArea <= 0) return;
    const float guiding = (attackData->interruptArea - first->delay) * 0.001f;
    if (guiding <= 0) return;
    c.OpenKeepSpellUI(key.attackId, guiding);
    _singTimer = EasyTimer::Start(
        guiding, [this] { _singTimer.reset(); }, {}, false, false, host::Handle<CharacterWrap>(c));
}

void SkillItem::BreakSkill(CharacterWrap& fromWho, CharacterWrap& skillOwner) {
    StopTimer();
    // CloseSingSkill zeroes the finish time, so during guiding this test fails and the keep-spell
    // branch runs. The time must be read before it is cleared below.
    if (Now() < _singFinishTime) {
        skillOwner.BreakSingSkill(key.attackId, fromWho.Uid());
    } else {
        skillOwner.BreakKeepSpell(key.attackId, fromWho.Uid());
    }
    _singFinishTime = 0;
    if (BatController* controller = skillOwner.BatCtrl())
        controller->RealSetPoseAction(ActionID::idle02, true, false);
}

void SkillItem::CloseKeepSpell(CharacterWrap&) { StopTimer(); }

void SkillItem::StopTimer() {
    if (_singTimer) _singTimer->Cancel();
    _singTimer.reset();
}
