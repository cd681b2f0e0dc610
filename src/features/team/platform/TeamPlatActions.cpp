// The handlers of the team platform's controls: the local checks, in the order the player meets
// them, and the requests they send through the team model.

#include <string>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/TeamPo.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/platform/TeamPlatMediator.h"
#include "features/team/platform/TeamPlatSeams.h"
#include "features/team/platform/TeamPlatTabs.h"
#include "features/team/targets/TeamTargetCatalogVO.h"
#include "features/team/targets/TeamTargetVO.h"
#include "host/widgets/RichText.h"
#include "role/RoleInfoProxy.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLiteSeams.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;

namespace {

// CallRobotHandler refuses from this member count on: with 4 members a robot can be called, with 5
// the team counts as full.
constexpr std::size_t kFullTeam = 5;
// One bit, 1 << 10, tested in the funtionClose mask of the current scene: 1536 (1024 + 512) has it
// set, 512 does not.
constexpr std::int32_t kRobotClosed = 1024;

std::int32_t RoleLevel() { return TeamTargetVO::PlayerLevel(); }

// The player's role id for the leave requests, or 0 while there is no role model.
std::int64_t RoleId() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().roleid : 0;
}

void Tip(const std::string& text) { PopTips::ShowPopTips(text); }

}  // namespace

// Handlers that ask this give up when it is true and show no tip of their own. Leaving a team and
// cancelling a follow or a match do not ask it, so they still work then.
bool TeamPlatMediator::Parade() const {
    return KitLiteSeams::Instance().isMarryMajorCharacterDemenstrationCheck(true);
}

