#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class ChatProxy;
class DynamicInfinityItem;
class DynamicInfinityListRenderer;
class GangBuildingInfo;
class GangProxy;
class GangView;
struct GangMemberVO;
class ResourcePointProxy;
class RoleInfoProxy;
class Timer;

// The main guild window: the frame its pages share (opening, closing, the tabs and the guild record
// every tab press asks for again, the red points), the information page with the founding guild's
// response panel, its count-down and recruitment shout, quitting the guild, the member list with
// its sorts, the rights and appointment panels, the applications, the leave approvals, the
// buildings and the welfare page. It lives as long as the process; the view exists only while the
// window is open.
class GangViewMediator : public host::TableMediator<GangViewMediator> {
public:
    static constexpr const char* NAME = "GangViewMediator";
    static constexpr std::int32_t kPageInfo = 0;
    static constexpr std::int32_t kPageMember = 1;
    static constexpr std::int32_t kPageBuilding = 2;
    static constexpr std::int32_t kPageFuLi = 3;
    // The member page's two views.
    static constexpr std::int32_t kMemberBase = 1;
    static constexpr std::int32_t kMemberDetailed = 2;
    // The only position that may ask for leave.
    static constexpr std::int32_t kLeavePosition = 20;
    static constexpr std::int32_t kChannelCurrent = 1015;
    static constexpr std::int32_t kChannelWorld = 1011;
    // The shout's length the remaining-characters label counts against.
    static constexpr std::int32_t kShoutLength = 10;
    static constexpr float kResponseTick = 60;
    // The auction tab is shown where that feature is open.
    static constexpr std::int32_t kAuctionSystem = 5321;
    // The contribution currency shown as the player's own balance.
    static constexpr std::int32_t kContribution = 100006;
    // The NPC whose menu holds the quit entry.
    static constexpr std::int32_t kQuitNpc = 500001001;

    GangViewMediator();
    ~GangViewMediator() override;
    static host::InterestTable<GangViewMediator> Interests();

    // Frame.
    void ShowUI(const std::int32_t* guildId);
    void HideUI(bool isHideNavigation);
    void SelectPage(std::int32_t index);
    void SendQueryGuild();
    void RefreshRedPoint();
    void ClearTimer();
    void InitView();
    void InitUIEvent();
    void InitLocalizationText();
    void InitOpenState() {}
    // Information page.
    void RefreshGangInfo();
    void RefreshDeclaration();
    void RefreshGangMoney();
    void RefreshGangPopulartityList();
    void onCreateTimer();
    void SendChat(std::int32_t type);
    void OnSelectHanHuaHandler(const std::string& line);
    void GangQuit();
    // Welfare page.
    void RefreshGangFuLiData();
    // Member page.
    void InitMemberData();
    void SeletcMemberPage(std::int32_t index);
    std::vector<std::shared_ptr<GangMemberVO>> GetMemberSortList(bool isPositionSort) const;
    void RefreshMemberListData();
    void RefreshMemberSortListData(bool isBase);
    void ClearMemberSortData();
    void SetMemberBaseDataSortState(bool name, bool position, bool level, bool job, bool fightNum,
                                    bool state);
    void SetMemberDetailedDataSortState(bool name, bool position, bool benZhouZiJin, bool benZhouNeiZheng,
                                        bool benZhouZhenying, bool time);
    void RefreshMemberState();
    void ShowBaseTips(DynamicInfinityItem* item);
    void ShowDetailedTips(DynamicInfinityItem* item);
    // Sorts the member list by a column of the base (true) or detailed view, 0 to 5 as the headers.
    void SortMembers(bool isBase, std::size_t column);
    // Rights and appointment panels.
    void SelectPowerPage(std::int32_t position);
    void SetPowerState(std::int32_t index, bool isSelected, bool isCanOperation);
    void SelectPowerButton(std::int32_t index);
    void ShowZhiWeiUI();
    void HideZhiWeiUI();
    void OpenPowerSetting();
    void ClosePowerSetting();
    void SelectZhiWei(std::int32_t position);
    void ConfirmZhiWei();
    // Applications panel.
    void RefreshApplyOrResponeListData();
    void RefreshApplyListData();
    void OnSelectTargetApplyListHandler(DynamicInfinityItem* item);
    void SendGuildDealwithApplication(bool isApply);
    void OpenApplications();
    void SelectAllApplications();
    // Leave requests.
    void RefreshQingJiaState();
    void InitQingJiaList();
    void RefreshQingJiaTextData();
    void RefreshQingJiaData(std::int32_t isAccept);
    void AskForLeave();
    void CancelLeave();
    void OpenQingJia();
    // Buildings page.
    void InitGangBuildingData(bool isRefresh);
    void SelectedBuildingPage(GangBuildingInfo& info);
    void RefreshBuildingData();
    void UpgradeBuilding();

