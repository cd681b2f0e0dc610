#include "registry/SkillModelSeams.h"

#include <cstdint>
#include <optional>

#include "core/data/StaticDataManager.h"
#include "core/records/SchoolSkillPo.h"
#include "features/items/model/ItemSeams.h"
#include "features/items/quickuse/QuickUseSeams.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillSeams.h"
#include "world/SceneSeams.h"

void InstallSkillModelSeams() {
    ItemSeams::Instance().curGenreId = &SkillProxy::CurrentGenreId;
    // A book fits when it raises the cap exactly one step past the skill's table maximum and the
    // breakthroughs it has made; a skill the player lacks has made none.
    QuickUseSeams::Instance().skillBookFits = [](std::int32_t skillId, std::int32_t cap) {
        const SkillProxy* skills = SkillProxy::Current();
        const GenreSkillsVO::SkillEntry* entry =
            skills ? skills->genreSkillsVO.GetSchoolSkillDataById(skillId) : nullptr;
        const SchoolSkillPo* row = StaticDataManager::Instance().GetStaticData<SchoolSkillPo>(skillId);
        const std::int64_t made = entry ? entry->value2 : 0;
        const std::int64_t most = row ? row->maxLv : 0;
        return std::int64_t{cap} - made - most == 1;
    };

    SceneSeams::Instance().changeSkillCD = [](std::int32_t skillId, std::int32_t cd) {
        SkillProxy::changeSKillCD(skillId, cd);
    };
}
