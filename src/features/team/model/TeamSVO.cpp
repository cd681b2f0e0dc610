/*
 * Answers questions about a team from its member records and merges freshly received data into the
 * record that is kept. The lookups walk the member list and rely on the flags and role ids stored
 * in each member, so their answers are as current as the last update. CopyFrom matches members by
 * role id, changes the kept list in place and reports joiners, leavers and finally the
 * modification through optional callbacks.
 */
#include "features/team/model/TeamSVO.h"

#include <algorithm>
#include <stdexcept>

#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "core/records/TeamPo.h"
#include "features/team/targets/TeamTargetSelectVO.h"
#include "util/kit/KitLite.h"

const TeamPo* TeamSVO::PO() const { return StaticDataManager::Instance().GetStaticData<TeamPo>(TargetID); }

bool TeamSVO::IsTeamContainSelf() const {
    return std::any_of(Members.begin(), Members.end(), [](const Member& m) { return m->IsSelf; });
}

bool TeamSVO::IsCaptainOfTeam() const {
    return std::any_of(Members.begin(), Members.end(),
                       [](const Member& m) { return m->IsSelf && m->IsCaptain; });
}

// Goes by the member flag and returns null when nobody carries it, so callers have to test the
// result.
TeamSVO::Member TeamSVO::GetCaptainMember() const {
    for (const Member& m : Members)
        if (m->IsCaptain) return m;
    return nullptr;
}

TeamSVO::Member TeamSVO::GetSelfMember() const {
    for (const Member& m : Members)
        if (m->IsSelf) return m;
    throw std::runtime_error("队伍数据出错了，自己不在自己的队伍中，肯定出了什么大幺蛾子了！");
}

bool TeamSVO::HasMemberRoleID(std::int64_t roleID) const { return GetMember(roleID) != nullptr; }

TeamSVO::Member TeamSVO::GetMember(std::int64_t roleID) const {
    for (const Member& m : Members)
        if (m->RoleID == roleID) return m;
    return nullptr;
}

std::vector<TeamSVO::Member> TeamSVO::GetOthers() const {
    std::vector<Member> others;
    for (const Member& m : Members)
        if (!m->IsSelf) others.push_back(m);
    return others;
}

std::vector<TeamSVO::Member> TeamSVO::GetOffLineMembers() const {
    std::vector<Member> offline;
    for (const Member& m : Members)
        if (!m->IsOnLine) offline.push_back(m);
    return offline;
}

bool TeamSVO::IsFullTeam() const { return Members.size() == 5; }

bool TeamSVO::MatchFilter(const TeamTargetSelectVO& filter) const {
    return filter.TargetID == 0 || filter.TargetID == TargetID;
}

bool TeamSVO::MatchLevelFilter(std::int32_t level) const { return MinLv <= level && level <= MaxLv; }

std::string TeamSVO::GetTargetName(bool needchangeline) const {
    const TeamPo* row = PO();
    std::string text = row ? row->targetActive : std::string();
    if (needchangeline) text += "\n";
    // Without a target row the activity and the tag are missing, but the level range is still
    // written.
    text += FillTeamText("(" + LocalizationText::GetText("Team_djqj") + ")",
                         {KitLite::GetLevelString(MinLv, true), KitLite::GetLevelString(MaxLv, true)});
    if (row) text += row->tagName;
    return text;
}

void TeamSVO::CopyFrom(const TeamSVO& source, const std::function<void(const Member&)>& OnAdd,
                       const std::function<void(const Member&)>& OnRemove,
                       const std::function<void()>& HasModifyAction) {
    ID = source.ID;
    TargetID = source.TargetID;
    MinLv = source.MinLv;
    MaxLv = source.MaxLv;
    Degree = source.Degree;
    SceneID = source.SceneID;
    // Compared before the next line overwrites the old value; afterwards the two would be equal.
    bool modified = IsAuto != source.IsAuto;
    IsAuto = source.IsAuto;

    for (const Member& incoming : source.Members) {
        // With A, B, C kept and C, D, A received, D is appended and B is then removed, which
        // leaves A, C, D.
        if (const Member kept = GetMember(incoming->RoleID)) {
            if (kept->CopyFrom(*incoming)) modified = true;
        } else {
            // Runs before the joiner is in the list, just as OnRemove below runs while the leaver
            // is still in it.
            if (OnAdd) OnAdd(incoming);
            Members.push_back(incoming);
            modified = true;
        }
    }
    // Goes backwards so that an erase shifts just the entries already visited, and the unsigned
    // index stops cleanly at zero, also for an empty list.
    for (std::size_t i = Members.size(); i-- > 0;) {
        const Member kept = Members[i];
        if (!source.HasMemberRoleID(kept->RoleID)) {
            if (OnRemove) OnRemove(kept);
            Members.erase(Members.begin() + static_cast<std::ptrdiff_t>(i));
            modified = true;
        }
    }
    if (modified && HasModifyAction) HasModifyAction();
}