// Connects the controls of the platform's tabs to the handlers below and gives the toggles their
// starting state. It does nothing unless both the view and the team model exist. The handlers look
// both up again for themselves, because either may be gone by the time of a click.
void TeamPlatMediator::AddUiEvent() {
    TeamPlatPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team) return;
    // Automatic help that is still on is answered with a help request of four zeros before any
    // control is connected.
    if (team->GetTeamSupportSVO().IsAuto == 1) team->RequestTeamHelpSupport(0, 0, 0, 0);
    // The callbacks can outlive the mediator, so they hold a weak pointer to a cell with its
    // address. Each call checks that the cell still exists and that the address in it is not null.
    std::weak_ptr<TeamPlatMediator*> weak = self_;
    // Turns a member handler into a list callback with that check built in, so each list below
    // names just its handler.
    auto select = [weak](void (TeamPlatMediator::*handler)(DynamicInfinityItem*)) {
        return [weak, handler](DynamicInfinityItem* item) {
            if (const auto m = weak.lock(); m && *m) ((*m)->*handler)(item);
        };
    };
    TeamPlatMain& plat = *view->m_PlatContent;
    TeamPlatNear& near = *view->m_NearContent;
    TeamPlatSelf& self = *view->m_SelfContent;
    TeamCorpsPlat& corps = *view->m_CorpsPlatContent;
    TeamMyCorps& myCorps = *view->m_MyCorpsContent;
    plat.m_ListPlatAll->InitRendererList(select(&TeamPlatMediator::OnSelectTeamTargetItemHandler), {});
    plat.m_ListPlatCata->InitRendererList(select(&TeamPlatMediator::OnSelectTeamTargetTreeItemHandler), {});
    // The catalogue is filled after its renderer has been given the selection handler; the
    // raid-group tree below keeps the same order.
    SetPlatCatalogList();
    corps.m_DLList->InitRendererList(select(&TeamPlatMediator::OnSelectCorpTargetItemHandler), {});
    corps.m_DLCata->InitRendererList(select(&TeamPlatMediator::OnSelectCorpsTargetTreeItemHandler), {});
    SetCorpsPlatCatalogList();
    near.m_NearPlayerList->InitRendererList(select(&TeamPlatMediator::OnSelectTeamNearPlayerInviteHandler),
                                            {});
    // The nearby list shares the handler of the main team list: a click in either one applies to
    // the team in that row.
    near.m_NearList->InitRendererList(select(&TeamPlatMediator::OnSelectTeamTargetItemHandler), {});
    view->OnSelect = [weak](TeamPlatPanel::Plat tab) {
        if (const auto m = weak.lock(); m && *m) (*m)->OnSelectTab(tab);
    };

    using M = TeamPlatMediator;
    BindClick(view->m_BtnClose, weak, &M::CloseTeamPanel);
    BindClick(plat.m_BtnCreate, weak, &M::CreateASelectTeamHandler);
    BindClick(plat.m_BtnRefrush, weak, &M::RefreshTeamListByFilterHandler);
    BindClick(plat.m_BtnMatch, weak, [](M& m) { m.RoleMatchTeamAuto(true); });
    BindClick(plat.m_BtnMatchCancel, weak, [](M& m) { m.RoleMatchTeamAuto(false); });
    // The three select buttons open the same window; the mode tells OpenTargetSelect which tab
    // asked, and so whether the team or the raid group is checked.
    BindClick(plat.m_BtnSelectTarget, weak, [](M& m) { m.OpenTargetSelect(kFromPlatMain); });
    BindClick(plat.m_BtnSetTarget, weak, [](M& m) { m.SetTeamTargetHandler(true); });
    BindClick(plat.m_BtnLeave, weak, &M::LeaveTeamHandler);
    BindClick(plat.m_BtnCall, weak, &M::CallPlayerHandler);
    BindClick(plat.m_BtnApply, weak, &M::OpenApplyListHandler);
    BindClick(plat.m_BtnFollow, weak, &M::Follow2LeaderHandler);
    BindClick(plat.m_BtnFollowCancel, weak, &M::CancelFollow2LeaderHandler);
    BindClick(near.m_BtnCreate, weak, &M::CreateATeamHandler);
    BindClick(near.m_BtnRefresh, weak, &M::RefreshNearHandler);
    BindClick(near.m_BtnApply1Key, weak, &M::Apply1KeyHandler);
    BindClick(near.m_BtnInvite1Key, weak, &M::Invite1KeyHandler);
    BindClick(self.m_BtnSelect, weak, [](M& m) { m.OpenTargetSelect(kFromPlatSelf); });
    BindClick(self.m_BtnMatch, weak, [](M& m) { m.MyTeamMatch(true); });
    BindClick(self.m_BtnMatchCancel, weak, [](M& m) { m.MyTeamMatch(false); });
    BindClick(self.m_BtnGo, weak, &M::GoTaskHandler);
    BindClick(self.m_BtnCallRobot, weak, &M::CallRobotHandler);
    BindClick(self.m_BtnLeave, weak, &M::LeaveTeamHandler);
    BindClick(self.m_BtnCall, weak, &M::CallPlayerHandler);
    BindClick(self.m_BtnApply, weak, &M::OpenApplyListHandler);
    BindClick(self.m_BtnFollow, weak, &M::Follow2LeaderHandler);
    BindClick(self.m_BtnFollowCancel, weak, &M::CancelFollow2LeaderHandler);
    BindClick(corps.m_BtnCreate, weak, &M::CreateASelectGroupHandler);
    BindClick(corps.m_BtnSet, weak, &M::SetGroupTargetHandler);
    BindClick(corps.m_BtnLeave, weak, &M::LeaveGroupHandler);
    BindClick(corps.m_BtnCall, weak, &M::CallGroupPlayerHandler);
    BindClick(corps.m_BtnApply, weak, &M::OpenGroupApplyListHandler);
    BindClick(myCorps.m_BtnSelect, weak, [](M& m) { m.OpenTargetSelect(kFromPlatCorps); });
    BindClick(myCorps.m_BtnLeave, weak, &M::LeaveGroupHandler);
    BindClick(myCorps.m_BtnCall, weak, &M::CallGroupPlayerHandler);
    BindClick(myCorps.m_BtnApply, weak, &M::OpenGroupApplyListHandler);

    // These four toggles show one shared setting. The value is set without notifying, so preparing
    // the page does not run OnDanmuToggle.
    for (host::Toggle* toggle : {plat.m_ToggDanmu, self.m_ToggDanmu, corps.m_Tog, myCorps.m_Tog}) {
        toggle->SetIsOnWithoutNotify(team->IsDamMuEnable());
        toggle->onValueChanged.AddListener([weak](bool on) {
            if (const auto m = weak.lock(); m && *m) (*m)->OnDanmuToggle(on);
        });
    }
    self.m_ToggShowModel->SetIsOnWithoutNotify(team->IsShowModelEnable);
    self.m_ToggShowModel->onValueChanged.AddListener([weak](bool on) {
        if (const auto m = weak.lock(); m && *m) (*m)->OnShowModelToggle(on);
    });
}

// ---- Creating.