    GangView* viewUI() const { return viewUI_.Get(); }
    // The name of the page shown ("information", "members", ...).
    const char* PageName() const;
    const std::shared_ptr<Timer>& createTimer() const { return createTimer_; }

    std::int32_t curPageIndex = 0;
    std::int32_t curCreateTime = 0;
    std::int32_t createMaxNum = 0;
    std::int32_t curGuildId = -1;
    bool isInit = true;
    // Kept for the whole process.
    std::vector<std::string> hanHuaList;
    bool isShowSetZhiWeiUI = false;
    // Member page: the view shown (-1 none yet, 1 base, 2 detailed), whether a column sort was
    // applied since the last reset, and each column's direction.
    std::int32_t curMemberPageIndex = -1;
    bool isFind = false;
    bool isSortMemberNameDesc = false;
    bool isSortMemberBasePositionDesc = false;
    bool isSortMemberBaseLevelDesc = false;
    bool isSortMemberBaseJobDesc = false;
    bool isSortMemberBaseFightNumDesc = false;
    bool isSortMemberBaseStateDesc = false;
    bool isSortMemberDetailedPositionDesc = false;
    bool isSortMemberDetailedBenZhouZiJinDesc = false;
    bool isSortMemberDetailedBenZhouNeiZhengDesc = false;
    bool isSortMemberDetailedBenZhouZhenyingDesc = false;
    bool isSortMemberDetailedTimeDesc = false;
    // The rights that govern the member page's declaration and applications buttons.
    const std::vector<std::int32_t> powerList{2, 6};
    // The applicants of the last accept or refuse.
    std::vector<std::shared_ptr<GangMemberVO>> applicationList;
    // The appointment: the member and the position chosen; the rights panel: the position shown
    // and the rights it will be sent with.
    std::int64_t curRoleId = -1;
    std::int32_t curPosition = -1;
    std::int32_t curPowerPosition = -1;
    std::vector<std::int32_t> gangPowerList;
    std::int32_t curBuildingId = -1;

private:
    void OnRefreshInfo(const bool* own);
    void OnRefreshApplyList();
    void OnHandleApplySucceeded(const std::int32_t* accept);
    void OnEditRightsSucceeded();
    void OnHandleQingJiaSucceeded(const std::int32_t* isAccept);
    void OnKickOffSucceeded();
    void OnChangePosition(const std::int64_t* roleId);
    void OnChangePositionSucceeded();
    void InitPagesView();
    void InitPagesUIEvent();
    void InitPagesLocalizationText();
    void RedrawMemberLists();
    void ChooseMember(DynamicInfinityItem* item, DynamicInfinityListRenderer* scroll);
    // The player's own member record and the rights of its position; nullptr where missing.
    std::shared_ptr<GangMemberVO> SelfMember();
    const std::vector<std::int32_t>* SelfRights();
    bool SelfHolds(std::int32_t right);
    // What the player sees of the open page, on standard error.
    void SayMembers();
    void SayPowers();
    void SayApplications();
    void SayQingJia();
    void SayBuilding();
    void OnCloseGangUI() { HideUI(true); }
    void OnFirstReward();
    void OnRefreshResponseInfo();
    void OnRealCreate() { SelectPage(curPageIndex); }
    void OnPmMsgs();
    void OnViewLoaded(GangView& view, const std::int32_t* guildId);
    void InitFuLi();
    void OnShoutChanged(const std::string& text);
    void ShowTabs(bool founding);
    // Closes the window with the currency bar, then runs the action of the feature it hands over to.
    void CloseThen(const std::function<void()>& action);
    bool IsFounding() const;
    GangProxy* Gang();
    RoleInfoProxy* Role();

    GangProxy* mProxy = nullptr;
    RoleInfoProxy* roleProxy = nullptr;
    ResourcePointProxy* resourceProxy = nullptr;
    ChatProxy* mChatProxy = nullptr;
    host::Handle<GangView> viewUI_;
    std::shared_ptr<Timer> createTimer_;
    std::shared_ptr<GangViewMediator*> self_;
};
