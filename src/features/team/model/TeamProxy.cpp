/*
 * Answers questions about the held teams, members and targets, keeps the three target filters and
 * puts the model back to its starting state. The list getters copy what is held and pass the copy
 * through filters, so a caller can change its list without touching the model, although the team
 * and member records in it are shared. Most camp filtering acts only in a war scene and measures
 * against the captain of the player's own team. Changes to the target filters are announced
 * through the facade, and the target lists are built from the static team table on each call.
 */
#include "features/team/model/TeamProxy.h"

#include <algorithm>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/ScenePo.h"
#include "core/records/TeamPo.h"
#include "features/team/TeamSeams.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "world/scene/SceneController.h"

namespace {
using N = NotificationConstant;
constexpr std::int32_t kCampActivityGroup = 6;
constexpr std::int32_t kWarScene = 4;
// A mask, not a bit position: a funtionClose of 12 contains it and forbids following, a
// funtionClose of 4 does not.
constexpr std::int32_t kNoFollowBit = 8;

RoleInfoProxy* Role() { return host::Registered<RoleInfoProxy>(); }
// Reports through `has` whether there is a captain at all, since a returned 0 alone could not be
// told from a captain whose camp is 0.
std::int32_t CaptainCamp(const TeamSVO& team, bool& has) {
    const TeamSVO::Member captain = team.GetCaptainMember();
    has = captain != nullptr;
    return captain ? captain->Camp : 0;
}
}  // namespace

TeamProxy::TeamProxy() : host::Proxy(NAME) {
    // Each call makes a separate record, target 0 with levels 1 to 100, so changing one filter
    // leaves the others alone. They are set before the model registers itself, so whoever receives
    // the pointer finds them in place.
    m_FilterAllTeamSelectVO = DefaultFilter();
    m_MyTeamSelectVO = DefaultFilter();
    m_MyCorpSelectVO = DefaultFilter();
    DataModelManager::RegisterDataModel(this);
}

TeamProxy* TeamProxy::Current() { return host::Registered<TeamProxy>(); }

bool TeamProxy::IsBattleMatching() const {
    const auto& matching = TeamSeams::Instance().isBattleMatching;
    return matching();
}

// Battle matching refuses operations whatever the scene says. With no current scene they are
// allowed.
bool TeamProxy::TeamOperationEnable() const {
    if (IsBattleMatching()) return false;
    const auto& scene = SceneController::curScenePo;
    return !scene || scene->teamEnable != 0;
}

// Battle matching plays no part here, unlike in TeamOperationEnable.
bool TeamProxy::TeamFollowEnable() const {
    const auto& scene = SceneController::curScenePo;
    return !scene || (scene->funtionClose & kNoFollowBit) == 0;
}

// With no current scene this is false, so lists stay unfiltered rather than becoming empty.
bool TeamProxy::FilterTeamCampEnable() const {
    const auto& scene = SceneController::curScenePo;
    return scene && scene->type == kWarScene;
}

// Gives the list back whole outside a war scene, without an own team, or when that team has no
// captain to compare with. Otherwise the teams of the same captain's camp stay, in their order.
std::vector<TeamProxy::Team> TeamProxy::FilterTeamByCamp(std::vector<Team> list) const {
    if (!FilterTeamCampEnable() || !m_MyTeam) return list;
    bool mine = false;
    const std::int32_t camp = CaptainCamp(*m_MyTeam, mine);
    if (!mine) return list;
    std::vector<Team> kept;
    for (Team& team : list) {
        bool has = false;
        // The call must stand left of `has`: && evaluates it first, and that is what sets the
        // flag. Without the flag, a team with no captain would pass whenever the wanted camp is 0.
        if (CaptainCamp(*team, has) == camp && has) kept.push_back(std::move(team));
    }
    return kept;
}

