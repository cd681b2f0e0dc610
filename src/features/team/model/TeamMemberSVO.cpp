/*
 * Answers questions about one member record and keeps its buffs, resolving scene and buff ids
 * through the static data tables.
 */
#include "features/team/model/TeamMemberSVO.h"

#include <algorithm>

#include "core/data/StaticDataManager.h"
#include "core/records/BuffPo.h"
#include "core/records/ScenePo.h"
#include "features/team/targets/TeamTargetSelectVO.h"

glm::vec3 TeamMemberSVO::GetPos() const {
    return {static_cast<float>(PosX), static_cast<float>(PosY), static_cast<float>(PosZ)};
}

float TeamMemberSVO::GetHpPercent() const { return static_cast<float>(HpPercent) / 100.0f; }

std::string TeamMemberSVO::GetSceneName() const {
    if (SceneID < 1) return {};
    const ScenePo* scene = StaticDataManager::Instance().GetStaticData<ScenePo>(SceneID);
    return scene ? scene->name : std::string();
}

bool TeamMemberSVO::MatchTeamLevelFilter(const TeamTargetSelectVO& filter) const {
    return MatchTeamLevelFilter(filter.MinLv, filter.MaxLv);
}

bool TeamMemberSVO::MatchTeamLevelFilter(std::int32_t min, std::int32_t max) const {
    // Both ends count: for 30 to 40, levels 30 and 40 match and 41 does not.
    return min <= Lv && Lv <= max;
}

void TeamMemberSVO::AddBuff(std::int32_t buffID) {
    // Only rows that were found enter the map, so GetBuffShortList() can use its pointers without
    // a null check. The map does not own the rows.
    if (const BuffPo* row = StaticDataManager::Instance().GetStaticData<BuffPo>(buffID))
        m_Buffs[buffID] = row;
}

void TeamMemberSVO::RemoveBuff(std::int32_t buffID) { m_Buffs.erase(buffID); }

std::vector<const BuffPo*> TeamMemberSVO::GetBuffShortList() const {
    std::vector<const BuffPo*> list;
    for (const auto& entry : m_Buffs)
        if (entry.second->shortType > 0) list.push_back(entry.second);
    // The map yields buffs by rising id and the stable sort keeps that order among equals: ids 5,
    // 8, 9 with shortType 2, 1, 2 come out as 8, 5, 9.
    std::stable_sort(list.begin(), list.end(),
                     [](const BuffPo* a, const BuffPo* b) { return a->shortType < b->shortType; });
    return list;
}

bool TeamMemberSVO::CopyFrom(const TeamMemberSVO& source) {
    // Has to be compared before IsFollow is overwritten below, or the answer would always be
    // false.
    const bool followChanged = IsFollow != source.IsFollow;
    GuildName = source.GuildName;
    Name = source.Name;
    RoleID = source.RoleID;
    Lv = source.Lv;
    Clan = source.Clan;
    Camp = source.Camp;
    Gender = source.Gender;
    IsFollow = source.IsFollow;
    SceneID = source.SceneID;
    SchoolID = source.SchoolID;
    HpPercent = source.HpPercent;
    return followChanged;
}
