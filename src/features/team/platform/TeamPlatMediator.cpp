/*
 * Runs the team platform panel and the buff alert. Notices arrive through the table in
 * Interests(); the handlers read TeamProxy and redraw the panel's parts, and user choices go back
 * to the proxy as requests whose answers return as further notices. Without an open panel the
 * handlers that draw on it return early. Two target trees, one for teams and one for raid groups,
 * are kept as flat record lists that a click changes in place. Opening is asynchronous, so the
 * panel is set up in a callback, and closing drops the trees and the applied records.
 */
#include "features/team/platform/TeamPlatMediator.h"

#include <stdexcept>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/constants/OpenSystemType.h"
#include "core/data/StaticDataManager.h"
#include "core/records/BuffPo.h"
#include "core/records/TeamPo.h"
#include "features/chat/ChatProxy.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/platform/TeamBuffAlert.h"
#include "features/team/platform/TeamCorpsMemberItem.h"
#include "features/team/platform/TeamMemberItem.h"
#include "features/team/platform/TeamOperItem.h"
#include "features/team/platform/TeamPlatCells.h"
#include "features/team/platform/TeamPlatTabs.h"
#include "features/team/select/TeamTargetTreeCataItem.h"
#include "features/team/targets/TeamTargetCatalogVO.h"
#include "features/team/targets/TeamTargetVO.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/widgets/Template.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/sound/SoundUtil.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;

namespace {

constexpr std::int32_t kTeamPlatform = 1;
constexpr std::int32_t kGroupPlatform = 2;
constexpr std::int32_t kTeamChannel = 1012;
// A team of this size no longer gets the robot button in SetMyTeamInfo.
constexpr std::size_t kPlatFullTeam = 5;

// Registers a cell under its own kType, so a cell type needs that constant to be used here. The
// template's JSON is ignored.
template <class Cell>
void RegisterCell() {
    host::Template::RegisterComponent(
        Cell::kType, [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<Cell>(); });
}

// Records hold the node as ITeamTargetNode, the type NodeOf asks back. Only catalogues go in here;
// targets are added when Expand opens one.
std::shared_ptr<ListRecords> TreeOf(const std::vector<std::shared_ptr<TeamTargetCatalogVO>>& catalogs) {
    auto tree = std::make_shared<ListRecords>();
    for (const auto& catalog : catalogs) tree->emplace_back(std::shared_ptr<ITeamTargetNode>(catalog));
    return tree;
}

std::shared_ptr<ITeamTargetNode> NodeOf(const ListRecord& record) { return record.As<ITeamTargetNode>(); }

// Null for a target, which is how the code below tells the two kinds of node apart.
TeamTargetCatalogVO* CatalogOf(const std::shared_ptr<ITeamTargetNode>& node) {
    return dynamic_cast<TeamTargetCatalogVO*>(node.get());
}

// Marks the node selected and every other unselected, closing the other catalogues; then, for a
// target, its catalogue selected and open.
void MarkSelected(ListRecords& tree, const std::shared_ptr<ITeamTargetNode>& node) {
    for (const ListRecord& record : tree) {
        const std::shared_ptr<ITeamTargetNode> other = NodeOf(record);
        if (other == node) {
            // A clicked catalogue keeps its m_IsExpand as it was, because ClickTree reads it
            // afterwards to choose between opening and closing.
            other->SetIsSelect(true);
            continue;
        }
        other->SetIsSelect(false);
        if (TeamTargetCatalogVO* catalog = CatalogOf(other)) catalog->m_IsExpand = false;
    }
    // Has to follow the loop, which has just unselected and closed this target's catalogue along
    // with the others.
    if (auto* target = dynamic_cast<TeamTargetVO*>(node.get()))
        if (TeamTargetCatalogVO* parent = target->GetParent()) {
            parent->m_IsSelect = true;
            parent->m_IsExpand = true;
        }
}

void RemoveTargets(ListRecords& tree) {
    // Erases only the records; the catalogues still hold their children, so Expand can insert them
    // again.
    std::erase_if(tree, [](const ListRecord& record) { return CatalogOf(NodeOf(record)) == nullptr; });
}

// Opens the catalogue in the tree: its children after it, the one of the condition selected (or
// the first, which becomes the condition). False for a catalogue without children.
bool Expand(ListRecords& tree, const std::shared_ptr<ITeamTargetNode>& node, std::int32_t& condition,
            std::int32_t& firstChild) {
    TeamTargetCatalogVO* catalog = CatalogOf(node);
    const auto* children = catalog->GetChildren<TeamTargetCatalogVO::Child>();
    if (!children) return false;
    catalog->m_IsExpand = true;
    // The children go right behind their catalogue: with it at position 2 they take 3, 4, 5 and so
    // on. A catalogue that is not in the tree gets them at the end.
    auto at = std::find(tree.begin(), tree.end(), ListRecord(node));
    std::size_t index = at == tree.end() ? tree.size() : static_cast<std::size_t>(at - tree.begin()) + 1;
    bool matched = false;
    for (const TeamTargetCatalogVO::Child& child : *children) {
        const bool selected = child->GetID() == condition;
        child->SetIsSelect(selected);
        matched = matched || selected;
        // The position is kept as an index, since each insert can move the vector's storage and
        // leave the found iterator invalid.
        tree.insert(tree.begin() + static_cast<std::ptrdiff_t>(index++),
                    std::shared_ptr<ITeamTargetNode>(child));
    }
    // 0 stands for an empty list of children.
    firstChild = children->empty() ? 0 : children->front()->GetID();
    // With condition 12 and children 20 and 21 nothing matches, so 20 is selected and becomes the
    // condition. With condition 21 the second child matches and the condition stays.
    if (!matched && !children->empty()) {
        children->front()->SetIsSelect(true);
        condition = firstChild;
    }
    return true;
}

// What a click on a node of a tree did: whether the list of its condition is to be asked for
// again, and whether the captain may make the chosen target the team's (it is not already).
struct TreeClick {
    bool ask = false;
    bool setTarget = false;
};

// A target becomes the condition; an open catalogue closes; a closed one opens on the condition's
// target or its first. In the team tree target 0 and a catalogue without targets stand for every
// team (condition -1); the raid tree has no such node.
TreeClick ClickTree(ListRecords& tree, const std::shared_ptr<ITeamTargetNode>& node, std::int32_t& condition,
                    std::int32_t filterTarget, bool captain, bool teamTree) {
    // Comes first because it closes the other catalogues' flags; the tree's records are brought
    // into line by RemoveTargets below.
    MarkSelected(tree, node);
    TreeClick click;
    TeamTargetCatalogVO* catalog = CatalogOf(node);
    if (!catalog) {
        // Offers the button only for a change: a captain whose filter holds 12 gets it on target
        // 20 but not on 12.
        click.setTarget = captain && filterTarget != node->GetID();
        // In the team tree target 0 gives -1 and target 12 gives 12; in the raid tree the ID is
        // taken as it is.
        condition = teamTree && node->GetID() == 0 ? -1 : node->GetID();
        click.ask = true;
        return click;
    }
    // Takes out the targets of whichever catalogue was open, so at most the clicked one's children
    // are in the tree after Expand.
    RemoveTargets(tree);
    if (catalog->GetChildren<TeamTargetCatalogVO::Child>()) {
        // A second click on an open catalogue only folds it: its targets are already gone from the
        // tree, the condition stays and no list is asked for.
        if (catalog->m_IsExpand) {
            catalog->m_IsExpand = false;
            return click;
        }
        std::int32_t first = 0;
        Expand(tree, node, condition, first);
        click.setTarget = captain && filterTarget != first;
        click.ask = true;
    } else if (teamTree) {
        // A raid catalogue without targets does not come here, so it keeps the condition and asks
        // for nothing.
        condition = -1;
        click.ask = true;
    }
    return click;
}

void Refresh(DynamicInfinityListRenderer* list) {
    if (list) list->RefreshDataProvider();
}

}  // namespace

