/*
 * Runs the applicants window from opening to closing. A notification opens the screen, whose
 * callback stores the panel and the kind of list; AddUiEvent then wires the buttons and rows,
 * requests the list if the player is captain, and fills the rows from TeamProxy. Accepting or
 * clearing sends a request, edits the proxy's list at once and redraws. panel() is null while no
 * window is open, and the handlers then return early.
 */
#include "features/team/windows/TeamApplyListMediator.h"

#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/windows/TeamApplyItem.h"
#include "host/mvc/Facade.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {
using N = NotificationConstant;
using Plat = TeamAppyListPanel::Plat;
}  // namespace

// self_ holds this mediator's address in a shared block. The click callbacks keep a weak reference
// to it and check both the block and the address, so a late click finds nothing to call.
TeamApplyListMediator::TeamApplyListMediator()
    : TableMediator(NAME), self_(std::make_shared<TeamApplyListMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) m_TeamProxy = facade->RetrieveProxy<TeamProxy>();
    // The view and the row component are registered here, before an opening can need them by name.
    UIViewLoader::RegisterView<TeamAppyListPanel>(TeamAppyListPanel::kAssetName,
                                                  {TeamAppyListPanel::kAssetName});
    host::Template::RegisterComponent(
        TeamApplyItem::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<TeamApplyItem>(); });
}

// Nulls the shared address too, because a callback that has already locked the block would
// otherwise keep a dangling one.
TeamApplyListMediator::~TeamApplyListMediator() { *self_ = nullptr; }

host::InterestTable<TeamApplyListMediator> TeamApplyListMediator::Interests() {
    using M = TeamApplyListMediator;
    return {
        {N::OPEN_TEAMAPPLYLISTPANEL, &M::OnOpen},
        {N::RESPONSE_TEAM_APPLY_LIST, &M::OnTeamApplyList},
        {N::UPDATE_APPLYLISTSTATE, &M::OnTeamApplyState},
        {N::RESPONSE_GROUP_APPLY_LIST, &M::OnGroupApplyList},
        {N::UPDATE_GROUP_APPLYLISTSTATE, &M::OnGroupApplyState},
    };
}

TeamProxy* TeamApplyListMediator::Team() {
    // The proxy may not have existed at construction, so a null pointer is looked up again on each
    // call.
    if (!m_TeamProxy) m_TeamProxy = TeamProxy::Current();
    return m_TeamProxy;
}

void TeamApplyListMediator::OnOpen(std::int32_t plat) {
    // An open window keeps the list it was opened for.
    if (panel()) return;
    OpenScreenFor<TeamAppyListPanel>(self_, TeamAppyListPanel::kPath,
                                     {CanvasLayerOption::Game, false, true, false},
                                     [plat](TeamApplyListMediator& mediator, TeamAppyListPanel& view) {
                                         // Panel and kind must be set before AddUiEvent, which
                                         // reads both and returns early without a panel. BindParts
                                         // must also run first, since it sets m_DList.
                                         mediator.panel_ = &view;
                                         mediator.m_Plat = static_cast<Plat>(plat);
                                         view.BindParts();
                                         mediator.AddUiEvent();
                                     });
}

void TeamApplyListMediator::AddUiEvent() {
    TeamAppyListPanel* view = panel();
    TeamProxy* team = Team();
    if (!view || !team) return;
    std::weak_ptr<TeamApplyListMediator*> self = self_;
    view->m_DList->InitRendererList(
        [self](DynamicInfinityItem* item) {
            if (const auto m = self.lock(); m && *m) (*m)->OnSelectHandler(item);
        },
        nullptr);
    BindClick(view->m_BtnClear, self, &TeamApplyListMediator::Clear);
    BindClick(view->m_BtnClose, self, &TeamApplyListMediator::Close);
    if (m_Plat == Plat::Team) {
        // Only a captain's opening sends a request; for others the rows show what the proxy
        // already holds.
        if (team->HasMyTeam() && team->GetMyTeam()->IsCaptainOfTeam())
            team->RequestGetApplyList(team->GetMyTeam()->ID);
        // Draws the held list right away; the response draws it again through OnTeamApplyList.
        SetPlayerLists();
    } else {
        if (team->HasMyGroup() && team->GetMyGroup()->IsCaptainOfTeam())
            team->RequestGetGroupApplyList(team->GetMyGroup()->ID);
        SetGroupPlayerLists();
    }
}

void TeamApplyListMediator::SetPlayerLists() {
    TeamAppyListPanel* view = panel();
    // The kind test keeps a team response from filling a window opened for the raid group.
    if (!view || !Team() || m_Plat != Plat::Team) return;
    view->m_DList->SetDataProvider(MakeListRecords(Team()->GetApplyPlayers()));
}

void TeamApplyListMediator::SetGroupPlayerLists() {
    TeamAppyListPanel* view = panel();
    if (!view || !Team() || m_Plat != Plat::Group) return;
    view->m_DList->SetDataProvider(MakeListRecords(Team()->GetGroupApplyPlayers()));
}

void TeamApplyListMediator::OnTeamApplyList() { SetPlayerLists(); }
void TeamApplyListMediator::OnGroupApplyList() { SetGroupPlayerLists(); }

void TeamApplyListMediator::OnTeamApplyState() {
    if (panel() && Team() && Team()->GetApplyPlayers().empty()) Close();
}

void TeamApplyListMediator::OnGroupApplyState() {
    if (panel() && Team() && Team()->GetGroupApplyPlayers().empty()) Close();
}

void TeamApplyListMediator::OnSelectHandler(DynamicInfinityItem* item) {
    TeamProxy* team = Team();
    const auto member = item ? item->GetData<TeamMemberSVO>() : nullptr;
    if (!panel() || !team || !member) return;
    // The server decides whether the player may accept; the window does not ask first.
    if (m_Plat == Plat::Team) {
        if (!team->HasMyTeam()) return;
        team->RequestAcceptApply(team->GetMyTeam()->ID, member->RoleID);
        // Removing the applicant before redrawing makes the row vanish without waiting for an
        // answer.
        team->RemoveApplyPlayerByRoleID(member->RoleID);
        SetPlayerLists();
    } else {
        if (!team->HasMyGroup()) return;
        team->RequestGroupAcceptApply(team->GetMyGroup()->ID, member->RoleID);
        team->RemoveGroupApplyPlayerByRoleID(member->RoleID);
        SetGroupPlayerLists();
    }
}

void TeamApplyListMediator::Clear() {
    TeamProxy* team = Team();
    if (!panel() || !team) return;
    const bool forTeam = m_Plat == Plat::Team;
    // The role ids are collected while the proxy still holds the applicants; clearing first would
    // leave the request empty.
    std::vector<std::int64_t> ids;
    for (const auto& member : forTeam ? team->GetApplyPlayers() : team->GetGroupApplyPlayers())
        ids.push_back(member->RoleID);
    if (forTeam) {
        team->RequestTeamClearApply(ids);
        team->ClearDictApplyMember();
        SetPlayerLists();
    } else {
        team->RequestGroupClearApply(ids);
        team->ClearDictGroupApplyMember();
        SetGroupPlayerLists();
    }
}

void TeamApplyListMediator::Close() {
    TeamAppyListPanel* view = panel();
    if (!view) return;
    // The local keeps the view for HideUI, while the reset makes a second Close return at once.
    panel_.Reset();
    UIManager::HideUI(view->uiAssetName(), true, true);
}
