#include "registry/SkillModelSeams.h"

#include <cstdint>
#include <optional>

#include "features/dungeons/MainDungeonProxy.h"
#include "features/items/model/ItemSeams.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillRedTips.h"
#include "features/skills/SkillSeams.h"
#include "hud/MainUINeighbours.h"
#include "hud/entries/EntrysNeighbours.h"
#include "hud/skill/SkillAreaNeighbours.h"
#include "world/SceneSources.h"

namespace {

std::optional<std::int32_t> CurGenreId() {
    const SkillProxy* skills = SkillProxy::Current();
    if (!skills) return std::nullopt;
    return skills->genreSkillsVO.curGenreId;
}

}  // namespace

void InstallSkillModelSeams() {
    SkillSeams::Instance().isInNewBieDungeon = [] { return MainDungeonProxy::isInNewBieDungeon(); };
    SkillAreaNeighbours::Instance().isInNewBieDungeon = [] { return MainDungeonProxy::isInNewBieDungeon(); };

    MainUINeighbours& hud = MainUINeighbours::Instance();
    hud.curGenreId = CurGenreId;
    hud.getSkillGenreByCareer = [](std::int32_t career, bool isGenre1) {
        return SkillProxy::getSkillGenreByCareer(career, isGenre1);
    };
    ItemSeams::Instance().curGenreId = CurGenreId;

    // The growth entry asks now and then; the tips are checked afresh each time it asks, so they
    // follow the slots, the resources and the bag without a window open.
    EntrysNeighbours& entries = EntrysNeighbours::Instance();
    entries.slotUpgradeRedTipVisible = [] {
        SkillProxy* skills = SkillProxy::Current();
        if (!skills) return false;
        SkillRedTips::CheckSoltUpgradeRedTip(*skills);
        return skills->slotUpgradeRedTipVisible;
    };
    entries.genreRedTipListsNotEmpty = [] {
        SkillProxy* skills = SkillProxy::Current();
        if (!skills) return false;
        SkillRedTips::CheckGenreUpgradeRedTip(*skills);
        return !skills->redTipGenreSkillList.empty() || !skills->redTipGenreSkillBreakList.empty();
    };

    SceneSources::Instance().changeSkillCD = [](std::int32_t skillId, std::int32_t cd) {
        SkillProxy::changeSKillCD(skillId, cd);
    };
}