// The facade may not be there yet; m_TeamProxy then stays unset and Team() looks it up later.
// Views and cell types are registered here, before this mediator opens a screen that needs them.
// self_ is a shared cell holding this object's address, handed to the screen callbacks in place of
// a bare pointer.
TeamPlatMediator::TeamPlatMediator() : TableMediator(NAME), self_(std::make_shared<TeamPlatMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        m_TeamProxy = facade->RetrieveProxy<TeamProxy>();
        marryWeddingProxy = facade->RetrieveProxy("MarryWeddingProxy");
    }
    UIViewLoader::RegisterView<TeamPlatPanel>(TeamPlatPanel::kAssetName, {TeamPlatPanel::kAssetName});
    UIViewLoader::RegisterView<TeamBuffAlert>(TeamBuffAlert::kAssetName, {TeamBuffAlert::kAssetName});
    RegisterCell<TeamPlatItemRender>();
    RegisterCell<TeamPlatGroupItemRender>();
    RegisterCell<TeamNearItemRenderer>();
    RegisterCell<TeamNearPlayerRenderer>();
    RegisterCell<TeamTargetTreeCataItem>();
    host::Template::RegisterComponent("TeamOperItem", [](host::GameObject& object, const nlohmann::json&) {
        object.AddComponent<TeamOperItem>();
    });
}

// Whoever still holds the shared cell, such as a pending screen opening, finds null in it from
// here on.
TeamPlatMediator::~TeamPlatMediator() { *self_ = nullptr; }

