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
class GangProxy;
class GangView;
class ResourcePointProxy;
class RoleInfoProxy;
class Timer;

// The main guild window: the frame its pages share (opening, closing, the tabs and the guild record
// every tab press asks for again, the red points), the information page with the founding guild's
// response panel, its count-down and recruitment shout, quitting the guild, and the welfare page.
// It lives as long as the process; the view exists only while the window is open.
class GangViewMediator : public host::TableMediator<GangViewMediator> {
public:
    static constexpr const char* NAME = "GangViewMediator";
    static constexpr std::int32_t kPageInfo = 0;
    static constexpr std::int32_t kPageMember = 1;
    static constexpr std::int32_t kPageFuLi = 3;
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

    GangView* viewUI() const { return viewUI_.Get(); }
    const std::shared_ptr<Timer>& createTimer() const { return createTimer_; }

    std::int32_t curPageIndex = 0;
    std::int32_t curCreateTime = 0;
    std::int32_t createMaxNum = 0;
    std::int32_t curGuildId = -1;
    bool isInit = true;
    // Kept for the whole process.
    std::vector<std::string> hanHuaList;

private:
    void OnRefreshInfo(const bool* own);
    void OnRefreshApplyList();
    void OnHandleApplySucceeded();
    void OnCloseGangUI() { HideUI(true); }
    void OnFirstReward();
    void OnRefreshResponseInfo();
    void OnRealCreate() { SelectPage(curPageIndex); }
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