// A null list means nothing was received and yields an empty one. Members are compared with the
// own captain's camp, not the player's: with a captain of camp 2, members of camps 1, 2 and 2
// leave two.
std::vector<TeamProxy::Member> TeamProxy::FilterTeamMembersByCamp(const std::vector<Member>* list) const {
    if (!list) return {};
    if (!FilterTeamCampEnable() || !m_MyTeam) return *list;
    bool mine = false;
    const std::int32_t camp = CaptainCamp(*m_MyTeam, mine);
    if (!mine) return *list;
    std::vector<Member> kept;
    for (const Member& member : *list)
        if (member->Camp == camp) kept.push_back(member);
    return kept;
}

// Here the player's own camp decides, in any scene, and teams of five or more are dropped as well.
// Without a role proxy the list passes unchanged.
std::vector<TeamProxy::Team> TeamProxy::FilterCampActivityTeam(std::vector<Team> list) const {
    RoleInfoProxy* role = Role();
    if (!role) return list;
    const std::int32_t camp = role->roleBaseInfo().camp;
    std::vector<Team> kept;
    for (Team& team : list) {
        bool has = false;
        if (team->Members.size() <= 4 && CaptainCamp(*team, has) == camp && has)
            kept.push_back(std::move(team));
    }
    return kept;
}

std::vector<TeamProxy::Team> TeamProxy::GetAllTeamList() const {
    std::vector<Team> list;
    for (const auto& entry : m_DictAllTeam) list.push_back(entry.second);
    return FilterTeamByCamp(std::move(list));
}

std::vector<TeamProxy::Team> TeamProxy::GetNearTeamList() const {
    std::vector<Team> list;
    // The player's own team is left out by id, as the nearby list may hold it in a different
    // record.
    for (const Team& team : m_NearTeamList)
        if (!m_MyTeam || team->ID != m_MyTeam->ID) list.push_back(team);
    return FilterTeamByCamp(std::move(list));
}

std::vector<TeamProxy::Team> TeamProxy::GetTeamListByTargetFilter(std::int32_t targetID) const {
    // Negative targets count as 0, which means any target.
    const std::int32_t id = std::max(0, targetID);
    std::vector<Team> list;
    for (const auto& entry : m_DictAllTeam) list.push_back(entry.second);
    StaticDataManager& data = StaticDataManager::Instance();
    // Asking for a camp-activity target brings in the limit of four members; the test in the loop
    // below checks the camp alone.
    if (const TeamPo* row = data.GetStaticData<TeamPo>(id); row && row->targetGroup == kCampActivityGroup)
        list = FilterCampActivityTeam(std::move(list));
    RoleInfoProxy* role = Role();
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    const std::int32_t camp = role ? role->roleBaseInfo().camp : 0;
    std::vector<Team> kept;
    for (Team& team : list) {
        if (team->IsFullTeam()) continue;
        if (id != 0 && team->TargetID != id) continue;
        if (!team->MatchLevelFilter(level)) continue;
        // Looks at each team's own target, not the requested one, so a search for any target still
        // hides camp-activity teams led by another camp.
        if (const TeamPo* own = data.GetStaticData<TeamPo>(team->TargetID);
            own && own->targetGroup == kCampActivityGroup) {
            bool has = false;
            if (CaptainCamp(*team, has) != camp || !has) continue;
        }
        kept.push_back(std::move(team));
    }
    return FilterTeamByCamp(std::move(kept));
}

std::vector<TeamProxy::Member> TeamProxy::GetNearPlayers() const {
    return FilterTeamMembersByCamp(m_NearPlayers ? &*m_NearPlayers : nullptr);
}

std::vector<TeamProxy::Member> TeamProxy::GetApplyPlayers() const {
    std::vector<Member> list;
    for (const auto& entry : m_DictApplyMember) list.push_back(entry.second);
    return FilterTeamMembersByCamp(&list);
}

// Raid-group applicants are never camp-filtered, unlike the team's.
std::vector<TeamProxy::Member> TeamProxy::GetGroupApplyPlayers() const {
    std::vector<Member> list;
    for (const auto& entry : m_DictGroupApplyMember) list.push_back(entry.second);
    return list;
}