// Maps each notice to its handler. Some handlers serve two notices: OnUpdateGroupApplyListState
// takes both the raid application list and its state change, while for teams the list goes to
// SetApplyRedPointState and the state change to OnUpdateApplyListState.
host::InterestTable<TeamPlatMediator> TeamPlatMediator::Interests() {
    using M = TeamPlatMediator;
    return {
        {N::OPEN_TEAMPLATPANEL, &M::OnOpen},
        {N::RESPONSE_GET_TEAMLIST, &M::OnTeamList},
        {N::RESPONSE_CREATEMYTEAM, &M::OnCreateMyTeam},
        {N::UPDATE_ALLTEAMSELECT_FILTER_DATA, &M::OnAllFilter},
        {N::UPDATE_MYTEAMSELECT_FILTER_DATA, &M::OnMyTeamFilter},
        {N::UPDATE_MYGROUPSELECT_FILTER_DATA, &M::OnMyGroupFilter},
        {N::RESPONSE_TEAM_NEARBYPLAYERS, &M::SetNearbyPlayers},
        {N::RESPONSE_GET_NEARTEAMLIST, &M::SetNearTeamList},
        {N::RESPONSE_TEAM_APPLY_LIST, &M::SetApplyRedPointState},
        {N::RESPONSE_GROUP_APPLY_LIST, &M::OnUpdateGroupApplyListState},
        {N::OnUpdateMyTeamSVO, &M::OnMyTeam},
        {N::OnUpdateMyGroupSVO, &M::OnMyGroup},
        {N::RESPONSE_LEAVE_TEAM, &M::OnResponseLeaveTeam},
        {N::RESPONSE_LEAVE_GROUP, &M::OnResponseLeaveGroup},
        {N::UPDATE_APPLYLISTSTATE, &M::OnUpdateApplyListState},
        {N::UPDATE_GROUP_APPLYLISTSTATE, &M::OnUpdateGroupApplyListState},
        {N::CHANGE_TEAM_TAB, &M::OnChangeTab},
        {N::UPDATE_APPLIEDTEAM_CHANGE, &M::OnAppliedChange},
        {N::UPDATE_TEAM_ROLEMATCHAUTO, &M::OnRoleMatchAuto},
        {N::CLOSE_TEAMPLAT_PANEL, &M::CloseTeamPanel},
        {N::TEAM_MEMBER_BUFF_CHANGE, &M::OnMemberBuff},
        {N::RESPONSE_GET_GROUPSLIST, &M::OnGroupList},
        {N::RESPONSE_CREATEMYGROUP, &M::OnCreateMyGroup},
    };
}

// Looks the proxy up on first use if the constructor did not find it. The result can still be
// null, so callers check it.
TeamProxy* TeamPlatMediator::Team() {
    if (!m_TeamProxy) m_TeamProxy = TeamProxy::Current();
    return m_TeamProxy;
}

// True implies that the own team exists, and callers rely on this to dereference GetMyTeam() right
// after it. It asks TeamProxy::Current() because Team() may store the proxy and is not const.
bool TeamPlatMediator::Captains() const {
    const TeamProxy* team = TeamProxy::Current();
    return team && team->HasMyTeam() && team->GetMyTeam()->IsCaptainOfTeam();
}

// The raid-group counterpart of Captains(), with the same promise for GetMyGroup().
bool TeamPlatMediator::CaptainsGroup() const {
    const TeamProxy* team = TeamProxy::Current();
    return team && team->HasMyGroup() && team->GetMyGroup()->IsCaptainOfTeam();
}

// ---- Opening and closing.

void TeamPlatMediator::OnOpen(std::int32_t tab) {
    // Only a known scene with teamEnable 0 refuses; with no current scene the panel opens.
    if (SceneController::curScenePo && SceneController::curScenePo->teamEnable == 0) {
        PopTips::ShowPopTips("当前场景不允许组队操作");
        return;
    }
    // An open panel just changes its tab, without the setup in the callback below.
    if (TeamPlatPanel* view = m_View()) {
        view->OpenPlatPanel(static_cast<Plat>(tab));
        return;
    }
    // A request that comes while the panel is still being opened is dropped, its tab included, so
    // two openings never overlap.
    if (opening_) return;
    opening_ = true;
    OpenScreenFor<TeamPlatPanel>(self_, TeamPlatPanel::kPath, {CanvasLayerOption::Game, true, false, false},
                                 [tab](TeamPlatMediator& m, TeamPlatPanel& view) {
                                     m.opening_ = false;
                                     // The view is stored before the calls below, because they
                                     // reach the panel through m_View() and would return early
                                     // without it.
                                     m.view_ = &view;
                                     view.BindParts();
                                     m.AddUiEvent();
                                     TeamProxy* team = m.Team();
                                     if (!team) return;
                                     // The three stored filters are drawn before a tab is chosen.
                                     // The true also selects the filter's catalogue in the tree,
                                     // not just its target.
                                     m.SetAllTeamSelectFilterData(*team->GetFilterAllTeamSelectVO(), true);
                                     m.SetMyTeamSelectFilterData(*team->GetFilterMyTeamSelectVO());
                                     m.SetMyGroupSelectFilterData(*team->GetFilterMyCorpSelectVO());
                                     view.OpenPlatPanel(static_cast<Plat>(tab));
                                     // Opening straight on the own tab without a team starts
                                     // creating one; other tabs do not.
                                     if (tab == TeamPlatPanel::Self && !team->HasMyTeam())
                                         m.CreateATeamHandler();
                                     m.SetMyTeamInfo();
                                     SoundUtil::playUISound(SoundUtil::ui_sound_zudui, 1);
                                     NotifyFacade(N::OPEN_NAVIGATION, view.uiAssetName());
                                     host::UserLines::Say(std::string("team platform: opened on ") +
                                                          TeamPlatPanel::TabName(view.CurrentTab()));
                                 });
}