void TeamPlatMediator::CreateASelectTeamHandler() {
    TeamProxy* team = Team();
    if (!team || Parade()) return;
    if (team->HasMyTeam()) {
        Tip("Team is existed");
        return;
    }
    const std::shared_ptr<ITeamTargetNode> node = SelectedNode(platTree_.get(), false);
    if (!node) {
        Tip("请选择一个目标");
        return;
    }
    // A catalogue heading is no target in itself, with one exception: the heading with group 0
    // creates a team for target 0, open to levels 1 to 100.
    if (const auto* catalog = dynamic_cast<const TeamTargetCatalogVO*>(node.get())) {
        if (catalog->m_GroupID != 0) {
            Tip("请选择一个目标");
            return;
        }
        team->CreateFilterAllTeamSelectVO(0, false);
        team->CreateMyTeamSelectVO(0, 1, 100, false);
        team->RequestCreateATeam(0, 1, 100, 1);
        return;
    }
    // CreatableNode has already shown the tip when it returns null, so nothing more is said here.
    if (!CreatableNode(node)) return;
    const std::int32_t minLv = node->GetShowMinLevel();
    const std::int32_t maxLv = node->GetShowMaxLevel();
    // The chosen target is stored as the list filter and as the team's own selection before the
    // request goes out.
    team->CreateFilterAllTeamSelectVO(node->GetID(), false);
    team->CreateMyTeamSelectVO(node->GetID(), minLv, maxLv, false);
    team->RequestCreateATeam(node->GetID(), minLv, maxLv, 1);
}

// Hands back the same node if a team or group can be created for it, or null after telling the
// player why not. A disabled node shown for levels 30 to 60 gives a tip with "30级-60级".
std::shared_ptr<ITeamTargetNode> TeamPlatMediator::CreatableNode(
    const std::shared_ptr<ITeamTargetNode>& node) {
    if (!node) {
        Tip("请选择一个目标");
        return nullptr;
    }
    if (!node->GetEnable()) {
        Tip(FillTeamText("角色等级需要达到{0}级-{1}级，无法创建",
                         {std::to_string(node->GetShowMinLevel()), std::to_string(node->GetShowMaxLevel())}));
        return nullptr;
    }
    return node;
}

// Creates a team from the nearby tab. That tab has no target tree, so the target comes from the
// stored list filter and not from a selected node.
void TeamPlatMediator::CreateATeamHandler() {
    TeamProxy* team = Team();
    if (!team || Parade()) return;
    if (team->HasMyTeam()) {
        Tip("Team is existed");
        return;
    }
    const TeamTargetSelectVO& vo = *team->GetFilterAllTeamSelectVO();
    const TeamPo* row = vo.PO();
    // A target without a row falls back to levels 1 to 100.
    const std::int32_t minLv = row ? row->showMinLv : 1;
    const std::int32_t maxLv = row ? row->showMaxLv : 100;
    team->CreateMyTeamSelectVO(vo.TargetID, minLv, maxLv, false);
    team->RequestCreateATeam(vo.TargetID, minLv, maxLv, 1);
}

void TeamPlatMediator::CreateASelectGroupHandler() {
    TeamProxy* team = Team();
    if (!team || Parade()) return;
    if (team->HasMyGroup()) {
        Tip("group is existed");
        return;
    }
    // Nothing selected and a level that does not fit both end in CreatableNode, each with its own
    // tip.
    const std::shared_ptr<ITeamTargetNode> node = CreatableNode(SelectedNode(corpsTree_.get(), true));
    if (!node) return;
    const std::int32_t minLv = node->GetShowMinLevel();
    const std::int32_t maxLv = node->GetShowMaxLevel();
    team->CreateMyCorpSelectVO(node->GetID(), minLv, maxLv);
    team->RequestCreateAGroup(node->GetID(), minLv, maxLv, 1);
}

// ---- Targets and matching.

std::shared_ptr<ITeamTargetNode> TeamPlatMediator::TargetToSet(const ListRecords* tree) {
    // Both failures return null, but with different tips: a node the player's level does not
    // allow, and no node at all.
    std::shared_ptr<ITeamTargetNode> node = SelectedNode(tree, true);
    if (node && !node->GetEnable()) {
        Tip("角色等级不满足");
        return nullptr;
    }
    if (!node) Tip("请选择一个目标");
    return node;
}

