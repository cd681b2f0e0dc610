/*
 * Runs the invitation window from its opening to the sending of an invitation. The open
 * notification binds the view and asks for the friends list; the role-list notification later
 * fills the list, and a selected row sends the invitation. `m_Plat`, set at opening, picks the
 * team or the group form of the request, the stored list and the invitation. The view's callbacks
 * hold `self_` weakly, so they do nothing once the mediator is gone.
 */
#include "features/team/windows/TeamInviteMemberMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/windows/TeamInviteMemberItem.h"
#include "host/mvc/Facade.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {
using N = NotificationConstant;
using Plat = TeamInviteMemberPanel::Plat;
}  // namespace

TeamInviteMemberMediator::TeamInviteMemberMediator()
    : TableMediator(NAME), self_(std::make_shared<TeamInviteMemberMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) m_TeamProxy = facade->RetrieveProxy<TeamProxy>();
    UIViewLoader::RegisterView<TeamInviteMemberPanel>(TeamInviteMemberPanel::kAssetName,
                                                      {TeamInviteMemberPanel::kAssetName});
    host::Template::RegisterComponent(
        TeamInviteMemberItem::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<TeamInviteMemberItem>(); });
}

// Whoever holds a shared copy of `self_` keeps the cell alive past this point. Nulling the content
// makes the second half of the callbacks' test, `*m`, fail as well.
TeamInviteMemberMediator::~TeamInviteMemberMediator() { *self_ = nullptr; }

host::InterestTable<TeamInviteMemberMediator> TeamInviteMemberMediator::Interests() {
    using M = TeamInviteMemberMediator;
    return {
        {N::OPEN_TEAMINVITEMEMBERPANEL, &M::OnOpen},
        {N::UPDATE_ROLELIST_FRIEND_GUILD, &M::OnRoleList},
    };
}

// The constructor leaves the pointer null when there is no current facade, so the lookup is
// repeated on use until it succeeds. Callers still test the result.
TeamProxy* TeamInviteMemberMediator::Team() {
    if (!m_TeamProxy) m_TeamProxy = TeamProxy::Current();
    return m_TeamProxy;
}

void TeamInviteMemberMediator::OnOpen(std::int32_t plat) {
    // Also while open: the screen manager hands back the open view, which is bound afresh.
    OpenScreenFor<TeamInviteMemberPanel>(
        self_, TeamInviteMemberPanel::kPath, {CanvasLayerOption::Game, false, true, false},
        [plat](TeamInviteMemberMediator& mediator, TeamInviteMemberPanel& view) {
            // The order matters: AddUiEvent reads the view through `panel()`, uses the list that
            // BindParts sets, and ends in a request chosen by `m_Plat`.
            mediator.panel_ = &view;
            mediator.m_Plat = static_cast<Plat>(plat);
            view.BindParts();
            mediator.AddUiEvent();
        });
}

void TeamInviteMemberMediator::AddUiEvent() {
    TeamInviteMemberPanel* view = panel();
    if (!view) return;
    std::weak_ptr<TeamInviteMemberMediator*> self = self_;
    view->m_DList->InitRendererList(
        [self](DynamicInfinityItem* item) {
            if (const auto m = self.lock(); m && *m) (*m)->OnSelectHandler(item);
        },
        nullptr);
    BindClick(view->m_BtnClose, self, &TeamInviteMemberMediator::Close);
    // Tab 0 asks for kind 1 and tab 1 for kind 2. Assigning replaces the earlier handler, so
    // binding an open view again does not make a tab ask twice.
    view->OnSelect = [self](int index) {
        if (const auto m = self.lock(); m && *m) (*m)->Ask(index == 0 ? kFriends : kGuild);
    };
    // BindParts has already turned the friends tab on, but on a first binding `OnSelect` was still
    // empty then, so the first list has to be asked for here.
    Ask(kFriends);
}

void TeamInviteMemberMediator::Ask(std::int32_t type) {
    TeamProxy* team = Team();
    if (!team || !panel()) return;
    if (m_Plat == Plat::Group)
        team->RequestGetGroupRoleListFriendOrGuild(type);
    else
        team->RequestGetRoleListFriendOrGuild(type);
}

// An answer that arrives after the window was closed is dropped here.
void TeamInviteMemberMediator::OnRoleList(std::int32_t type) {
    if (panel()) UpdateMembers(type);
}

void TeamInviteMemberMediator::UpdateMembers(std::int32_t type) {
    TeamInviteMemberPanel* view = panel();
    TeamProxy* team = Team();
    if (!view || !team) return;
    // The kind of the answer decides the list, whichever tab is on.
    if (m_Plat == Plat::Group) {
        const auto& stored = team->GetListFriendsOrGuildGroupMembers(type);
        // A group list that is not stored is shown as an empty one, in place of the records shown
        // before.
        view->m_DList->SetDataProvider(MakeListRecords(stored ? *stored : std::vector<TeamProxy::Member>{}));
    } else {
        view->m_DList->SetDataProvider(MakeListRecords(team->GetListFriendsOrGuildMembers(type)));
    }
}

// Membership is looked up at the moment of the tap, not at opening: if the player has no team or
// group of the window's kind by then, nothing is sent.
void TeamInviteMemberMediator::OnSelectHandler(DynamicInfinityItem* item) {
    TeamProxy* team = Team();
    const auto member = item ? item->GetData<TeamMemberSVO>() : nullptr;
    if (!panel() || !team || !member) return;
    if (m_Plat == Plat::Group) {
        if (team->HasMyGroup()) team->RequestGroupInvite(team->GetMyGroup()->ID, *member);
    } else if (team->HasMyTeam()) {
        team->RequestInvite(team->GetMyTeam()->ID, *member);
    }
}

void TeamInviteMemberMediator::Close() {
    TeamInviteMemberPanel* view = panel();
    if (!view) return;
    // Reset before hiding, so that code run by the hiding already finds `panel()` null and a
    // second Close returns early.
    panel_.Reset();
    UIManager::HideUI(view->uiAssetName(), true, true);
}