std::vector<TeamProxy::Member> TeamProxy::GetListFriendsOrGuildMembers(std::int32_t type) const {
    const auto& held = type == 1 ? m_ListFriends : m_ListGuildMembers;
    return FilterTeamMembersByCamp(held ? &*held : nullptr);
}

// Hands out the held list itself, unfiltered. An unset optional means no answer is held, which
// differs from an empty list; the reference shows later changes, including a reset.
const std::optional<std::vector<TeamProxy::Member>>& TeamProxy::GetListFriendsOrGuildGroupMembers(
    std::int32_t type) const {
    return type == 1 ? m_ListFriends : m_ListGuildMembers;
}

std::int32_t TeamProxy::QueryRoleTeamID(std::int64_t roleID) const {
    const auto found = m_DictQueryTeamID.find(roleID);
    return found == m_DictQueryTeamID.end() ? -1 : found->second;
}

void TeamProxy::CreateFilterAllTeamSelectVO(std::int32_t targetID, bool sync2myTeam) {
    m_FilterAllTeamSelectVO->Update(targetID);
    NotifyFacade(N::UPDATE_ALLTEAMSELECT_FILTER_DATA, m_FilterAllTeamSelectVO);
    // The two filters can set each other, and the false passed on stops them from calling back and
    // forth. CreateFilterAllTeamSelectVO(7, true) also sets the my-team filter to target 7 with
    // levels 1 to 100, replacing its former range.
    if (sync2myTeam) CreateMyTeamSelectVO(targetID, 1, 100, false);
}

void TeamProxy::CreateMyTeamSelectVO(std::int32_t targetID, std::int32_t minLv, std::int32_t maxLv,
                                     bool sync2Allteam) {
    // When Update returns false, neither the announcement nor the sync to the other filter takes
    // place.
    if (!m_MyTeamSelectVO->Update(targetID, minLv, maxLv)) return;
    NotifyFacade(N::UPDATE_MYTEAMSELECT_FILTER_DATA, m_MyTeamSelectVO);
    if (sync2Allteam) CreateFilterAllTeamSelectVO(targetID, false);
}

void TeamProxy::CreateMyCorpSelectVO(std::int32_t targetID, std::int32_t minLv, std::int32_t maxLv) {
    if (m_MyCorpSelectVO->Update(targetID, minLv, maxLv))
        NotifyFacade(N::UPDATE_MYGROUPSELECT_FILTER_DATA, m_MyCorpSelectVO);
}

const std::vector<TeamPo>& TeamProxy::GetTeamPoList() {
    return StaticDataManager::Instance().GetStaticData<TeamPo>();
}

std::vector<std::shared_ptr<TeamTargetVOUnion>> TeamProxy::GetTeamTargetVOUnionList() const {
    const std::int32_t level = TeamTargetVO::PlayerLevel();
    std::vector<std::shared_ptr<TeamTargetVOUnion>> unions;
    // The map only finds the union of an activity; the vector keeps the order. Rows of activities
    // 5, 3, 5 give the unions 5, 3, while walking the map would give 3, 5.
    std::map<std::int32_t, std::shared_ptr<TeamTargetVOUnion>> byActivity;
    for (const TeamPo& row : GetTeamPoList()) {
        if (level < row.showMinLv || level > row.showMaxLv) continue;
        auto& union_ = byActivity[row.targetActiveId];
        if (!union_) {
            union_ = std::make_shared<TeamTargetVOUnion>();
            unions.push_back(union_);
        }
        // Passes the address of the table's row, so the loop variable has to stay a reference; a
        // copy would be gone after its turn.
        union_->Add(std::make_shared<TeamTargetVO>(&row));
    }
    return unions;
}