// Stores the selected node as the target of the team list. The button then moves on to the
// player's own team tab; RoleMatchTeamAuto passes false to stay on this one.
void TeamPlatMediator::SetTeamTargetHandler(bool fromButton) {
    TeamPlatPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team || Parade()) return;
    const std::shared_ptr<ITeamTargetNode> node = TargetToSet(platTree_.get());
    if (!node) return;
    team->CreateFilterAllTeamSelectVO(node->GetID(), true);
    // The view is checked again because the call above goes out to the team model, and the pointer
    // taken earlier is used from here on.
    if (!m_View()) return;
    // Once the target is set, the button group takes the place of the set button, and the
    // catalogue is redrawn.
    ShowPart(view->m_PlatContent->m_BtnGroup, true);
    ShowPart(view->m_PlatContent->m_BtnSetTarget, false);
    view->m_PlatContent->m_ListPlatCata->RefreshDataProvider();
    if (fromButton) NotifyFacade(N::CHANGE_TEAM_TAB, static_cast<std::int32_t>(TeamPlatPanel::Self));
}

void TeamPlatMediator::SetGroupTargetHandler() {
    TeamPlatPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team) return;
    const std::shared_ptr<ITeamTargetNode> node = TargetToSet(corpsTree_.get());
    if (!node) return;
    // A raid-group target set here opens to levels 1 to 100, whereas creating a group uses the
    // node's own level range.
    team->CreateMyCorpSelectVO(node->GetID(), 1, 100);
    if (!m_View()) return;
    ShowPart(view->m_CorpsPlatContent->m_BtnSet, false);
    view->m_CorpsPlatContent->m_DLCata->RefreshDataProvider();
    NotifyFacade(N::CHANGE_TEAM_TAB, static_cast<std::int32_t>(TeamPlatPanel::MyCorps));
}

// Starts or cancels matching for the player. Parade can stop the start but not the cancelling.
void TeamPlatMediator::RoleMatchTeamAuto(bool isAuto) {
    TeamProxy* team = Team();
    if (!team || (isAuto && Parade())) return;
    // ChangeTeamTargetAutoState is given no target, so a player without a team has the selected
    // one stored first.
    if (!team->HasMyTeam()) SetTeamTargetHandler(false);
    team->ChangeTeamTargetAutoState(isAuto);
}

// Starts or cancels the search for members of the player's own team, which is reserved for the
// captain.
void TeamPlatMediator::MyTeamMatch(bool isAuto) {
    TeamProxy* team = Team();
    if (!team || !team->HasMyTeam()) return;
    if (!Captains()) {
        Tip(LocalizationText::GetText("Team_zydzcncz"));
        return;
    }
    // Target 0 means all targets and cannot be matched. The test applies to starting only, so a
    // running match can be cancelled whatever the target is.
    if (isAuto && team->GetFilterMyTeamSelectVO()->TargetID == 0) {
        Tip(LocalizationText::GetText("若目标为全部时，无法自动匹配"));
        return;
    }
    team->RequestTeamAutoMatchPlayer(team->GetMyTeam()->ID, isAuto ? 1 : 0);
}

// ---- Applying and inviting.

void TeamPlatMediator::ApplyTo(const std::shared_ptr<TeamSVO>& target, bool group) {
    TeamProxy* team = Team();
    if (!team || !target || Parade()) return;
    // A team blocks applying to teams and a raid group blocks applying to raid groups; here one
    // does not block the other.
    if (group ? team->HasMyGroup() : team->HasMyTeam()) {
        Tip(group ? "你已在一个团队中，无法加入其它团队" : "你已在一个队伍中，无法加入其它队伍");
        return;
    }
    // The level is checked before sending, so a player outside the target's range gets a tip and
    // no request is made.
    if (!target->MatchLevelFilter(RoleLevel())) {
        Tip("你不符合入队条件，无法申请队伍");
        return;
    }
    if (group)
        team->RequestGroupApply(target->ID, 0);
    else
        team->RequestApply(target->ID, 0);
}

// A row without a team passes null on, and ApplyTo ignores it.
void TeamPlatMediator::OnSelectTeamTargetItemHandler(DynamicInfinityItem* item) {
    if (item) ApplyTo(item->GetData<TeamSVO>(), false);
}

void TeamPlatMediator::OnSelectCorpTargetItemHandler(DynamicInfinityItem* item) {
    if (item) ApplyTo(item->GetData<TeamSVO>(), true);
}