void TeamPlatMediator::CloseTeamPanel() {
    TeamPlatPanel* view = m_View();
    if (!view) return;
    // The models are hidden while the view can still be reached.
    if (view->m_SelfContent) view->m_SelfContent->HideAllModelRawImg();
    // Copied first, because the name is needed for hiding and the view is not used after that.
    const std::string name = view->uiAssetName();
    NotifyFacade(N::CLOSE_NAVIGATION, name);
    UIManager::HideUI(name, true, false);
    // From here on late answers find no panel and return at their first check.
    view_.Reset();
    host::UserLines::Say("team platform: closed");
    // The trees belong to one opening. Without them the node selection methods do nothing until
    // the catalogue lists are built again.
    platCatalogs_.clear();
    corpsCatalogs_.clear();
    platTree_.reset();
    corpsTree_.reset();
    if (TeamProxy* team = Team()) {
        team->ClearAppliedTeam();
        team->ClearAppliedGroup();
    }
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance()) kit->ClearAllTeamModel();
}

// With the panel closed this goes through the opening notice, so the scene check in OnOpen applies
// here too. The panel then opens on the own tab, whichever tab was sent.
void TeamPlatMediator::OnChangeTab(std::int32_t tab) {
    if (TeamPlatPanel* view = m_View()) {
        view->OpenPlatPanel(static_cast<Plat>(tab));
        return;
    }
    NotifyFacade(N::OPEN_TEAMPLATPANEL, static_cast<std::int32_t>(TeamPlatPanel::Self));
}

// ---- Tabs.

void TeamPlatMediator::OnSelectTab(Plat tab) {
    TeamPlatPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team) return;
    host::UserLines::Say(std::string("team platform: tab ") + TeamPlatPanel::TabName(tab));
    // Both lists are asked for on each tab change, whichever tab it is; the answers are drawn by
    // OnTeamList and OnGroupList.
    team->RequestAllTeamList();
    team->RequestAllGroupList();
    switch (tab) {
        case TeamPlatPanel::Main:
            view->m_TxtTitle->SetMarkup(host::Markup::Own(LocalizationText::GetText("Team_zdpt")));
            RefreshTeamListByFilterHandler();
            view->m_PlatContent->SwitchMatchState(team->GetRoleAutoMatch());
            Refresh(view->m_PlatContent->m_ListPlatCata);
            break;
        // Both nearby tabs share one title and ask for teams and players together, answered in
        // SetNearTeamList and SetNearbyPlayers.
        case TeamPlatPanel::NearDW:
        case TeamPlatPanel::NearWJ:
            view->m_TxtTitle->SetMarkup(host::Markup::Own(LocalizationText::GetText("Team_fjdw")));
            team->RequestNearbyTeamList();
            team->RequestNearbyPlayers();
            break;
        case TeamPlatPanel::Self:
            view->m_TxtTitle->SetMarkup(host::Markup::Own(LocalizationText::GetText("Team_wddw")));
            // Only the captain asks for applications; the check also guarantees the team whose ID
            // is read.
            if (Captains()) team->RequestGetApplyList(team->GetMyTeam()->ID);
            break;
        case TeamPlatPanel::CorpsPlat:
            view->m_TxtTitle->SetMarkup(host::Markup::Own(LocalizationText::GetText("Team_tdlb")));
            Refresh(view->m_CorpsPlatContent->m_DLCata);
            break;
        case TeamPlatPanel::MyCorps:
            view->m_TxtTitle->SetMarkup(host::Markup::Own(LocalizationText::GetText("Team_wdtd")));
            if (CaptainsGroup()) team->RequestGetGroupApplyList(team->GetMyGroup()->ID);
            break;
    }
    // Drops the applied records on each tab change, the same ones that are dropped on closing.
    team->ClearAppliedTeam();
    team->ClearAppliedGroup();
}

// ---- Answers.

void TeamPlatMediator::OnTeamList() {
    if (!m_View()) return;
    SetMyTeamInfo();
    SetAllTeamListInfo();
}

