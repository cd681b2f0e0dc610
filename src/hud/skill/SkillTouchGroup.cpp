/*
 * Finds out whether another button is held by reading the registered controllers' press flags at
 * the moment of the call, so no press state is kept here.
 */
#include "hud/skill/SkillTouchGroup.h"

#include "hud/skill/SkillTouchController.h"

void SkillTouchGroup::addTouchController(SkillTouchController& controller) {
    for (const auto& known : listTouchController) {
        if (known.Get() == &controller) return;
    }
    listTouchController.emplace_back(&controller);
}

bool SkillTouchGroup::isOtherTouchActive(const SkillTouchController& me) const {
    for (const auto& known : listTouchController) {
        const SkillTouchController* other = known.Get();
        // Handles that yield null are skipped, and `me` is left out so a held button does not
        // block itself.
        if (other && other != &me && other->pointerDown()) return true;
    }
    return false;
}
