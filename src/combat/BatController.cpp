/*
 * Carries a skill button from drag to request: drag steps steer the shared indicator, and the
 * release checks the cast, picks the aimed point and sends the message for this control. The
 * indicator is looked up on each call, and without the scene behaviour the drawing steps do
 * nothing while casting still works. A refused cast sends nothing and runs the failure callback if
 * there is one.
 */
#include "combat/BatController.h"

#include <cmath>

#include "combat/ActBatBehavior.h"
#include "combat/BattleMessage.h"
#include "combat/CharacterWrap.h"
#include "combat/CombatNeighbours.h"

namespace {

// Metres to the wire's whole centimetres, truncated toward zero.
std::int32_t Centimetres(float metres) { return static_cast<std::int32_t>(std::trunc(metres * 100.0f)); }

}  // namespace

SkillIndicator* BatController::Indicator() {
    ActBatBehavior* behaviour = ActBatBehavior::Instance();
    return behaviour ? &behaviour->indicator : nullptr;
}

void BatController::SwitchIndicatorOpen(std::int32_t skill, bool open) {
    SkillIndicator* indicator = Indicator();
    if (!indicator) return;
    if (open) {
        indicator->Open(skill);
    } else {
        indicator->Close();
    }
}

void BatController::TryPreProcessAct(std::int32_t skill, float x, float y, bool cancel) {
    // Steps for skill 7 and then 9 leave 7 bound; 0 means unbound.
    if (draggedSkill_ == 0) draggedSkill_ = skill;
    SkillIndicator* indicator = Indicator();
    if (!indicator) return;
    indicator->SetCancel(cancel);
    if (!cancel) indicator->Drag(x, y);
}

void BatController::TryRequestBaseAttack() {
    if (control_ != Control::Local) return;
    ++baseAttackRequests_;
}

bool BatController::TryRequestCastSkill(std::int32_t skill, const std::function<void()>& success,
                                        const std::function<void()>& failure, bool ignoreAbnormal) {
    // Unbound before the checks, so a refused attempt ends the binding too.
    draggedSkill_ = 0;
    auto refuse = [&failure] {
        if (failure) failure();
        return false;
    };
    if (skill == 0) return refuse();
    // notSpell stops both controls, notAttack only the remote one; ignoreAbnormal skips both flags
    // but none of the other checks.
    if (!ignoreAbnormal && (notSpell || (control_ == Control::Remote && notAttack))) return refuse();
    SkillIndicator* indicator = Indicator();
    if (indicator && !indicator->GetTarget(true)) return refuse();

    const std::optional<glm::vec3> caster = CombatNeighbours::CharacterPosition(owner_.id());
    if (!caster) return refuse();
    // A selected target the world has no position for counts as no target from here on.
    const std::optional<std::int32_t> target = CombatNeighbours::SelectedTarget();
    const std::optional<glm::vec3> targetAt =
        target ? CombatNeighbours::CharacterPosition(*target) : std::nullopt;

    if (control_ == Control::Remote) {
        // The companion's manual skill needs an enemy to aim at.
        if (!targetAt) return refuse();
        Message::BattleMessage::RequestPetAttack(*target, skill, Centimetres(targetAt->x),
                                                 Centimetres(targetAt->z), 0, 0);
    } else {
        // Without a target the cast lands on the caster's own point.
        const glm::vec3 aimed = targetAt ? *targetAt : *caster;
        // With no target and the caster at x 1.5, z -2.25, this sends -1, the skill, then 150,
        // -225 twice.
        Message::BattleMessage::RequestAttack(targetAt ? *target : -1, skill, Centimetres(aimed.x),
                                              Centimetres(aimed.z), Centimetres(caster->x),
                                              Centimetres(caster->z));
    }
    if (success) success();
    return true;
}
