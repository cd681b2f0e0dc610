#pragma once

#include <cstdint>
#include <functional>

class CharacterWrap;
class SkillIndicator;

// The battle controller of one battle entity: opens and drags the aiming indicator and turns a
// skill button's release into a cast request. The hero is driven by the local control, which asks
// the server with 18401; every other entity (the companion) by the remote control, whose manual
// cast is the pet attack 18421.
class BatController {
public:
    enum class Control { Local, Remote };

    BatController(CharacterWrap& owner, Control control) : owner_(owner), control_(control) {}

    // True opens the skill's range indicator; false closes it and keeps what it pointed at.
    void SwitchIndicatorOpen(std::int32_t skill, bool open);
    // One drag step of a skill button: the first step of a drag binds the skill until the next
    // cast attempt; cancel puts the indicator into its cancel look.
    void TryPreProcessAct(std::int32_t skill, float x, float y, bool cancel);
    // Hands one base attack to the local control; nothing on other controllers.
    void TryRequestBaseAttack();
    // False when refused: while the controller may not cast (unless asked to ignore control
    // states) or while the indicator is in its cancel look, which then closes. The success
    // callback runs once the request is out.
    bool TryRequestCastSkill(std::int32_t skill, const std::function<void()>& success,
                             const std::function<void()>& failure, bool ignoreAbnormal);

    Control control() const { return control_; }
    // The skill bound by the current drag, 0 without one.
    std::int32_t draggedSkill() const { return draggedSkill_; }
    // Base attacks handed to the local control so far.
    int baseAttackRequests() const { return baseAttackRequests_; }

    // Control states that forbid attacking and casting (stuns, silences).
    bool notAttack = false;
    bool notSpell = false;

private:
    static SkillIndicator* Indicator();

    CharacterWrap& owner_;
    Control control_;
    std::int32_t draggedSkill_ = 0;
    int baseAttackRequests_ = 0;
};
