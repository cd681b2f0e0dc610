/*
 * Keeps one candidate list and lets the captain place its members by clicking. InitSortInfo builds
 * the list from the team, adds the group's members in UP mode and draws both rows. A click changes
 * the entry's Selected and SortIndex and sends the whole selected order, but redraws nothing. The
 * rows change when UpdateSwornByServer replaces those marks with the record's and calls RefreshUI.
 */
#include "features/sworn/formation/NewSwornSort.h"

#include <algorithm>

#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/sworn/formation/NewSwornOpenVar.h"
#include "features/sworn/formation/SwornSlots.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "features/team/model/TeamProxy.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"

namespace {

const TeamProxy::Team* SortTeam() {
    TeamProxy* teams = TeamProxy::Current();
    return teams && teams->HasMyTeam() ? &teams->GetMyTeam() : nullptr;
}

bool IsCaptain() {
    const TeamProxy::Team* team = SortTeam();
    return team && (*team)->IsCaptainOfTeam();
}

// Returns pointers into members, so they hold only until that vector changes. The stable sort
// leaves ties, such as several kUnordered entries, in list order.
std::vector<const SwornMemberSVO*> BySeniority(const std::vector<SwornMemberSVO>& members) {
    std::vector<const SwornMemberSVO*> ordered;
    for (const SwornMemberSVO& m : members) ordered.push_back(&m);
    std::stable_sort(ordered.begin(), ordered.end(), [](const SwornMemberSVO* a, const SwornMemberSVO* b) {
        return a->SortIndex < b->SortIndex;
    });
    return ordered;
}

}  // namespace

void NewSwornSort::OnBound() {
    m_SortingRoles = SwornSlots<SwornSortingRole>(GetGameObject(), "SortingRoles", kSlots);
    m_Roles = SwornSlots<SwornPreSortRole>(GetGameObject(), "Roles", kSlots);
    BindButton(m_BtnOk, host::Handle<NewSwornSort>(this), [](NewSwornSort& sort) {
        // One unplaced member is enough to stop: with three of four selected the tip shows and
        // OnNextStep is not called.
        const bool all = std::all_of(sort.members.begin(), sort.members.end(),
                                     [](const SwornMemberSVO& m) { return m.Selected; });
        if (!all) {
            PopTips::ShowPopTips("请完成长幼排序才可进行下一步");
            return;
        }
        if (sort.OnNextStep) sort.OnNextStep();
    });
}

// Starts the list afresh, dropping earlier marks. With no team it returns false and leaves the
// list empty, and InitSortInfo then stops before it touches the rows.
bool NewSwornSort::InitTeamMembers() {
    members.clear();
    placings_ = 0;
    const TeamProxy::Team* team = SortTeam();
    if (!team) return false;
    const std::int64_t self = NewSwornSVO::SelfId();
    for (const auto& member : (*team)->Members) {
        if (!member) continue;
        SwornMemberSVO candidate;
        static_cast<TeamMemberSVO&>(candidate) = *member;
        candidate.IsSelf = member->RoleID == self;
        candidate.Selected = false;
        candidate.SortIndex = SwornMemberSVO::kUnordered;
        members.push_back(candidate);
    }
    return true;
}

void NewSwornSort::InitSwornMembers() {
    if (NewSwornMode::VAR != NewSwornOpenVar::UP) return;
    const NewSwornProxy* model = NewSwornProxy::Current();
    const FriendFunctionProxy* friends = FriendFunctionProxy::Current();
    if (!model || !model->HasSworn() || !friends) return;
    for (std::int64_t id : model->GetSworn()->GetRids()) {
        // Someone already added from the team is skipped, so no group member is listed twice, and
        // so is anyone without a friend entry to copy from.
        if (GetMemberID(id) || !friends->SearchOneFriendInfo(id)) continue;
        SwornMemberSVO candidate;
        candidate.CopyFromFriendVO(id);
        members.push_back(candidate);
    }
}

void NewSwornSort::InitSortInfo() {
    Bind();
    if (!InitTeamMembers()) return;
    InitSwornMembers();
    // The first entry starts out placed at 1 without a click; the others wait unselected.
    if (!members.empty()) {
        members.front().Selected = true;
        members.front().SortIndex = 1;
    }
    SetState(IsCaptain());
    RefreshUI();
}

