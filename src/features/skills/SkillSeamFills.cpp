/*
 * Plugs the skill model into the hooks through which battle, items and the scene reach it. The
 * hooks that need the model look it up on each call instead of keeping a pointer, so they can be
 * filled before a model exists and follow a replaced one. Without a model each falls back to a
 * neutral answer or does nothing.
 */
#include "features/skills/SkillSeamFills.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "combat/control/AutoBattleSeams.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SchoolSkillPo.h"
#include "features/items/model/ItemSeams.h"
#include "features/items/quickuse/QuickUseSeams.h"
#include "features/items/widgets/ItemTipSeams.h"
#include "features/skills/SkillProxy.h"
#include "world/SceneSeams.h"

void FillAutoBattleSeams() {
    AutoBattleSeams& skills = AutoBattleSeams::Instance();
    skills.autoReleaseEquipedSkills = []() -> std::vector<std::int32_t> {
        const SkillProxy* proxy = SkillProxy::Current();
        return proxy ? proxy->GetAutoReleaseEquipedSkills() : std::vector<std::int32_t>{};
    };
    skills.skillCD = [](std::int32_t skillId) { return SkillProxy::getSkillCD(skillId); };
    skills.updateSkillCD = [](std::int32_t skillId, std::int32_t seconds) {
        if (SkillProxy* proxy = SkillProxy::Current()) proxy->updateSkillCD(skillId, seconds);
    };
    // 0 means both that no slot holds the skill and that there is no model.
    skills.skillSlotId = [](std::int32_t skillId) {
        const SkillProxy* proxy = SkillProxy::Current();
        return proxy ? proxy->GetSkillSlotIdBySkillId(skillId) : 0;
    };
}

void FillSkillModelSeams() {
    ItemSeams::Instance().curGenreId = &SkillProxy::CurrentGenreId;
    // A book fits when it raises the cap exactly one step past the skill's table maximum and the
    // breakthroughs it has made; a skill the player lacks has made none.
    QuickUseSeams::Instance().skillBookFits = [](std::int32_t skillId, std::int32_t cap) {
        const SkillProxy* skills = SkillProxy::Current();
        const GenreSkillsVO::SkillEntry* entry =
            skills ? skills->genreSkillsVO.GetSchoolSkillDataById(skillId) : nullptr;
        const SchoolSkillPo* row = StaticDataManager::Instance().GetStaticData<SchoolSkillPo>(skillId);
        // Widened to 64 bits so the subtraction cannot overflow. With a table maximum of 10 and 2
        // breakthroughs made, a book with cap 13 fits (13 - 2 - 10 = 1); caps 12 and 14 do not.
        const std::int64_t made = entry ? entry->value2 : 0;
        const std::int64_t most = row ? row->maxLv : 0;
        return std::int64_t{cap} - made - most == 1;
    };
    // No value means the skill is not slotted, which differs from a slot whose level is 0. The
    // first matching slot decides.
    ItemTipSeams::Instance().slottedSkillLevel = [](std::int32_t skillId) -> std::optional<std::int32_t> {
        const SkillProxy* proxy = SkillProxy::Current();
        if (!proxy || !proxy->listSkills) return std::nullopt;
        // Slot 6 does not count as holding the skill.
        for (const SkillSlotVo& slot : *proxy->listSkills)
            if (slot.id != 6 && slot.skillId == skillId) return slot.lv;
        return std::nullopt;
    };

    SceneSeams& scene = SceneSeams::Instance();
    // This hook takes milliseconds and changes the table row, so it needs no model; the next one
    // takes seconds and starts a running cool-down. After a change to 8000, getSkillCD answers 8.
    scene.changeSkillCD = [](std::int32_t skillId, std::int32_t cd) {
        SkillProxy::changeSKillCD(skillId, cd);
    };
    scene.updateSkillCD = [](std::int32_t skillId, std::int32_t seconds) {
        if (SkillProxy* skills = SkillProxy::Current()) skills->updateSkillCD(skillId, seconds);
    };
}