void TeamPlatMediator::OnSelectTeamNearPlayerInviteHandler(DynamicInfinityItem* item) {
    TeamProxy* team = Team();
    const std::shared_ptr<TeamMemberSVO> player = item ? item->GetData<TeamMemberSVO>() : nullptr;
    if (!team || !player || Parade() || !team->HasMyTeam()) return;
    const TeamTargetSelectVO& filter = *team->GetFilterMyTeamSelectVO();
    // Both limits belong to the range: with a filter of 30 to 60, players of level 30 and 60 are
    // invited, while 29 and 61 get the tip.
    if (player->Lv < filter.MinLv || player->Lv > filter.MaxLv) {
        // The name is escaped because it is joined into tip text, where markup in a name could
        // otherwise take effect.
        Tip(host::RichText::Escape(player->Name) + "不满足招募条件，无法加入你的队伍");
        return;
    }
    team->RequestInvite(team->GetMyTeam()->ID, *player);
}

void TeamPlatMediator::OnSelectTeamTargetTreeItemHandler(DynamicInfinityItem* item) {
    if (item) SetSelectTeamTargetTreeItemData(item->GetData<ITeamTargetNode>());
}

void TeamPlatMediator::OnSelectCorpsTargetTreeItemHandler(DynamicInfinityItem* item) {
    if (item) SetSelectCorpsTargetTreeItemData(item->GetData<ITeamTargetNode>());
}

// Applies to every nearby team whose level filter the player passes, one request per team. If none
// fits, nothing is sent and no tip appears.
void TeamPlatMediator::Apply1KeyHandler() {
    TeamProxy* team = Team();
    if (!team || Parade()) return;
    if (team->HasMyTeam()) {
        Tip("你已在一个队伍中，无法加入其它队伍");
        return;
    }
    const std::int32_t level = RoleLevel();
    for (const auto& near : team->GetNearTeamList())
        if (near && near->MatchLevelFilter(level)) team->RequestApply(near->ID, 0);
}

// Sends one invitation per nearby player. The team id is read once before the loop, since it is
// the same for all of them.
void TeamPlatMediator::Invite1KeyHandler() {
    TeamProxy* team = Team();
    if (!team || Parade() || !team->HasMyTeam()) return;
    const std::int32_t id = team->GetMyTeam()->ID;
    for (const auto& player : team->GetNearPlayers())
        if (player) team->RequestInvite(id, *player);
}

// ---- Going, calling, leaving and following.

void TeamPlatMediator::GoTaskHandler() {
    TeamProxy* team = Team();
    if (!team || Parade() || !team->HasMyTeam()) return;
    if (!Captains()) {
        Tip("只有队长才能操作");
        return;
    }
    // Scenes of type 2 do not let the captain set off. Without a current scene row the check is
    // passed over.
    if (SceneController::curScenePo && SceneController::curScenePo->type == 2) {
        Tip("当前场景无法前往");
        return;
    }
    const TeamTargetSelectVO& filter = *team->GetFilterMyTeamSelectVO();
    const auto& ring = TeamPlatSeams::Instance().startWuZhengRingTask;
    // Target 1 first tries the ring task. If that reports true, the handler ends with the panel
    // left open; if false, it goes on to the target's NPC like any other target.
    if (filter.TargetID == 1 && ring()) return;
    const TeamPo* row = filter.PO();
    // The NPC id is copied out before the panel closes, so the run no longer depends on the filter
    // or its row. Id 0 closes the panel without a run.
    const std::int32_t npcId = row ? row->npcId : 0;
    CloseTeamPanel();
    const auto& run = TeamPlatSeams::Instance().runToNpcAndDoActivity;
    if (npcId > 0) run(npcId);
}

void TeamPlatMediator::CallPlayerHandler() {
    TeamProxy* team = Team();
    if (!team) return;
    // Calling players needs a definite target: 0, which stands for all, is refused with a tip.
    if (team->GetFilterMyTeamSelectVO()->TargetID < 1) {
        Tip(LocalizationText::GetText("Team_qszdwmb"));
        return;
    }
    NotifyFacade(N::OPEN_TEAMCALLPANEL, kCallTeam);
}

void TeamPlatMediator::CallGroupPlayerHandler() {
    if (Parade()) return;
    NotifyFacade(N::OPEN_TEAMCALLPANEL, kCallCorps);
}

// Asks for a robot if the team has room, the scene allows it and the team's target accepts robots.
// The first two refusals show a tip; the last one ends silently.
void TeamPlatMediator::CallRobotHandler() {
    TeamProxy* team = Team();
    if (!team || !team->HasMyTeam()) return;
    if (team->GetMyTeam()->Members.size() >= kFullTeam) {
        Tip("队伍已满");
        return;
    }
    if (SceneController::curScenePo && (SceneController::curScenePo->funtionClose & kRobotClosed) != 0) {
        Tip("当前场景无法进行该操作");
        return;
    }
    if (TeamProxy::CanCallRobotTeamTarget(team->GetMyTeam()->TargetID)) team->RequestCallRobot();
}