void NewSwornSort::SetState(bool isLeader) {
    Bind();
    m_GoOnlyLeaderSortingLabel->SetActive(!isLeader);
    m_GoWaitingLeaderLabel->SetActive(!isLeader);
    m_GoLeaderSortingLabel->SetActive(isLeader);
    m_BtnOk->GetGameObject().SetActive(isLeader);
    // On the other members' screens the handlers are null, so a click there does nothing and the
    // order is sent from the captain's screen alone.
    for (SwornPreSortRole* cell : m_Roles)
        cell->OnClick = isLeader ? std::function<void(SwornPreSortRole&)>(
                                       [this](SwornPreSortRole& role) { OnClickVerifyRoleHandler(role); })
                                 : nullptr;
    for (SwornSortingRole* cell : m_SortingRoles)
        cell->OnClick = isLeader ? std::function<void(SwornSortingRole&)>(
                                       [this](SwornSortingRole& role) { OnClickSortRoleHandler(role); })
                                 : nullptr;
}

void NewSwornSort::RefreshUI() {
    Bind();
    // The candidate row keeps list order, so a cell stays where it is when its member is placed;
    // the sorting row shows the same entries by SortIndex.
    for (std::size_t i = 0; i < m_Roles.size(); ++i) {
        if (i < members.size())
            m_Roles[i]->SetData(members[i]);
        else
            m_Roles[i]->ClearData();
    }
    const std::vector<const SwornMemberSVO*> ordered = BySeniority(members);
    for (std::size_t i = 0; i < m_SortingRoles.size(); ++i) {
        if (i < ordered.size())
            m_SortingRoles[i]->SetData(*ordered[i], static_cast<int>(i));
        else
            m_SortingRoles[i]->ClearData();
    }
}

SwornMemberSVO* NewSwornSort::GetMemberID(std::int64_t id) {
    for (SwornMemberSVO& m : members)
        if (m.RoleID == id) return &m;
    return nullptr;
}

// Lists the selected ids, eldest first: A at 1, B unselected and C at 2 give A, C.
std::vector<std::int64_t> NewSwornSort::GetSelectRids() const {
    std::vector<std::int64_t> ids;
    for (const SwornMemberSVO* m : BySeniority(members))
        if (m->Selected) ids.push_back(m->RoleID);
    return ids;
}

// Sends the complete selected order rather than the single change, so a request does not depend on
// the one before it.
void NewSwornSort::SendOrder() const {
    NewSwornProxy* model = NewSwornProxy::Current();
    if (!model) return;
    if (NewSwornMode::VAR == NewSwornOpenVar::UP)
        model->RequestSwornUp(GetSelectRids(), 0);
    else
        model->RequestSwornCreate(GetSelectRids(), "", 0);
}

void NewSwornSort::OnClickVerifyRoleHandler(SwornPreSortRole& role) {
    if (!role.GetData()) return;
    SwornMemberSVO* member = GetMemberID(role.GetData()->RoleID);
    // An entry already selected is ignored, so a second click before the echo sends nothing.
    if (!member || member->IsCaptain || member->Selected) return;
    // The first placing since the last echo gets kUnordered + 0 and the next kUnordered + 1, so
    // with two quick clicks the first one clicked stays ahead.
    member->Selected = true;
    // After every member the server ordered; members placed before its echo keep their placing
    // order behind them.
    member->SortIndex = SwornMemberSVO::kUnordered + placings_++;
    SendOrder();
}

void NewSwornSort::OnClickSortRoleHandler(SwornSortingRole& role) {
    if (!role.GetData()) return;
    SwornMemberSVO* member = GetMemberID(role.GetData()->RoleID);
    if (!member || member->IsCaptain || !member->Selected) return;
    member->Selected = false;
    // The others keep their SortIndex, so taking out the middle one of 1, 2, 3 sends the ids of 1
    // and 3 in that order.
    member->SortIndex = SwornMemberSVO::kUnordered;
    SendOrder();
}

void NewSwornSort::UpdateSwornByServer(const NewSwornRef& data) {
    Bind();
    if (!data) return;
    // A screen that is not the leader's rebuilds its list from the team first; the leader's list
    // is kept and only gets new marks.
    if (!data->IsLeader()) InitSortInfo();
    // Wiping the marks before applying the record leaves a member missing from it unplaced, even
    // if a local click had placed it.
    for (SwornMemberSVO& m : members) {
        m.Selected = false;
        m.SortIndex = SwornMemberSVO::kUnordered;
    }
    // The record's own indexes replace the provisional ones, so counting starts again at 0.
    placings_ = 0;
    for (const NewSwornSVO::Member& member : *data->Members) {
        if (SwornMemberSVO* candidate = GetMemberID(member.ID)) {
            candidate->Selected = true;
            candidate->SortIndex = member.Idx;
        }
    }
    RefreshUI();
}
