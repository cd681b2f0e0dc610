#include "features/team/TeamDump.h"

#include <ostream>
#include <string>

#include "features/team/model/TeamProxy.h"
#include "host/mvc/Facade.h"

namespace {

template <class List>
void Count(std::ostream& out, const char* name, const std::optional<List>& list) {
    out << " " << name << "=";
    if (list)
        out << list->size();
    else
        out << "none";
}

template <class Ids>
void Ids(std::ostream& out, const Ids& ids) {
    bool first = true;
    for (const auto& id : ids) {
        out << (first ? "" : ",") << id;
        first = false;
    }
    if (first) out << "-";
}

void Record(std::ostream& out, const char* what, const TeamProxy::Team& team) {
    if (!team) {
        out << "team " << what << ": none\n";
        return;
    }
    out << "team " << what << " id=" << team->ID << " target=" << team->TargetID << " lv=" << team->MinLv
        << "-" << team->MaxLv << " captain=" << team->CaptainID << " auto=" << team->IsAuto
        << " members=" << team->Members.size() << "\n";
    for (const TeamProxy::Member& m : team->Members) {
        out << "team " << what << " member " << m->RoleID << " " << m->Name << " lv=" << m->Lv
            << " captain=" << m->IsCaptain << " self=" << m->IsSelf << " follow=" << m->IsFollow
            << " away=" << m->IsLeave << " online=" << m->IsOnLine << " spectating=" << m->GuanZhan
            << " hp=" << m->HpPercent << " scene=" << m->SceneID << " pos=" << m->PosX << "," << m->PosY
            << "," << m->PosZ << " looks=" << m->Model << "/" << m->Weapon << "/" << m->Wing << "/"
            << m->DressID << " buffs=";
        std::vector<std::int32_t> buffs;
        for (const auto& [id, row] : m->Buffs()) buffs.push_back(id);
        Ids(out, buffs);
        out << "\n";
    }
}

void Filter(std::ostream& out, const char* name, const TeamProxy::Filter& filter) {
    out << " " << name << "=" << filter->TargetID << "/" << filter->MinLv << "-" << filter->MaxLv;
}

}  // namespace

void TeamDump::Write(std::ostream& out, const host::Facade& facade) {
    TeamProxy* team = facade.RetrieveProxy<TeamProxy>(TeamProxy::NAME);
    if (!team) {
        out << "team: none\n";
        return;
    }
    Record(out, "own", team->GetMyTeam());
    Record(out, "raid", team->GetMyGroup());
    out << "team lists all=" << team->m_DictAllTeam.size() << " near=" << team->m_NearTeamList.size();
    Count(out, "groups", team->m_GroupsList);
    Count(out, "nearPlayers", team->m_NearPlayers);
    Count(out, "friends", team->m_ListFriends);
    Count(out, "guild", team->m_ListGuildMembers);
    out << "\n";
    std::vector<std::int64_t> applicants, groupApplicants;
    for (const auto& entry : team->m_DictApplyMember) applicants.push_back(entry.first);
    for (const auto& entry : team->m_DictGroupApplyMember) groupApplicants.push_back(entry.first);
    out << "team applicants team=";
    Ids(out, applicants);
    out << " raid=";
    Ids(out, groupApplicants);
    out << "\nteam applied teams=";
    Ids(out, team->m_HashSetAppliedTeamID);
    out << " raids=";
    Ids(out, team->m_HashSetAppliedGroupID);
    out << "\nteam filters";
    Filter(out, "all", team->GetFilterAllTeamSelectVO());
    Filter(out, "own", team->GetFilterMyTeamSelectVO());
    Filter(out, "raid", team->GetFilterMyCorpSelectVO());
    out << " match=" << team->GetRoleAutoMatch() << "\n";
    out << "team acted=" << team->BlSelfOperateIn15sec << " windows=";
    std::vector<int> windows(team->ListBlOperate.begin(), team->ListBlOperate.end());
    Ids(out, windows);
    out << " away-setting=" << team->GetCurrentLeaveStateSetting() << "\n";
    const TeamSupportSVO& help = team->GetTeamSupportSVO();
    out << "team help auto=" << help.IsAuto << " p0=" << help.Param0 << " p1=" << help.Param1
        << " p2=" << help.Param2 << " count=" << help.Count << "\n";
}
