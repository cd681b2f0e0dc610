/*
 * Lets the skill tip find the level of a slotted skill by walking the skill model's slots; the
 * first match wins.
 */
#include "registry/ItemTipSkillSeam.h"

#include "features/items/widgets/ItemTipSeams.h"
#include "features/skills/SkillProxy.h"

void InstallItemTipSkillSeam() {
    ItemTipSeams::Instance().slottedSkillLevel = [](std::int32_t skillId) -> std::optional<std::int32_t> {
        const SkillProxy* proxy = SkillProxy::Current();
        if (!proxy || !proxy->listSkills) return std::nullopt;
        // Slot 6 does not count as holding the skill.
        for (const SkillSlotVo& slot : *proxy->listSkills)
            if (slot.id != 6 && slot.skillId == skillId) return slot.lv;
        // An empty result keeps "not slotted" apart from a slot whose level is 0.
        return std::nullopt;
    };
}