std::vector<std::shared_ptr<TeamTargetVOUnion>> TeamProxy::GetTeamTargetVOListByGroup(
    std::int32_t group, bool needResetSelectState) const {
    std::vector<std::shared_ptr<TeamTargetVOUnion>> kept;
    for (auto& union_ : GetTeamTargetVOUnionList()) {
        // Group 0 keeps every union. They were built for this call, so clearing the selection
        // below affects no earlier list.
        if (group != 0 && union_->GetGroupID() != group) continue;
        if (needResetSelectState) union_->m_IsSelect = false;
        kept.push_back(std::move(union_));
    }
    return kept;
}

std::vector<std::shared_ptr<TeamTargetCatalogVO>> TeamProxy::GetTeamTargetCatalogList(
    std::int32_t platform) const {
    std::vector<std::shared_ptr<TeamTargetCatalogVO>> catalogs;
    std::set<std::int32_t> groups;
    for (const TeamPo& row : GetTeamPoList()) {
        // The platform is tested before the insert, so a row of another platform cannot use up its
        // group. The first matching row of a group supplies the catalog's name.
        if (row.PlatformType != platform || !groups.insert(row.targetGroup).second) continue;
        catalogs.push_back(std::make_shared<TeamTargetCatalogVO>(row.targetGroup, row.targetName));
    }
    return catalogs;
}

std::optional<std::vector<TeamTargetCatalogVO::Child>> TeamProxy::GetTeamTargetsByGroupID(
    std::int32_t groupID, TeamTargetCatalogVO* parent, std::int32_t platform) const {
    // No value for group 0, but an empty list for another group without matching rows; callers can
    // tell the two apart.
    if (groupID == 0) return std::nullopt;
    std::vector<TeamTargetCatalogVO::Child> targets;
    for (const TeamPo& row : GetTeamPoList()) {
        if (row.targetGroup != groupID || row.PlatformType != platform) continue;
        auto target = std::make_shared<TeamTargetVO>(&row);
        target->SetParent(parent);
        targets.push_back(std::move(target));
    }
    return targets;
}

void TeamProxy::SaveCallData(const TeamCallData& data) {
    // The first call saved under a value stays: saving it again neither replaces nor moves it,
    // though the notification below goes out either way.
    const bool held = std::any_of(m_DictTeamCall.begin(), m_DictTeamCall.end(),
                                  [&](const auto& entry) { return entry.first == data.m_CallValue; });
    if (!held) m_DictTeamCall.emplace_back(data.m_CallValue, data);
    NotifyFacade(N::ONSAVED_TEAMCALLDATA);
}

std::vector<TeamCallData> TeamProxy::GetTeamCallHistorys() const {
    std::vector<TeamCallData> list;
    for (const auto& entry : m_DictTeamCall) list.push_back(entry.second);
    return list;
}

// Lists held as optionals become unset, not empty, so they again read as not received. Nothing is
// announced from here.
void TeamProxy::Reset() {
    m_CallRobotCD = 0;
    m_ListFriends.reset();
    m_ListGuildMembers.reset();
    BlSelfOperateIn15sec = true;
    m_TeamSupportSVO = TeamSupportSVO(0, 0, 0, 0);
    m_RoleAutoMatch = 0;
    m_DictApplyMember.clear();
    m_DictGroupApplyMember.clear();
    m_MyTeam.reset();
    m_NearPlayers.reset();
    m_HashSetAppliedTeamID.clear();
    m_HashSetAppliedGroupID.clear();
    ListBlOperate = {};
    m_DictAllTeam.clear();
    m_GroupsList.reset();
    m_MyGroup.reset();
    m_NearTeamList.clear();
    // The filters are replaced, not updated, so a pointer fetched before the reset keeps the old
    // record and must be fetched again.
    m_FilterAllTeamSelectVO = DefaultFilter();
    m_MyTeamSelectVO = DefaultFilter();
    m_MyCorpSelectVO = DefaultFilter();
    m_DictTeamCall.clear();
    m_DictQueryTeamID.clear();
}