// Draws the new team first and then moves the player to its tab, where OnSelectTab may ask for
// applications.
void TeamPlatMediator::OnCreateMyTeam() {
    if (!m_View()) return;
    SetMyTeamInfo();
    m_View()->OpenPlatPanel(TeamPlatPanel::Self);
}

void TeamPlatMediator::OnGroupList() {
    if (!m_View()) return;
    SetMyGroupInfo();
    SetAllGroupListInfo();
}

void TeamPlatMediator::OnCreateMyGroup() {
    if (!m_View()) return;
    SetMyGroupInfo();
    m_View()->OpenPlatPanel(TeamPlatPanel::MyCorps);
}

void TeamPlatMediator::OnAllFilter(const Vo& vo) {
    // Passes false, so the catalogue is not clicked as well; an open one would be folded by that
    // click.
    if (m_View() && vo) SetAllTeamSelectFilterData(*vo, false);
}

void TeamPlatMediator::OnMyTeamFilter(const Vo& vo) {
    if (m_View() && vo) SetMyTeamSelectFilterData(*vo);
}

void TeamPlatMediator::OnMyGroupFilter(const Vo& vo) {
    if (m_View() && vo) SetMyGroupSelectFilterData(*vo);
}

void TeamPlatMediator::SetNearbyPlayers() {
    if (TeamPlatPanel* view = m_View(); view && Team())
        view->m_NearContent->SetNearPlayerDatas(Team()->GetNearPlayers());
}

void TeamPlatMediator::SetNearTeamList() {
    if (TeamPlatPanel* view = m_View(); view && Team())
        view->m_NearContent->SetNearTeamDatas(Team()->GetNearTeamList());
}

void TeamPlatMediator::OnMyTeam() {
    if (m_View()) SetMyTeamInfo();
}

void TeamPlatMediator::OnMyGroup() {
    if (m_View()) SetMyGroupInfo();
}

// Redraws without the team before going to the platform tab, then refreshes the catalogue list
// there.
void TeamPlatMediator::OnResponseLeaveTeam() {
    TeamPlatPanel* view = m_View();
    if (!view) return;
    SetMyTeamInfo();
    view->OpenPlatPanel(TeamPlatPanel::Main);
    Refresh(view->m_PlatContent->m_ListPlatCata);
}

void TeamPlatMediator::OnResponseLeaveGroup() {
    TeamPlatPanel* view = m_View();
    if (!view) return;
    SetMyGroupInfo();
    view->OpenPlatPanel(TeamPlatPanel::CorpsPlat);
    Refresh(view->m_CorpsPlatContent->m_DLCata);
}

// The nearby and the platform rows both show whether the player has applied, so both lists are
// given again for their cells to draw the new state.
void TeamPlatMediator::OnAppliedChange() {
    if (!m_View()) return;
    SetNearTeamList();
    SetAllTeamListInfo();
}

void TeamPlatMediator::OnRoleMatchAuto() {
    TeamPlatPanel* view = m_View();
    if (!view || !Team()) return;
    view->m_PlatContent->SwitchMatchState(Team()->GetRoleAutoMatch());
    view->m_SelfContent->SwitchMatchState(Team()->GetRoleAutoMatch());
}

void TeamPlatMediator::SetApplyRedPointState() {
    TeamPlatPanel* view = m_View();
    if (!view || !Team()) return;
    const auto applicants = Team()->GetApplyPlayers();
    const bool any = !applicants.empty();
    // Joins the names in list order, such as "A, B", as the key for telling whether the list
    // changed.
    std::string names;
    for (const TeamSVO::Member& member : applicants)
        if (member) names += (names.empty() ? "" : ", ") + member->Name;
    // The poll brings the same list every few seconds; the player notices only a change.
    if (any && names != shownApplicants_)
        host::UserLines::Say("team platform: applications from " + names + " (red points on)");
    // Stored even when empty, so the same applicants are reported again if they come back after an
    // empty list.
    shownApplicants_ = names;
    ShowPart(view->m_SelfContent->m_GoApplyRedPoint, any);
    ShowPart(view->m_PlatContent->m_GoRedPoint, any);
    ShowPart(view->m_GoSelfTabRedPoint, any);
}

void TeamPlatMediator::OnUpdateApplyListState() {
    TeamPlatPanel* view = m_View();
    if (!view || !Team()) return;
    // Someone who is not the captain sees no red points, even if the proxy still holds applicants.
    const bool shown = Captains() && !Team()->GetApplyPlayers().empty();
    ShowPart(view->m_SelfContent->m_GoApplyRedPoint, shown);
    ShowPart(view->m_PlatContent->m_GoRedPoint, shown);
}

