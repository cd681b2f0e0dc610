/*
 * Works out what the player could improve right now and stores the answer in the SkillProxy passed
 * in, which both checks read from and write to. One check compares the slots with the role's level
 * and resource points; the other walks the genre tables against the learned skills, the remaining
 * genre points and the bag. Neither sends a request. Each starts by dropping its former result, so
 * a call gives a fresh answer rather than adding to the last one.
 */
#include "features/skills/SkillRedTips.h"

#include <algorithm>

#include "core/data/StaticDataManager.h"
#include "core/records/NewLvConfigPo.h"
#include "core/records/SchoolPo.h"
#include "core/records/SchoolSkillPo.h"
#include "core/records/SystemParamPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/skills/BreakCostPo.h"
#include "features/skills/SkillProxy.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleInfoProxy.h"
#include "util/string/StringUtil.h"

namespace {

StaticDataManager& RedTipTables() { return StaticDataManager::Instance(); }

std::int32_t RedTipPoint(std::int32_t id) {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(id) : 0;
}

// A genre is offered here once for every skill that qualifies, so the check keeps its id from
// repeating; the first find sets the order.
void AddOnce(std::vector<std::int32_t>& list, std::int32_t id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

}  // namespace

void SkillRedTips::CheckSoltUpgradeRedTip(SkillProxy& skills) {
    skills.slotUpgradeRedTipVisible = false;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    const SystemParamPo* param = RedTipTables().GetStaticData<SystemParamPo>(329);
    if (!param || !skills.listSkills) return;
    const std::vector<std::string> bounds = StringUtil::Split(param->param, '|');
    // Both ends count: "20|60" admits role levels 20 and 60 themselves.
    const auto min = bounds.size() > 0 ? StringUtil::TryParseInt(bounds[0]) : std::nullopt;
    const auto max = bounds.size() > 1 ? StringUtil::TryParseInt(bounds[1]) : std::nullopt;
    // A parameter that is not two levels opens no level range.
    if (!min || !max || level < *min || level > *max) return;
    for (const SkillSlotVo& slot : *skills.listSkills) {
        // Level 0 marks a slot the server did not report, and a slot may not pass the role: at
        // role level 30 a slot at 29 is still considered, one at 30 is not.
        if (slot.lv == 0 || slot.lv >= level) continue;
        // The price of the next level stands in the row of the level the slot has now.
        const NewLvConfigPo* row = RedTipTables().GetStaticData<NewLvConfigPo>(slot.lv);
        if (!row) continue;
        if (RedTipPoint(ResourcePointType::EXPERIENC) >= row->skillUpCostExperience &&
            RedTipPoint(ResourcePointType::COPPER) >= row->skillUpCostSilver) {
            skills.slotUpgradeRedTipVisible = true;
            // One affordable slot settles the flag, so the rest need no look.
            break;
        }
    }
    if (skills.onSlotUpgradeRedTipVisibleChanged.HasSubscribers())
        skills.onSlotUpgradeRedTipVisibleChanged.Raise(skills.slotUpgradeRedTipVisible);
}

void SkillRedTips::CheckGenreUpgradeRedTip(SkillProxy& skills) {
    skills.redTipGenreList.clear();
    skills.redTipGenreSkillList.clear();
    skills.redTipGenreSkillBreakList.clear();
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    const std::int32_t clan = role ? role->roleBaseInfo().clan : 0;
    const GenreSkillsVO& genre = skills.genreSkillsVO;
    const ItemProxy* items = ItemProxy::Current();
    for (const SchoolPo& school : RedTipTables().GetStaticData<SchoolPo>()) {
        // Only the genre in use can give a tip, and it must belong to the role's clan and be
        // unlocked at the role's level.
        if (school.career != clan || level < school.unlockLv || school.id != genre.curGenreId) continue;
        const std::int32_t remain = genre.RemainPoint(school.id);
        for (const SchoolSkillPo& row : RedTipTables().GetStaticData<SchoolSkillPo>()) {
            if (row.type != school.id || level < row.needLv) continue;
            // A skill the player has not learned has no entry and counts as level 0 with no
            // breakthroughs, so it can still earn a tip.
            const GenreSkillsVO::SkillEntry* entry = genre.GetSchoolSkillDataById(row.id);
            const std::int32_t lv = entry ? entry->value1 : 0;
            const std::int32_t made = entry ? entry->value2 : 0;
            if (lv < GenreSkillsVO::LevelCap(row.maxLv, made) && remain >= row.costSchoolPoint) {
                // Points already put into skills of this genre with a strictly lower level
                // requirement. Entries at level 3 costing 2 and level 4 costing 1 make 3*2 + 4*1 =
                // 10; skills of the same requirement add nothing. The sum is 64 bits wide so that
                // the products cannot overflow.
                std::int64_t spent = 0;
                if (genre.curGenreSkillList) {
                    for (const GenreSkillsVO::SkillEntry& other : *genre.curGenreSkillList) {
                        const SchoolSkillPo* o = RedTipTables().GetStaticData<SchoolSkillPo>(other.id);
                        if (o && o->type == row.type && o->needLv < row.needLv)
                            spent += static_cast<std::int64_t>(other.value1) * o->costSchoolPoint;
                    }
                }
                // "12|3" asks for skill 12 at level 3 or more. An empty cell asks for nothing,
                // while one that does not parse, or names a skill not learned, leaves the
                // condition unmet.
                bool priorMet = row.needPreSkill.empty();
                if (!priorMet) {
                    const std::vector<std::string> pre = StringUtil::Split(row.needPreSkill, '|');
                    const auto preId = pre.size() > 0 ? StringUtil::TryParseInt(pre[0]) : std::nullopt;
                    const auto preLv = pre.size() > 1 ? StringUtil::TryParseInt(pre[1]) : std::nullopt;
                    const GenreSkillsVO::SkillEntry* preEntry =
                        preId ? genre.GetSchoolSkillDataById(*preId) : nullptr;
                    priorMet = preEntry && preLv && preEntry->value1 >= *preLv;
                }
                if (spent >= row.needPreSchoolPoint && priorMet) {
                    AddOnce(skills.redTipGenreList, school.id);
                    AddOnce(skills.redTipGenreSkillList, row.id);
                }
            }
            // Judged apart from the level tip, so a skill can stand in both lists, and genre
            // points play no part. The number already made picks the cost of the next
            // breakthrough: with 2 made, element 2 is read. Without a readable price or an item
            // model there is no tip.
            if (made < row.breakLv) {
                const std::optional<std::int32_t> costId = SkillProxy::BreakCostIdOf(row.id, made);
                const BreakCostPo* cost =
                    costId ? RedTipTables().GetStaticData<BreakCostPo>(*costId) : nullptr;
                const std::optional<BreakCostPo::Price> price = cost ? cost->CostOf() : std::nullopt;
                if (price && items && items->GetParcelItemNumByID(price->itemId) >= price->count) {
                    AddOnce(skills.redTipGenreList, school.id);
                    AddOnce(skills.redTipGenreSkillBreakList, row.id);
                }
            }
        }
    }
    // Raised last, so that a listener reading the lists finds them complete.
    if (skills.onGenreSkillRedTipVisibleChanged.HasSubscribers())
        skills.onGenreSkillRedTipVisibleChanged.Raise(!skills.redTipGenreSkillList.empty() ||
                                                      !skills.redTipGenreSkillBreakList.empty());
}
