/*
 * Holds the state the older sworn panels share and answers questions about the team, friends and
 * groups. The queries read the team, friend and newer sworn models afresh on each call and treat a
 * missing model as no data. The selection, vote and role tables are plain members that the panels
 * fill through the Init and Add methods before reading them. GetGroupID is the one query that also
 * changes state, as it stores the group it finds in mData.
 */
#include "features/sworn/legacy/SwornProxy.h"

#include <algorithm>
#include <array>

#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "features/sworn/model/NewSwornSVO.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"

namespace {

std::int64_t Self() { return NewSwornSVO::SelfId(); }

const FriendFunctionProxy* Friends() { return FriendFunctionProxy::Current(); }

// Null means either that there is no friend model or that it knows no such friend; callers cannot
// tell the two apart.
FriendRef FriendOf(std::int64_t id) {
    const FriendFunctionProxy* friends = Friends();
    return friends ? friends->SearchOneFriendInfo(id) : nullptr;
}

}  // namespace

// True for a role at any place in the list, not just for the first pair. ifHasSworn relies on this
// to test plain membership.
bool SwornProxy::SwornData::isCaptain(std::int64_t roleid) const {
    return std::any_of(List_RoleID_Index.begin(), List_RoleID_Index.end(),
                       [roleid](const auto& pair) { return pair.first == roleid; });
}

SwornProxy::SwornProxy() : host::Proxy(NAME) {}

SwornProxy* SwornProxy::Current() { return host::Registered<SwornProxy>(); }

bool SwornProxy::IsCaptain() const {
    const TeamProxy::Team* team = GetMyTeam();
    return team && (*team)->IsCaptainOfTeam();
}

bool SwornProxy::IsSworn(std::int64_t roleid) {
    const NewSwornProxy* model = NewSwornProxy::Current();
    // Without a model the reference binds to an empty temporary, which the language keeps alive
    // until the end of the function.
    const NewSwornRef& group = model ? model->GetDataBaseSworn() : NewSwornRef{};
    return group && group->GetMember(roleid) != nullptr;
}

// Returns a pointer to the team reference so that null can stand for having no team. Callers test
// the pointer first and then go through it twice to reach the members.
const TeamProxy::Team* SwornProxy::GetMyTeam() {
    TeamProxy* team = TeamProxy::Current();
    if (!team || !team->HasMyTeam()) {
        host::Log::Info("没有队伍！");
        return nullptr;
    }
    return &team->GetMyTeam();
}

// Being without a team gives false, the same answer as a team that is fully online.
bool SwornProxy::IfHasOffline() const {
    const TeamProxy::Team* team = GetMyTeam();
    if (!team) return false;
    return std::any_of((*team)->Members.begin(), (*team)->Members.end(),
                       [](const auto& m) { return m && !m->IsOnLine; });
}

// The index is a rank by friendliness, highest first, not a position in the friend model. With
// values 120, 800 and 300, index 0 gives the friend with 800. The sort works on a local list,
// counts an empty entry as 0 and keeps equal friends in their given order. An index outside the
// list is logged and gives null.
FriendRef SwornProxy::GetFriendVO(int index) {
    const FriendFunctionProxy* friends = Friends();
    FriendList list = friends ? friends->m_friendDataList : FriendList{};
    std::stable_sort(list.begin(), list.end(), [](const FriendRef& a, const FriendRef& b) {
        return (a ? a->friendly : 0) > (b ? b->friendly : 0);
    });
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        host::Log::Info("没有找到好友信息 index越界index：" + std::to_string(index));
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)];
}

FriendRef SwornProxy::GetFriendVOByRoleID(std::int64_t roleid) {
    FriendRef found = FriendOf(roleid);
    if (!found) host::Log::Info("没有找到好友信息" + std::to_string(roleid));
    return found;
}

// Id 0 is refused first, so an unset role does not match a player id that is itself 0.
bool SwornProxy::ifMyself(std::int64_t roleid) { return roleid != 0 && roleid == Self(); }

// Looks at the first pair of each group, whereas GetGroupID looks for seniority 1. The two agree
// as long as the eldest is listed first.
bool SwornProxy::IfBoss() const {
    const std::int64_t self = Self();
    return std::any_of(Dic_GroupID_SwornData.begin(), Dic_GroupID_SwornData.end(), [self](const auto& entry) {
        const auto& pairs = entry.second.List_RoleID_Index;
        return !pairs.empty() && pairs.front().first == self;
    });
}

// Works as a toggle: adding 7 to {5} gives {5, 7}, and adding 7 again gives {5}. The player's own
// role stays once it is in. The order of the calls is the order of the selection.
void SwornProxy::AddList_RoleID_Temp(std::int64_t roleid) {
    const auto found = std::find(List_RoleID_Temp.begin(), List_RoleID_Temp.end(), roleid);
    if (found == List_RoleID_Temp.end())
        List_RoleID_Temp.push_back(roleid);
    else if (!ifMyself(roleid))
        List_RoleID_Temp.erase(found);
}

// Removes by position and has no exception for the player's own role; Panel_Sort_Sworn guards the
// first place itself. An index out of range is ignored.
void SwornProxy::ReMoveList_RoleID_Temp(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < List_RoleID_Temp.size())
        List_RoleID_Temp.erase(List_RoleID_Temp.begin() + index);
}

// Unlike AddList_RoleID_Temp, a repeated role is left in place and not taken out.
void SwornProxy::AddList_RoleID_Temp_Up(std::int64_t roleid) {
    if (std::find(List_RoleID_Temp_Up.begin(), List_RoleID_Temp_Up.end(), roleid) ==
        List_RoleID_Temp_Up.end())
        List_RoleID_Temp_Up.push_back(roleid);
}

