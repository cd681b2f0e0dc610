/*
 * Prints the team model and the team platform screen as lines of plain text, reading both through
 * the facade it is given. Write works from the proxy alone, while WritePlatform reads the widgets
 * of the open screen, so the two can be compared when screen and model disagree. The small helpers
 * above them fix how absent and empty values look. Nothing here changes the model or the view.
 */
#include "features/team/TeamDump.h"

#include <ostream>
#include <string>

#include "features/team/model/TeamProxy.h"
#include "features/team/platform/TeamMemberItem.h"
#include "features/team/platform/TeamPlatMediator.h"
#include "features/team/platform/TeamPlatTabs.h"
#include "features/team/targets/ITeamTargetNode.h"
#include "host/mvc/Facade.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace {

// Keeps a list that is absent apart from one that is empty: an unset optional prints as
// "friends=none", an empty list as "friends=0".
template <class List>
void Count(std::ostream& out, const char* name, const std::optional<List>& list) {
    out << " " << name << "=";
    if (list)
        out << list->size();
    else
        out << "none";
}

// Joins ids with commas in the container's own iteration order, so 3 and 7 come out as "3,7". It
// needs nothing but iteration, which lets vectors and the proxy's applied-id containers share it.
template <class List>
void Ids(std::ostream& out, const List& ids) {
    bool first = true;
    for (const auto& id : ids) {
        out << (first ? "" : ",") << id;
        first = false;
    }
    // Still true only when the loop never ran, so an empty list shows a dash instead of a blank.
    if (first) out << "-";
}

// A null record gives a single "none" line. Otherwise there is one summary line and then one line
// per member, each repeating the label so that it can be read or searched alone.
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
        // Ids prints elements as they are, so the buff keys are first copied out of their key and
        // row pairs.
        std::vector<std::int32_t> buffs;
        for (const auto& [id, row] : m->Buffs()) buffs.push_back(id);
        Ids(out, buffs);
        out << "\n";
    }
}

void Filter(std::ostream& out, const char* name, const TeamProxy::Filter& filter) {
    out << " " << name << "=" << filter->TargetID << "/" << filter->MinLv << "-" << filter->MaxLv;
}

// The selected target of a tree, else its selected catalogue as "group N", else "-".
std::string Selected(const ListRecords* tree) {
    const std::shared_ptr<ITeamTargetNode> node = TeamPlatMediator::SelectedNode(tree, false);
    if (!node) return "-";
    const std::shared_ptr<ITeamTargetNode> target = TeamPlatMediator::SelectedNode(tree, true);
    if (target) return std::to_string(target->GetID());
    return "group " + std::to_string(node->GetGroupID());
}

// A null list and one without a data provider both count as 0 here; unlike Count, this does not
// tell them from an empty list.
std::size_t Rows(const DynamicInfinityListRenderer* list) {
    return list && list->GetDataProvider() ? list->GetDataProvider()->size() : 0;
}

}  // namespace

void TeamDump::WritePlatform(std::ostream& out, const host::Facade& facade) {
    // dynamic_cast of a null pointer gives null, so a mediator that is not registered, one of
    // another type and one without a view all end in the same "closed" line.
    auto* mediator = dynamic_cast<TeamPlatMediator*>(facade.RetrieveMediator(TeamPlatMediator::NAME));
    const TeamPlatPanel* view = mediator ? mediator->m_View() : nullptr;
    if (!view) {
        out << "team platform: closed\n";
        return;
    }
    out << "team platform tab=" << TeamPlatPanel::TabName(view->CurrentTab())
        << " currentTeamCondi=" << view->currentTeamCondi << " currentCorpCondi=" << view->currentCorpCondi
        << "\n";
    out << "team platform trees team=" << Selected(mediator->PlatTree().get())
        << " raid=" << Selected(mediator->CorpsTree().get()) << "\n";
    out << "team platform lists teams=" << Rows(view->m_PlatContent->m_ListPlatAll)
        << " raids=" << Rows(view->m_CorpsPlatContent->m_DLList)
        << " nearTeams=" << Rows(view->m_NearContent->m_NearList)
        << " nearPlayers=" << Rows(view->m_NearContent->m_NearPlayerList) << "\n";
    // Counted from the member slots on screen, not from the model: empty slots and slots in a mode
    // other than Full are left out. The model's own figure is the "members=" that Record prints.
    int members = 0;
    for (const TeamMemberItem* slot : view->m_SelfContent->m_TeamMembers)
        if (slot && slot->m_CurrentMode == TeamMemberItem::Full) ++members;
    out << "team platform self members=" << members << "\n";
}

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
    // Only the keys of the two applicant maps are wanted, and Ids cannot print a key and value
    // pair.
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
    // Copied as int so that each window entry prints as a plain number, whatever type the proxy
    // stores.
    std::vector<int> windows(team->ListBlOperate.begin(), team->ListBlOperate.end());
    Ids(out, windows);
    out << " away-setting=" << team->GetCurrentLeaveStateSetting() << "\n";
    const TeamSupportSVO& help = team->GetTeamSupportSVO();
    out << "team help auto=" << help.IsAuto << " p0=" << help.Param0 << " p1=" << help.Param1
        << " p2=" << help.Param2 << " count=" << help.Count << "\n";
}