void TeamPlatMediator::OnUpdateGroupApplyListState() {
    TeamPlatPanel* view = m_View();
    if (!view || !Team()) return;
    const bool shown = CaptainsGroup() && !Team()->GetGroupApplyPlayers().empty();
    ShowPart(view->m_MyCorpsContent->m_GoApplyRedPoint, shown);
    ShowPart(view->m_CorpsPlatContent->m_GoApplyRedPoint, shown);
}

// ---- Drawing.

void TeamPlatMediator::SetMyTeamInfo() {
    TeamPlatPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team) return;
    TeamPlatSelf& self = *view->m_SelfContent;
    TeamPlatMain& plat = *view->m_PlatContent;
    // captain implies has, so the conditions below that start with captain may dereference
    // GetMyTeam(), and a player without a team gets none of the captain's buttons.
    const bool has = team->HasMyTeam();
    const bool captain = Captains();
    ShowPart(view->m_ToSelf, has);
    // Called without a team too, so that members drawn before do not stay after leaving.
    self.SetMembers(team->GetMyTeam());
    self.SwitchMatchState(has ? team->GetMyTeam()->IsAuto : 1);
    self.SetTargetFilterData(*team->GetFilterMyTeamSelectVO());
    // The order of the conditions matters: captain comes first and so protects the reads of the
    // own team. A captain of four sees the button if target and system allow it; with five members
    // it is hidden.
    ShowPart(self.m_BtnCallRobot,
             captain && TeamProxy::CanCallRobotTeamTarget(team->GetMyTeam()->TargetID) &&
                 SystemOpenProxy::GetSystemOpenState(OpenSystemType::OPEN_SYSTEM_CALLROBOT) &&
                 team->GetMyTeam()->Members.size() < kPlatFullTeam);
    // Takes the flag from the player's own entry among the members; without a team it stays false.
    bool follows = false;
    if (has)
        for (const TeamSVO::Member& member : team->GetMyTeam()->Members)
            if (member && member->IsSelf) follows = member->IsFollow;
    // At most one of the pair shows: a captain sees neither, a member who follows sees cancel, and
    // one who does not sees follow. Both tabs use the same rule.
    ShowPart(self.m_BtnFollow, has && !captain && !follows);
    ShowPart(self.m_BtnFollowCancel, has && !captain && follows);
    ShowPart(plat.m_BtnFollow, has && !captain && !follows);
    ShowPart(plat.m_BtnFollowCancel, has && !captain && follows);
    ShowPart(plat.m_BtnApply, captain);
    ShowPart(plat.m_BtnCall, captain);
    ShowPart(self.m_BtnApply, captain);
    ShowPart(self.m_BtnCall, captain);
    ShowPart(plat.m_BtnLeave, has);
    ShowPart(plat.m_BtnCreate, !has);
    ShowPart(view->m_NearContent->m_BtnCreate, !has);
    // Without a team the platform tab shows the player's own matching state, while the own tab got
    // a fixed 1 above.
    plat.SwitchMatchState(has ? team->GetMyTeam()->IsAuto : team->GetRoleAutoMatch());
    // Null without a team, and checked again below as a team's target may have no row.
    const TeamPo* row = has ? team->GetMyTeam()->PO() : nullptr;
    ShowPart(self.m_BtnGo, captain && row && row->GoToTarget > 0);
}

// The raid-group counterpart of SetMyTeamInfo. The group and the filter are handed over even when
// the player is in none.
void TeamPlatMediator::SetMyGroupInfo() {
    TeamPlatPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team) return;
    const bool has = team->HasMyGroup();
    const bool captain = CaptainsGroup();
    ShowPart(view->m_ToMyCorps, has);
    TeamCorpsPlat& plat = *view->m_CorpsPlatContent;
    ShowPart(plat.m_BtnApply, captain);
    ShowPart(plat.m_BtnCall, captain);
    ShowPart(plat.m_BtnCreate, !has);
    ShowPart(plat.m_BtnLeave, has);
    view->m_MyCorpsContent->SetMembers(team->GetMyGroup());
    view->m_MyCorpsContent->SetTargetFilterData(*team->GetFilterMyCorpSelectVO());
}

void TeamPlatMediator::SetAllTeamListInfo() {
    TeamPlatPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team) return;
    const auto list = team->GetTeamListByTargetFilter(view->currentTeamCondi);
    // The list and the "none" mark are opposites, so exactly one of them shows.
    ShowPart(view->m_PlatContent->m_ListPlatAll, !list.empty());
    ShowPart(view->m_PlatContent->m_GoNoneList, list.empty());
    // Set for an empty result too, so the hidden list does not keep the earlier teams.
    view->m_PlatContent->m_ListPlatAll->SetDataProvider(MakeListRecords(list));
}

void TeamPlatMediator::SetAllGroupListInfo() {
    TeamPlatPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team) return;
    const auto list = team->GetGroupListByTargetFilter();
    ShowPart(view->m_CorpsPlatContent->m_GoNull, list.empty());
    ShowPart(view->m_CorpsPlatContent->m_DLList, !list.empty());
    view->m_CorpsPlatContent->m_DLList->SetDataProvider(MakeListRecords(list));
}