// Clearing first drops the votes of people no longer in the team. Without a team the table stays
// empty.
void SwornProxy::InitDic_RoleID_VOTE() {
    Dic_RoleID_Vote.clear();
    if (const TeamProxy::Team* team = GetMyTeam())
        for (const auto& m : (*team)->Members)
            if (m) Dic_RoleID_Vote[m->RoleID] = 0;
}

// Rebuilds the table from the team members and then from the friends in List_RoleID_Temp_Up. A
// listed role with no friend record is left out, as nothing supplies its name, clan or level.
void SwornProxy::InitDic_RoleID_SwornRoleData() {
    Dic_RoleID_SwornRoleData.clear();
    if (const TeamProxy::Team* team = GetMyTeam())
        for (const auto& m : (*team)->Members)
            if (m) AddDic_RoleID_SwornRoleData({m->RoleID, m->Name, m->Clan, m->Lv});
    for (std::int64_t id : List_RoleID_Temp_Up)
        if (const FriendRef f = FriendOf(id)) AddDic_RoleID_SwornRoleData({f->id, f->name, f->clan, f->lv});
}

void SwornProxy::GetAllFriendlyInfo(const std::vector<std::int32_t>& values) {
    IsFriendlyVo = false;
    for (std::int32_t value : values) {
        // One value from 0 to 499, or exactly -1, is enough to set the flag. {800, 499} gives
        // true, {500, 800} and an empty list give false, and -2 does not count.
        if ((value >= 0 && value <= 499) || value == -1) {
            IsFriendlyVo = true;
            return;
        }
    }
}

// Each other member has to be a friend with a value of at least 500; 499 fails, and so does
// someone who is not a friend. A team of the player alone passes, having nobody to check, while no
// team fails.
bool SwornProxy::ifFriendDegreeSatisfy() const {
    const TeamProxy::Team* team = GetMyTeam();
    if (!team) return false;
    const std::int64_t self = Self();
    for (const auto& m : (*team)->Members) {
        if (!m || m->RoleID == self) continue;
        const FriendRef f = FriendOf(m->RoleID);
        if (!f || f->friendly <= 499) return false;
    }
    return true;
}

bool SwornProxy::ifSameCamp() const {
    const NewSwornProxy* model = NewSwornProxy::Current();
    return model && model->IsSameCamp();
}

// The player is skipped, so only the other members' groups can make this true.
bool SwornProxy::ifHasSworn() const {
    const TeamProxy::Team* team = GetMyTeam();
    if (!team) return false;
    const std::int64_t self = Self();
    for (const auto& m : (*team)->Members) {
        if (!m || m->RoleID == self) continue;
        for (const auto& [id, data] : Dic_GroupID_SwornData)
            if (data.isCaptain(m->RoleID)) return true;
    }
    return false;
}

// Groups are visited by rising id, so the lowest matching one wins. On success mData is replaced
// by a copy of that group; when 0 is returned mData keeps its former value.
std::int32_t SwornProxy::GetGroupID() {
    const std::int64_t self = Self();
    for (const auto& [id, data] : Dic_GroupID_SwornData) {
        for (const auto& [role, index] : data.List_RoleID_Index) {
            if (role == self && index == 1) {
                mData = data;
                return data.id;
            }
        }
    }
    host::Log::Info("没有找到是老大的结义圈子");
    return 0;
}

// The pointer leads into the map, so it is valid only until that entry is removed or the map is
// cleared.
const SwornProxy::SwornData* SwornProxy::GetSwornData(std::int32_t groupid) const {
    const auto found = Dic_GroupID_SwornData.find(groupid);
    return found == Dic_GroupID_SwornData.end() ? nullptr : &found->second;
}

std::string SwornProxy::NumToCN(int index) {
    static constexpr std::array<const char*, 10> kWords = {"大", "二", "三", "四", "五",
                                                           "六", "七", "八", "九", "十"};
    // The ten words cover 1 to 10; 0 or 11 gives an empty string.
    if (index < 1 || index > 10) return {};
    return kWords[static_cast<std::size_t>(index - 1)];
}

// Builds titles as seen from the player's own place. If the player is third, a man at 1 becomes
// "大哥" and a woman at 4 becomes "四妹". If the player is not in the group, 10 is used as the place.
std::vector<std::string> SwornProxy::GetNameList(const SwornData& data) {
    int mine = 10;
    for (const auto& [role, index] : data.List_RoleID_Index) {
        if (ifMyself(role)) {
            mine = index;
            break;
        }
    }
    std::vector<std::string> names;
    for (const auto& [role, index] : data.List_RoleID_Index) {
        const FriendRef f = FriendOf(role);
        if (!f) {
            names.emplace_back("本人");
            // An entry is added even without a friend record, which keeps the list in step with
            // the pairs for callers that read it by position.
            continue;
        }
        std::string text = NumToCN(index);
        const bool male = f->sex == 1;
        if (index < mine) text += male ? "哥" : "姐";
        if (index > mine) text += male ? "弟" : "妹";
        names.push_back(std::move(text));
    }
    return names;
}

// Here the place alone decides: 1 is the elder and all others are younger, so a man at 2 is "二弟"
// whoever is looking. This differs from GetNameList, which compares with the player's place.
std::string SwornProxy::GetNameByRoleIDAndIndex(std::int64_t roleid, int index) {
    if (index == 1 && ifMyself(roleid)) return "本人";
    bool male = false;
    if (const FriendRef f = FriendOf(roleid))
        male = f->sex == 1;
    else if (RoleInfoProxy* role = RoleInfoProxy::Current())
        male = role->roleBaseInfo().gender == 1;
    return NumToCN(index) + (index == 1 ? (male ? "哥" : "姐") : (male ? "弟" : "妹"));
}