// Sends the player's own role id, so the member who leaves is the player.
void TeamPlatMediator::LeaveTeamHandler() {
    TeamProxy* team = Team();
    if (team && team->HasMyTeam()) team->RequestLeaveTeam(team->GetMyTeam()->ID, RoleId(), false);
}

void TeamPlatMediator::LeaveGroupHandler() {
    TeamProxy* team = Team();
    if (!team || Parade()) return;
    if (team->HasMyGroup()) team->RequestLeaveGroup(team->GetMyGroup()->ID, RoleId());
}

void TeamPlatMediator::Follow2LeaderHandler() {
    TeamProxy* team = Team();
    if (!team || Parade()) return;
    // The first argument is the switch: 1 follows the captain, and CancelFollow2LeaderHandler
    // sends 0 for the same team.
    if (team->HasMyTeam()) team->RequestTeamAcceptFollow(1, team->GetMyTeam()->ID);
}

void TeamPlatMediator::CancelFollow2LeaderHandler() {
    TeamProxy* team = Team();
    if (team && team->HasMyTeam()) team->RequestTeamAcceptFollow(0, team->GetMyTeam()->ID);
}

void TeamPlatMediator::RefreshTeamListByFilterHandler() {
    TeamPlatPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team) return;
    // Condition 0, no particular target, goes out as -1; any other value is sent unchanged, so 12
    // asks for target 12.
    team->RequestTeamListByTargetID(view->currentTeamCondi == 0 ? -1 : view->currentTeamCondi);
}

// The nearby tab holds a team list and a player list, and each has its own request.
void TeamPlatMediator::RefreshNearHandler() {
    TeamProxy* team = Team();
    if (!team) return;
    team->RequestNearbyTeamList();
    team->RequestNearbyPlayers();
}

// ---- Other windows.

void TeamPlatMediator::OpenApplyListHandler() { OpenApplyList(false); }

void TeamPlatMediator::OpenGroupApplyListHandler() { OpenApplyList(true); }

// Serves the team and the raid group alike; the flag picks the applicant list to test and the mode
// the window opens with. An empty list gives a tip instead of an empty window.
void TeamPlatMediator::OpenApplyList(bool group) {
    TeamProxy* team = Team();
    if (!team || Parade()) return;
    if ((group ? team->GetGroupApplyPlayers() : team->GetApplyPlayers()).empty()) {
        Tip(LocalizationText::GetText("Team_mywjsq"));
        return;
    }
    NotifyFacade(N::OPEN_TEAMAPPLYLISTPANEL, group ? kApplyListGroup : kApplyListTeam);
}

void TeamPlatMediator::OpenTargetSelect(std::int32_t mode) {
    TeamProxy* team = Team();
    if (!team) return;
    const bool group = mode == kFromPlatCorps;
    const bool has = group ? team->HasMyGroup() : team->HasMyTeam();
    const bool captain = group ? CaptainsGroup() : Captains();
    // A member who is not the captain may not choose the target. A player without a team or group
    // may, since there is no captain to ask.
    if (has && !captain) {
        Tip(LocalizationText::GetText("Team_zydzcncz"));
        return;
    }
    NotifyFacade(N::OPEN_TEAMTARGET_SELECTPANEL, mode);
}

// ---- Toggles.

void TeamPlatMediator::OnDanmuToggle(bool on) {
    TeamPlatPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team) return;
    team->SetIsDamMuEnable(on);
    // The click changed one toggle, and the other three must follow. Setting them without
    // notifying keeps this handler from being called again for each one.
    for (host::Toggle* toggle : {view->m_PlatContent->m_ToggDanmu, view->m_SelfContent->m_ToggDanmu,
                                 view->m_CorpsPlatContent->m_Tog, view->m_MyCorpsContent->m_Tog})
        toggle->SetIsOnWithoutNotify(on);
}

void TeamPlatMediator::OnShowModelToggle(bool on) {
    TeamPlatPanel* view = m_View();
    TeamProxy* team = Team();
    if (!view || !team) return;
    team->IsShowModelEnable = on;
    // A member cell reads the flag when it is filled, so the members are set again to switch
    // between model and picture at once.
    view->m_SelfContent->SetMembers(team->GetMyTeam());
}