// Draws the filter, then selects its target in the tree as a click would, which may send a list
// request. A filter without a row changes nothing in the tree.
void TeamPlatMediator::SetAllTeamSelectFilterData(const TeamTargetSelectVO& vo, bool needSetParent) {
    TeamPlatPanel* view = m_View();
    if (!view) return;
    view->m_PlatContent->SetTargetFilterData(vo);
    SetAllTeamListInfo();
    RefreshTeamListByFilterHandler();
    const TeamPo* row = vo.PO();
    if (!row) return;
    // Walks a copy of the shared pointers, so the loop stays valid if a call inside it rebuilds or
    // clears platCatalogs_, as CloseTeamPanel does.
    const auto catalogs = platCatalogs_;
    for (const auto& catalog : catalogs) {
        if (catalog->m_GroupID != row->targetGroup) continue;
        // The catalogue goes before its target: opening it puts the targets into the tree, and the
        // second selection then marks the right one.
        if (needSetParent) SetSelectTeamTargetTreeItemData(catalog);
        if (catalog->GetChildren<TeamTargetCatalogVO::Child>())
            if (TeamTargetCatalogVO::Child child = catalog->GetChild(vo.TargetID))
                SetSelectTeamTargetTreeItemData(child);
    }
}

void TeamPlatMediator::SetMyTeamSelectFilterData(const TeamTargetSelectVO& vo) {
    TeamPlatPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team) return;
    view->m_SelfContent->SetTargetFilterData(vo);
    const TeamPo* row = vo.PO();
    ShowPart(view->m_SelfContent->m_BtnGo, row && row->npcId > 0);
    // For a captain this does more than draw: it also sends the filter as the team's target. That
    // happens on opening too, since OnOpen passes the stored filter through here.
    if (Captains()) team->RequestSetTeamTarget(team->GetMyTeam()->ID, vo.TargetID, vo.MinLv, vo.MaxLv, 0);
}

void TeamPlatMediator::SetMyGroupSelectFilterData(const TeamTargetSelectVO& vo) {
    TeamPlatPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team) return;
    view->m_MyCorpsContent->SetTargetFilterData(vo);
    // Sends the filter as the raid group's target, under the same rule as for teams.
    if (CaptainsGroup())
        team->RequestSetGroupTarget(team->GetMyGroup()->ID, vo.TargetID, vo.MinLv, vo.MaxLv, 0);
}

void TeamPlatMediator::SetPlatCatalogList() {
    TeamPlatPanel* view = m_View();
    if (!view) return;
    // The tree is kept as well as handed to the list, because later clicks change it in place and
    // then only refresh. Without a proxy it is null and the list keeps what it had.
    platTree_ = BuildTree(kTeamPlatform, platCatalogs_);
    if (platTree_) view->m_PlatContent->m_ListPlatCata->SetDataProvider(platTree_);
}

void TeamPlatMediator::SetCorpsPlatCatalogList() {
    TeamPlatPanel* view = m_View();
    if (!view) return;
    corpsTree_ = BuildTree(kGroupPlatform, corpsCatalogs_);
    if (corpsTree_) view->m_CorpsPlatContent->m_DLCata->SetDataProvider(corpsTree_);
}

// Fills catalogs with the catalogues and their targets, and returns a tree of the catalogues
// alone, all closed. One for which no targets are found gets none set, which ClickTree treats as
// its own case. The catalogue's address goes along with the lookup of its targets, so MarkSelected
// can get from a target to its parent.
std::shared_ptr<ListRecords> TeamPlatMediator::BuildTree(
    std::int32_t platform, std::vector<std::shared_ptr<TeamTargetCatalogVO>>& catalogs) {
    TeamProxy* team = Team();
    if (!team) return nullptr;
    catalogs = team->GetTeamTargetCatalogList(platform);
    for (const auto& catalog : catalogs)
        if (auto children = team->GetTeamTargetsByGroupID(catalog->m_GroupID, catalog.get(), platform))
            catalog->SetChildren(std::move(*children));
    return TreeOf(catalogs);
}

void TeamPlatMediator::SetSelectTeamTargetTreeItemData(const std::shared_ptr<ITeamTargetNode>& node) {
    TeamPlatPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team || !platTree_ || !node) return;
    // currentTeamCondi goes in by reference and is changed by the click, so the request below
    // already asks for the new condition.
    const TreeClick click = ClickTree(*platTree_, node, view->currentTeamCondi,
                                      team->GetFilterAllTeamSelectVO()->TargetID, Captains(), true);
    if (click.ask) team->RequestTeamListByTargetID(view->currentTeamCondi);
    Refresh(view->m_PlatContent->m_ListPlatCata);
    // The two buttons take turns: the captain sees the set button while the choice differs from
    // the filter, otherwise the group button shows.
    ShowPart(view->m_PlatContent->m_BtnSetTarget, click.setTarget);
    ShowPart(view->m_PlatContent->m_BtnGroup, !click.setTarget);
}

