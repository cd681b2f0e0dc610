#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/team/platform/TeamPlatPanel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "ui/list/ListRecord.h"

class DynamicInfinityItem;
class ITeamTargetNode;
class TeamBuffAlert;
class TeamProxy;
class TeamTargetCatalogVO;
class TeamTargetSelectVO;
namespace host {
class Proxy;
}

// The team platform: opens the window on a tab, keeps it drawn from the team model, turns the
// player's clicks into the model's requests after the local checks, and shows the purification
// alert when the player's own record gains a buff marked for it, window open or not.
class TeamPlatMediator : public host::TableMediator<TeamPlatMediator> {
public:
    static constexpr const char* NAME = "TeamPlatMediator";
    using Plat = TeamPlatPanel::Plat;
    using Vo = std::shared_ptr<TeamTargetSelectVO>;

    TeamPlatMediator();
    ~TeamPlatMediator() override;
    static host::InterestTable<TeamPlatMediator> Interests();

    TeamPlatPanel* m_View() const { return view_.Get(); }
    TeamBuffAlert* m_BuffAlert() const { return alert_.Get(); }
    TeamProxy* m_TeamProxy = nullptr;
    host::Proxy* marryWeddingProxy = nullptr;

    // Notifications.
    void OnOpen(std::int32_t tab);
    void OnTeamList();
    void OnCreateMyTeam();
    void OnAllFilter(const Vo& vo);
    void OnMyTeamFilter(const Vo& vo);
    void OnMyGroupFilter(const Vo& vo);
    void SetNearbyPlayers();
    void SetNearTeamList();
    void SetApplyRedPointState();
    void OnUpdateApplyListState();
    void OnUpdateGroupApplyListState();
    void OnMyTeam();
    void OnMyGroup();
    void OnResponseLeaveTeam();
    void OnResponseLeaveGroup();
    void OnChangeTab(std::int32_t tab);
    void OnAppliedChange();
    void OnRoleMatchAuto();
    void CloseTeamPanel();
    void OnMemberBuff(const std::vector<std::int64_t>& body);
    void OnGroupList();
    void OnCreateMyGroup();

    // Drawing.
    void SetMyTeamInfo();
    void SetMyGroupInfo();
    void SetAllTeamListInfo();
    void SetAllGroupListInfo();
    void SetAllTeamSelectFilterData(const TeamTargetSelectVO& vo, bool needSetParent);
    void SetMyTeamSelectFilterData(const TeamTargetSelectVO& vo);
    void SetMyGroupSelectFilterData(const TeamTargetSelectVO& vo);
    void SetPlatCatalogList();
    void SetCorpsPlatCatalogList();
    void SetSelectTeamTargetTreeItemData(const std::shared_ptr<ITeamTargetNode>& node);
    void SetSelectCorpsTargetTreeItemData(const std::shared_ptr<ITeamTargetNode>& node);
    void UpdateSelfMemberBuffAlert(std::int64_t roleID, int type, int buffID);
    void OnSelectTab(Plat tab);

    // The controls.
    void AddUiEvent();
    void CreateASelectTeamHandler();
    void CreateATeamHandler();
    void CreateASelectGroupHandler();
    void RefreshTeamListByFilterHandler();
    void RoleMatchTeamAuto(bool isAuto);
    void SetTeamTargetHandler(bool fromButton);
    void SetGroupTargetHandler();
    void MyTeamMatch(bool isAuto);
    void OnSelectTeamTargetItemHandler(DynamicInfinityItem* item);
    void OnSelectCorpTargetItemHandler(DynamicInfinityItem* item);
    void OnSelectTeamNearPlayerInviteHandler(DynamicInfinityItem* item);
    void OnSelectTeamTargetTreeItemHandler(DynamicInfinityItem* item);
    void OnSelectCorpsTargetTreeItemHandler(DynamicInfinityItem* item);
    void Apply1KeyHandler();
    void Invite1KeyHandler();
    void GoTaskHandler();
    void CallPlayerHandler();
    void CallGroupPlayerHandler();
    void CallRobotHandler();
    void LeaveTeamHandler();
    void LeaveGroupHandler();
    void Follow2LeaderHandler();
    void CancelFollow2LeaderHandler();
    void RefreshNearHandler();
    void OpenApplyListHandler();
    void OpenGroupApplyListHandler();
    void OpenTargetSelect(std::int32_t mode);
    void OnDanmuToggle(bool on);
    void OnShowModelToggle(bool on);

    // The trees' data lists, as the lists show them.
    const std::shared_ptr<ListRecords>& PlatTree() const { return platTree_; }
    const std::shared_ptr<ListRecords>& CorpsTree() const { return corpsTree_; }
    // The selected node of a tree: a target when one is selected, else the selected catalogue.
    static std::shared_ptr<ITeamTargetNode> SelectedNode(const ListRecords* tree, bool targetsOnly);

    // Values of other screens' notifications.
    static constexpr std::int32_t kApplyListTeam = 1, kApplyListGroup = 2;
    static constexpr std::int32_t kCallTeam = 1, kCallCorps = 2;
    static constexpr std::int32_t kFromPlatMain = 0, kFromPlatSelf = 1, kFromPlatCorps = 2;

private:
    TeamProxy* Team();
    bool Parade() const;
    bool Captains() const;
    bool CaptainsGroup() const;
    void ApplyTo(const std::shared_ptr<class TeamSVO>& target, bool group);
    std::shared_ptr<ListRecords> BuildTree(std::int32_t platform,
                                           std::vector<std::shared_ptr<TeamTargetCatalogVO>>& catalogs);
    // The tree's selected target for setting it as the team's, none after the tip.
    std::shared_ptr<ITeamTargetNode> TargetToSet(const ListRecords* tree);
    // The tree's selected node for creating a team of its target, none after the tip.
    std::shared_ptr<ITeamTargetNode> CreatableNode(const std::shared_ptr<ITeamTargetNode>& node);
    void OpenApplyList(bool group);

    host::Handle<TeamPlatPanel> view_;
    host::Handle<TeamBuffAlert> alert_;
    std::shared_ptr<TeamPlatMediator*> self_;
    std::vector<std::shared_ptr<TeamTargetCatalogVO>> platCatalogs_, corpsCatalogs_;
    std::shared_ptr<ListRecords> platTree_, corpsTree_;
    bool opening_ = false;
    std::string shownApplicants_;
};