// Works as the team version does on the raid tree, but passes false for teamTree, so no choice
// turns into -1, and switches a single button.
void TeamPlatMediator::SetSelectCorpsTargetTreeItemData(const std::shared_ptr<ITeamTargetNode>& node) {
    TeamPlatPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team || !corpsTree_ || !node) return;
    const TreeClick click = ClickTree(*corpsTree_, node, view->currentCorpCondi,
                                      team->GetFilterMyCorpSelectVO()->TargetID, CaptainsGroup(), false);
    if (click.ask) team->RequestGroupListByTargetID(view->currentCorpCondi);
    Refresh(view->m_CorpsPlatContent->m_DLCata);
    ShowPart(view->m_CorpsPlatContent->m_BtnSet, click.setTarget);
}

// A selected target has its catalogue selected too, so the target wins wherever both are marked.
// With only a catalogue marked the result is that catalogue, or null if targetsOnly is set.
std::shared_ptr<ITeamTargetNode> TeamPlatMediator::SelectedNode(const ListRecords* tree, bool targetsOnly) {
    if (!tree) return nullptr;
    std::shared_ptr<ITeamTargetNode> catalog;
    for (const ListRecord& record : *tree) {
        const std::shared_ptr<ITeamTargetNode> node = NodeOf(record);
        if (!node->GetIsSelect()) continue;
        if (!CatalogOf(node)) return node;
        if (!catalog) catalog = node;
    }
    return targetsOnly ? nullptr : catalog;
}

// ---- The purification alert.

void TeamPlatMediator::OnMemberBuff(const std::vector<std::int64_t>& body) {
    // The body carries role ID, type and buff ID in that order; a shorter one is ignored.
    if (body.size() < 3) return;
    UpdateSelfMemberBuffAlert(body[0], static_cast<int>(body[1]), static_cast<int>(body[2]));
}

void TeamPlatMediator::UpdateSelfMemberBuffAlert(std::int64_t roleID, int type, int buffID) {
    TeamProxy* team = Team();
    if (!team || !team->HasMyTeam()) return;
    bool self = false;
    // The role must be the player's own entry in the own team; buffs of other members end here,
    // before the buff is even looked up.
    for (const TeamSVO::Member& member : team->GetMyTeam()->Members)
        if (member && member->IsSelf && member->RoleID == roleID) self = true;
    if (!self) return;
    const BuffPo* buff = StaticDataManager::Instance().GetStaticData<BuffPo>(buffID);
    // A buff ID without static data is an error and not skipped, but only once the role is known
    // to be the player's.
    if (!buff) throw std::runtime_error("buff " + std::to_string(buffID) + "不存在");
    // Type 1 opens the alert and speaks in chat; every other type goes on to close the alert.
    if (type == 1) {
        if (buff->specialHint == 1) {
            OpenScreenFor<TeamBuffAlert>(self_, TeamBuffAlert::kPath,
                                         {CanvasLayerOption::Overlay, false, true, false},
                                         [buffID](TeamPlatMediator& me, TeamBuffAlert& alert) {
                                             // Kept so that a later notice of another type can
                                             // close this alert.
                                             me.alert_ = &alert;
                                             alert.SetBuffText(buffID);
                                             if (alert.m_Txt)
                                                 host::UserLines::Say("team alert: " + alert.m_Txt->text);
                                         });
        }
        // Independent of the alert: a buff with a line to say sends it to the team channel even
        // when specialHint is not 1.
        if (!buff->say.empty())
            if (auto* chat =
                    host::Facade::Current() ? host::Facade::Current()->RetrieveProxy<ChatProxy>() : nullptr)
                chat->sendChat(buff->say, kTeamChannel, true, 0, false);
        return;
    }
    // Closes whichever alert is open without comparing buffs; a buff that raises no alert leaves
    // it alone.
    if (buff->specialHint == 1)
        if (TeamBuffAlert* alert = m_BuffAlert()) {
            alert->DestoryUI();
            // Dropped after destroying, so a repeated notice does not destroy it twice.
            alert_.Reset();
        }
}

void TeamBuffAlert::SetBuffText(std::int32_t buffID) {
    // Comes first, as m_Txt is checked below and has to be bound by then.
    DeclareWidgets();
    const BuffPo* buff = StaticDataManager::Instance().GetStaticData<BuffPo>(buffID);
    if (!buff || !m_Txt) return;
    // {0} takes the buff's short name: for "X" the text starts with "受到X". An unknown buff leaves
    // the text as it was.
    m_Txt->text = FillTeamText("受到{0}，等待五毒队友进行净化...", {KitLite::GetBuffShortName(*buff)});
}
